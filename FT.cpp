// SPDX-License-Identifier: GPL-3.0-or-later
// Табловед: keeps the standings table of one football league.

#include "ui/Application.h"

int main(int argc, char* argv[]) {
    return RunProgram(argc, argv);
}
