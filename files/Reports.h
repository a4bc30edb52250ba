// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>
#include <vector>

#include "league/League.h"
#include "league/Standings.h"

namespace tabloved {

// The two HTML reports, Windows-1251, one CR LF line per piece of text.
// League texts are HTML-escaped.

// The standings report from the grid rows as the caller passes them (row 0
// is the header). With `placeChanges`, a last column shows each team's
// change of place since the previous round (PlaceChanges), when there is one
// to show; otherwise the report is as it always was.
void WriteTableHtml(const League& league, const std::vector<GridRow>& rows, QIODevice& device,
                    bool placeChanges = false);
void WriteTableHtml(const League& league, const std::vector<GridRow>& rows, const QString& path,
                    bool placeChanges = false);

// The results report, grouped by round.
void WriteResultsHtml(const League& league, QIODevice& device);
// Writes to league.ReportFile.
void WriteResultsHtml(const League& league);

}  // namespace tabloved
