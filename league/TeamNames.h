// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <utility>
#include <vector>

#include "league/League.h"

namespace tabloved {

// Matching the team names a file writes to the league's teams: the same
// name with case and surrounding spaces aside, or one leading apostrophe
// more; a name that matches none may be close to one (a slip or a short
// form), which a message can offer.

// A name as it is compared: trimmed and in lower case.
QString FoldedTeamName(const QString& name);

// The league team whose name is closest to an unknown one, or an empty text
// when none is close.
QString ClosestTeamName(const League& league, const QString& name);

// The league's names in use, folded once, and the team each name written in
// a file was found to be (folding the names again for every row was most of
// an import: the CSV import target of bench/run.sh).
class WrittenTeamNames {
public:
    explicit WrittenTeamNames(const League& league);

    // The team in use whose name is the given one (case and surrounding
    // spaces aside), or 0.
    int find(const QString& name) const;

    // The team a file names: by its name as written, else by the name
    // without one leading apostrophe, which the export puts before a name a
    // spreadsheet would take for a formula; 0 when none.
    int findNamed(const QString& name);

private:
    std::vector<std::pair<int, QString>> folded_;
    QHash<QString, int> named_;
};

}  // namespace tabloved
