// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/TeamNames.h"

#include <QStringList>
#include <algorithm>
#include <numeric>

namespace tabloved {

namespace {

// Turns a team name as written into a team number, and looks for a near name when asked. Names are
// compared after FoldedTeamName on both sides. WrittenTeamNames folds the teams in use once, find
// scans that list, and findNamed adds the apostrophe retry and a cache; ClosestTeamName walks the
// league by itself, trying Abbreviates before EditDistance. Team numbers start at 1, which leaves
// 0 to mean no match.
int EditDistance(const QString& a, const QString& b) {
    std::vector<int> row(static_cast<size_t>(b.size()) + 1);
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[static_cast<size_t>(j)];
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            // Before this line row[j] still belongs to the previous character of a, while row[j -
            // 1] is already the current one. The diagonal has to be saved before it is
            // overwritten: "cat" against "cut" ends at 1, one replacement.
            row[static_cast<size_t>(j)] =
                std::min({above + 1, row[static_cast<size_t>(j - 1)] + 1, diagonal + cost});
            diagonal = above;
        }
    }
    return row.back();
}

// True when each word of the short form begins a word of the full name, in
// order ("Man United" and "Manchester United").
bool Abbreviates(const QString& shortForm, const QString& fullName) {
    const QStringList shortWords = shortForm.split(u' ', Qt::SkipEmptyParts);
    const QStringList fullWords = fullName.split(u' ', Qt::SkipEmptyParts);
    if (shortWords.isEmpty()) return false;
    qsizetype at = 0;
    for (const QString& word : shortWords) {
        while (at < fullWords.size() && !fullWords[at].startsWith(word)) ++at;
        if (at == fullWords.size()) return false;
        // A full word is used up by its match, so "man man" does not abbreviate "manchester
        // united".
        ++at;
    }
    return true;
}

}  // namespace

QString FoldedTeamName(const QString& name) {
    return name.trimmed().toLower();
}

QString ClosestTeamName(const League& league, const QString& name) {
    const QString wanted = FoldedTeamName(name).simplified();
    if (wanted.isEmpty()) return {};
    QString best;
    int bestDistance = 0;
    for (int k = 1; k <= LastTeam(league); ++k) {
        if (!InUse(league.Teams[k])) continue;
        const QString candidate = FoldedTeamName(league.Teams[k].name).simplified();
        if (candidate.isEmpty()) continue;
        // The first abbreviation in team order wins at once, even over a smaller distance found
        // earlier.
        if (Abbreviates(wanted, candidate)) return league.Teams[k].name.trimmed();
        const int distance = EditDistance(wanted, candidate);
        // Close means a few slips: at most a third of the longer name.
        const qsizetype longer = std::max(wanted.size(), candidate.size());
        // With five letters, distance 1 passes (3 > 5 is false) and distance 2 does not (6 > 5).
        if (3 * distance > longer) continue;
        if (best.isEmpty() || distance < bestDistance) {
            best = league.Teams[k].name.trimmed();
            bestDistance = distance;
        }
    }
    return best;
}

WrittenTeamNames::WrittenTeamNames(const League& league) {
    for (int k = 1; k <= LastTeam(league); ++k)
        if (InUse(league.Teams[k])) folded_.emplace_back(k, FoldedTeamName(league.Teams[k].name));
}

int WrittenTeamNames::find(const QString& name) const {
    const QString wanted = FoldedTeamName(name);
    for (const auto& [k, known] : folded_)
        if (known == wanted) return k;
    return 0;
}

int WrittenTeamNames::findNamed(const QString& name) {
    if (const auto known = named_.constFind(name); known != named_.cend()) return *known;
    int k = find(name);
    const QString trimmed = name.trimmed();
    if (k == 0 && trimmed.startsWith(u'\'')) k = find(trimmed.mid(1));
    // Misses are cached too, as 0.
    named_.insert(name, k);
    return k;
}

}  // namespace tabloved
