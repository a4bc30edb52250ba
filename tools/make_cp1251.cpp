// SPDX-License-Identifier: GPL-3.0-or-later
// Writes files/Cp1251Table.h: the characters of the Windows-1251 code page's
// upper 128 bytes as Qt's ICU codec decodes them. The program carries the code
// page as data because Qt without ICU (the Windows build) knows no
// "windows-1251"; run once (target write_cp1251_table), the result is
// committed and checked by tst_codepage against ICU and against Windows.
#include <QStringDecoder>
#include <cstdio>

int main() {
    std::printf(
        "// SPDX-License-Identifier: GPL-3.0-or-later\n"
        "// Written by tools/make_cp1251 from Qt's ICU codec \"windows-1251\"; do not edit.\n"
        "#pragma once\n\n"
        "#include <array>\n\n"
        "namespace tabloved {\n\n"
        "// The characters of bytes 0x80 to 0xFF; bytes below 0x80 are ASCII.\n"
        "inline constexpr std::array<char16_t, 128> kCp1251Upper = {\n");
    for (int byte = 0x80; byte < 0x100; ++byte) {
        QStringDecoder decoder("windows-1251");
        if (!decoder.isValid()) {
            std::fprintf(stderr, "This Qt has no windows-1251 codec (no ICU)\n");
            return 1;
        }
        const QString text = decoder.decode(QByteArray(1, static_cast<char>(byte)));
        if (text.size() != 1 || decoder.hasError()) {
            std::fprintf(stderr, "Byte 0x%02X is not one character\n", byte);
            return 1;
        }
        const bool first = byte % 8 == 0;
        const bool last = byte % 8 == 7;
        std::printf("%su'\\x%04X',%s", first ? "    " : "", text[0].unicode(), last ? "\n" : " ");
    }
    std::printf("};\n\n}  // namespace tabloved\n");
    return 0;
}
