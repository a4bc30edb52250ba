// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace tabloved {

// The Windows-1251 code page of every file the program writes and reads.

// True when every character of the text has a place in the code page.
bool FitsCodePage(const QString& text);
QByteArray ToCodePage(const QString& text);
// The same written at `out`, which has room for one byte per unit (a
// surrogate pair becomes one byte); returns the end of what was written.
char* EncodeCodePage(QStringView text, char* out);
QString FromCodePage(const QByteArray& bytes);

}  // namespace tabloved
