// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>

// The command line's side of the desktop, read before the application exists:
// the program's arguments and the texts of --help and --version. Console.cpp
// is the POSIX one; ConsoleWindows.cpp reads the wide command line and writes
// to the console in UTF-16 (CMake builds the one for the target).

// The arguments after the program's name.
QStringList ProgramArguments(int argc, char* argv[]);
// Writes the text where the user sees it.
void PrintText(std::FILE* stream, const QString& text);
// Lets a program drawing pictures without a window start its QGuiApplication
// where no display is: on X11 and Wayland the offscreen platform (unless the
// user chose one); Windows draws without a window anyway.
void PrepareDrawingWithoutWindow();
