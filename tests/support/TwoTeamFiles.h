// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "files/Cp1251.h"

// A small league on disk for the tests of the files a window opens: a table
// of two teams and one result, named as given, and a calendar of one fixture
// for it.

inline QByteArray TwoTeamTableText(const QString& name) {
    return tabloved::ToCodePage(
        QStringLiteral(">%1\r\n~Альфа,0,0,0,0,0,,,\r\n~Бета,0,0,0,0,0,,,\r\n"
                       "!07.04.2007,1,1,2,2,1,\r\n")
            .arg(name));
}

inline const QByteArray kTwoTeamCalendarText = "!14.04.2007,2,2,1,0,0,\r\n";
