// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SaveNames.h"

namespace tabloved {

QString SafeFileName(const QString& text) {
    QString name;
    name.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"/\\:*?\"<>|").contains(c))
            continue;
        name += c;
    }
    name = name.trimmed();
    // Windows drops a name's final dots and spaces: «Лига.» would be «Лига».
    while (name.endsWith(u'.') || name.endsWith(u' ')) name.chop(1);
    return name.isEmpty() ? QStringLiteral("Лига") : name;
}

QString SuggestedFileName(const QString& ligaName, const QString& what, const QString& extension) {
    QString name = SafeFileName(ligaName);
    if (!what.isEmpty()) name += QStringLiteral(" — ") + what;
    return name + extension;
}

}  // namespace tabloved
