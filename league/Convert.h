// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

namespace tabloved {

// True when every character is one of 0 ... 9. An empty text is not digits-only.
bool IsDigits(const QString& text);

// The text as a signed 32-bit integer: optional leading blanks, an optional
// sign, decimal digits. Anything else throws LeagueError
// "'<text>' is not a valid integer value" (a long text quoted to 60
// characters).
int32_t StrToInt(QStringView text);
// Throws StrToInt's error when the text is not a signed 32-bit integer; for
// checks that must stop a command before anything changes, without the value.
void RequireInteger(QStringView text);

// The low 8 or 16 bits of a number: 300 -> 44, -1 -> 255.
inline uint8_t Low8(int32_t v) {
    return static_cast<uint8_t>(v);
}
inline uint16_t Low16(int32_t v) {
    return static_cast<uint16_t>(v);
}

}  // namespace tabloved
