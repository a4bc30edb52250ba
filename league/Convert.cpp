// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/Convert.h"

#include "league/LeagueError.h"
#include "league/Messages.h"

namespace tabloved {

// Reads decimal text by hand, taking only the characters 0 to 9, so digits of other scripts are
// refused; RequireInteger runs StrToInt just for its exception.
bool IsDigits(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

int32_t StrToInt(QStringView text) {
    const auto fail = [&text]() {
        return LeagueError(
            QStringLiteral("'%1' is not a valid integer value").arg(ValueInMessage(text)));
    };
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // An empty text, blanks alone or a lone sign end here.
    if (i == text.size()) throw fail();
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9') throw fail();
        value = value * 10 + (c.unicode() - u'0');
        // Checked at each digit, so a long text cannot overflow the 64-bit value. 2147483648
        // passes here because "-2147483648" is valid; without the minus the range check below
        // refuses it.
        if (value > int64_t{INT32_MAX} + 1) throw fail();
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) throw fail();
    return static_cast<int32_t>(value);
}

void RequireInteger(QStringView text) {
    StrToInt(text);
}

}  // namespace tabloved
