// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Console.h"

// Converts arguments and output between QString and the locale's 8-bit encoding, and selects Qt's
// platform through the environment.
QStringList ProgramArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void PrintText(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Call before constructing the QGuiApplication, which reads the variable.
void PrepareDrawingWithoutWindow() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}
