// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace tabloved {

// The Windows-1251 code page of every file the program writes and reads.

// True when every character of the text has a place in the code page.
bool FitsCodePage(const QString& text);
QByteArray ToCodePage(const QString& text);
QString FromCodePage(const QByteArray& bytes);

}  // namespace tabloved
