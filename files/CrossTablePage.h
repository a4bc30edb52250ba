// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

#include "files/HtmlPage.h"
#include "league/CrossTable.h"
#include "league/League.h"

namespace tabloved {

// The results matrix as a web page for one A4 landscape sheet: the teams by
// place down the side, numbered by place across the top; a home team's
// scores in its row, several one under another; fixtures still to play by
// their date in grey; the diagonal shaded; games and points at the row's end.
// Windows-1251, as the other pages.

void WriteCrossTableHtml(const League& league, const CrossTable& table, QIODevice& device);
// Replaces the file at path atomically.
void WriteCrossTableHtml(const League& league, const CrossTable& table, const QString& path);

// The page's parts, which the league's site shares: its style rules for a
// matrix of that many teams, and its body below the heading.
QStringList CrossTableStyle(size_t teams);
QStringList CrossTableBodyLines(const League& league, const CrossTable& table,
                                const PageMarkup& markup = {});

}  // namespace tabloved
