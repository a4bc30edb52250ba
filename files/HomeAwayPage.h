// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>

#include "league/League.h"

namespace tabloved {

// Home and away as a web page: the table of all results with each team's
// form, the tables of home and of away results, then every group of teams
// level on points with what separated them and, for information, their
// results against each other. Windows-1251, as the other pages. All of it
// under the league's filter; the league is left as it is.

void WriteHomeAwayHtml(const League& league, QIODevice& device);
// Replaces the file at path atomically.
void WriteHomeAwayHtml(const League& league, const QString& path);

}  // namespace tabloved
