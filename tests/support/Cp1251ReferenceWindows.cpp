// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "support/Cp1251Reference.h"

namespace reference {

constexpr UINT kCodePage = 1251;

QString Name() {
    return QStringLiteral("Windows' code page 1251");
}

std::optional<char16_t> CharOf(unsigned char byte) {
    const char in = static_cast<char>(byte);
    wchar_t out[2] = {};
    if (MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, &in, 1, out, 2) != 1)
        return std::nullopt;
    return static_cast<char16_t>(out[0]);
}

std::optional<uint8_t> ByteOf(char16_t unit) {
    const wchar_t in = static_cast<wchar_t>(unit);
    char out[2] = {};
    BOOL usedDefault = FALSE;
    // No best fit: a character the code page lacks must not become a look-alike.
    if (WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, &in, 1, out, 2, nullptr,
                            &usedDefault) != 1 ||
        usedDefault)
        return std::nullopt;
    return static_cast<uint8_t>(out[0]);
}

}  // namespace reference
