// SPDX-License-Identifier: GPL-3.0-or-later
// windows.h first: shellapi.h uses its types.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include "ui/Console.h"

// argv holds the ANSI code page's bytes, which lose every letter outside it (a
// Russian name on an English Windows): the wide command line keeps them.
QStringList ProgramArguments(int argc, char* argv[]) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList arguments;
    if (wide != nullptr && count == argc) {
        for (int i = 1; i < count; ++i) arguments.append(QString::fromWCharArray(wide[i]));
    } else {
        for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    LocalFree(wide);
    return arguments;
}

// A window program has no console of its own: it writes into the console of
// the command prompt it was started from, in UTF-16, and into a file or pipe
// in UTF-8.
void PrintText(std::FILE* stream, const QString& text) {
    const DWORD which = stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
        handle = GetStdHandle(which);
    }
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide = text.toStdWString();
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    const QByteArray bytes = text.toUtf8();
    WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

void PrepareDrawingWithoutWindow() {}
