// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

// Russian as the default locale, so that the short date format the files and
// the windows use is dd.MM.yyyy.
inline void UseRussianDates() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}
