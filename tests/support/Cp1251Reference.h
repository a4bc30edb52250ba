// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The system's own Windows-1251, against which the program's table is checked:
// Qt's ICU codec on Linux (Cp1251ReferenceIcu.cpp), Windows' code page 1251
// (MultiByteToWideChar, WideCharToMultiByte) on Windows
// (Cp1251ReferenceWindows.cpp); CMake builds the one for the target.
namespace reference {

QString Name();
// The character of one byte, or nothing when the system reads it as none or many.
std::optional<char16_t> CharOf(unsigned char byte);
// The byte of one UTF-16 unit, or nothing when the code page lacks it.
std::optional<uint8_t> ByteOf(char16_t unit);

}  // namespace reference
