// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, ending once its main window has painted its first frame
// (bench/run.sh times whole processes up to that moment).

#include "QuitWhenShown.h"
#include "ui/Application.h"
#include "ui/FT1.h"

using namespace tabloved;

int main(int argc, char* argv[]) {
    return RunProgram(argc, argv, [](TForm1& form) { QuitWhenShown(form); });
}
