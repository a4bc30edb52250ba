// SPDX-License-Identifier: GPL-3.0-or-later
// The league's site: every page of a 20-team season read by Chromium and
// checked by tidy, every link and source resolving to a file the site wrote
// (linkchecker and the test's own walk), a team's page agreeing with the
// league's results, the same bytes from the same league, and a publish that
// replaces only its own files.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "files/CrossTablePage.h"
#include "files/HomeAwayPage.h"
#include "files/LeagueSite.h"
#include "files/SeasonsSite.h"
#include "league/DateValue.h"
#include "league/LeagueViews.h"
#include "league/PlacesByRound.h"
#include "league/Regulations.h"
#include "league/Standings.h"
#include "support/ErrorOf.h"
#include "support/FileTestCase.h"
#include "support/FileTestSupport.h"
#include "support/PageReaders.h"
#include "support/SeasonLeague.h"

using namespace tabloved;

namespace {

const QDateTime kChanged(QDate(2027, 3, 14), QTime(9, 30), Qt::UTC);

// A season of 20 teams with 30 of its 38 rounds played: results, and
// fixtures still to play.
const League& Season() {
    static const League league = SeasonLeague(20, 30);
    return league;
}

// A name of 49 characters, one short of the longest the program keeps.
const QString kLongName = QStringLiteral("Футбольный клуб «Металлург» Запорожье Украина ФКМ");

// The season with that name for one team and points taken off two teams,
// one of them twice (listed out of date order): a table that differs from
// what the results alone give.
const League& DeductedSeason() {
    static const League league = [] {
        League season = SeasonLeague(20, 30);
        season.Teams[13].name = kLongName;
        season.Deductions = {{4, 3, 46300, QStringLiteral("неявка на матч")},    // 05.10.2026
                             {13, 2, 46280, {}},                                 // 15.09.2026
                             {4, 1, 46350, QStringLiteral("долг по взносам")}};  // 24.11.2026
        ComputeStandings(season);
        return season;
    }();
    return league;
}

QStringList Pages(const QString& folder) {
    QStringList pages = FilesUnder(folder).filter(QRegularExpression(QStringLiteral("\\.html$")));
    return pages;
}

// The widths the pages are looked at: a desktop and a phone.
constexpr int kDesktopWidth = 1280;
constexpr int kPhoneWidth = 390;

// Text with its tags dropped and its entities read, spaces squeezed.
QString PlainText(QString html) {
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html.simplified();
}

// The rows of the standings tables of a page: the name cell's text (with
// its deduction mark) to the place and the seven figures after the name.
std::map<QString, QString> TableRows(const QString& html) {
    static const QRegularExpression row(QStringLiteral(
        "<tr><td>(\\d+)</td><th scope=\"row\" class=\"name\">(.*?)</th>((?:<td>[^<]*</td>){7})"));
    std::map<QString, QString> rows;
    for (const QRegularExpressionMatch& m : row.globalMatch(html))
        rows[PlainText(m.captured(2))] = m.captured(1) + m.captured(3);
    return rows;
}

QString PointsHtml(const TTeam& team) {
    return PointsText(team).replace(u'−', QStringLiteral("&minus;"));
}

// Every file under the folder with its bytes; a link with where it leads,
// never read through.
std::map<QString, QByteArray> Contents(const QString& folder) {
    std::map<QString, QByteArray> contents;
    for (const QString& name : FilesUnder(folder)) {
        const QFileInfo file(folder + u'/' + name);
        contents[name] = file.isSymLink() ? "link to " + file.symLinkTarget().toUtf8()
                                          : ReadBytes(file.filePath());
    }
    return contents;
}

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The season with a champion, the places of a cup and relegation.
League ZonedSeason() {
    League league = Season();
    league.Rules.zones = {{1, 1, ZoneKind::Champion, {}},
                          {2, 4, ZoneKind::Promotion, QStringLiteral("Лига чемпионов")},
                          {18, 20, ZoneKind::Relegation, {}}};
    return league;
}

// Two divisions of this season and the top one of the season before. Two
// clubs of last season's top division play in the first division now, and
// two clubs came up in their places.
std::vector<SiteLeague> ThreeLeagues(int playedNow = 30) {
    League top = SeasonLeague(20, playedNow);
    top.LigaName = QStringLiteral("Высшая лига 2026/27");
    top.Teams[12].name = QStringLiteral("Ипсвич");
    top.Teams[6].name = QStringLiteral("Лестер");
    League lower = SeasonLeague(12, 10);
    lower.LigaName = QStringLiteral("Первая лига 2026/27");
    for (int k = 1; k <= 12; ++k) lower.Teams[k].name = QStringLiteral("Юг %1").arg(k);
    lower.Teams[1].name = QStringLiteral("Лутон");
    lower.Teams[2].name = QStringLiteral("Бёрнли");
    League before = SeasonLeague(20, 38);
    before.LigaName = QStringLiteral("Высшая лига 2025/26");
    return {{top, QStringLiteral("top.ftb")},
            {lower, QStringLiteral("lower.ftb")},
            {before, QStringLiteral("before.ftb")}};
}

// Their folders in the site.
const QString kTopFolder = QStringLiteral("vysshaya-liga-2026-27");
const QString kLowerFolder = QStringLiteral("pervaya-liga-2026-27");
const QString kBeforeFolder = QStringLiteral("vysshaya-liga-2025-26");

// A page of a league of several as its own site writes it: without the
// menu's way up and the list of the team's pages elsewhere.
QByteArray WithoutLinksElsewhere(const QByteArray& page) {
    QString html = QString::fromUtf8(page);
    html.remove(
        QRegularExpression(QStringLiteral("<li><a href=\"[./]*index.html\">Все лиги и "
                                          "сезоны</a></li>\n")));
    html.remove(QRegularExpression(
        QStringLiteral("<h2>В других лигах и сезонах</h2>\n<ul class=\"teams\">\n(<li>.*\n)*"
                       "</ul>\n")));
    return html.toUtf8();
}

}  // namespace

class TestSite : public FileTestCase {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(SetUpFiles());
        // linkchecker, run as root, reads the pages as nobody (in root's group).
        QFile::setPermissions(dir_.path(), QFile::permissions(dir_.path()) |
                                               QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                               QFileDevice::ReadOther | QFileDevice::ExeOther);
        site_ = TempPath(QStringLiteral("site"));
        QCOMPARE(InspectSiteFolder(site_), SiteFolder::Empty);
        PublishSite(SiteFiles(Season(), {false, kChanged}), site_);
        QCOMPARE(InspectSiteFolder(site_), SiteFolder::Site);
        deducted_ = TempPath(QStringLiteral("deducted"));
        PublishSite(SiteFiles(DeductedSeason(), {false, kChanged}), deducted_);
        moves_ = TempPath(QStringLiteral("moves"));
        PublishSite(SiteFiles(DeductedSeason(), {false, kChanged, true}), moves_);
        zoned_ = TempPath(QStringLiteral("zoned"));
        PublishSite(SiteFiles(ZonedSeason(), {false, kChanged}), zoned_);
        seasons_ = TempPath(QStringLiteral("seasons"));
        PublishSeasonsSite(ThreeLeagues(), {false, kChanged}, seasons_);
    }

    void siteHoldsEveryPageAndTheManifestListsThem() {
        QStringList expected = {"calendar.html", "calendar.ics", "chart.html",
                                "homeaway.html", "index.html",   "matrix.html",
                                "results.html",  "style.css",    "tabloved-site.txt"};
        for (int k = 1; k <= 20; ++k) expected.append(QStringLiteral("teams/%1.html").arg(k));
        expected.sort();
        QCOMPARE(FilesUnder(site_), expected);
        expected.removeAll(QStringLiteral("tabloved-site.txt"));
        QStringList listed = ReadSiteManifest(site_);
        listed.sort();
        QCOMPARE(listed, expected);
    }

    void siteIsSmall() {
        qint64 total = 0;
        for (const QString& name : FilesUnder(site_))
            total += QFileInfo(site_ + u'/' + name).size();
        QVERIFY2(total < 1024 * 1024, qPrintable(QString::number(total)));
        const qint64 index = QFileInfo(site_ + QStringLiteral("/index.html")).size();
        QVERIFY2(index < 50 * 1024, qPrintable(QString::number(index)));
    }

    void everyPageDeclaresUtf8AndRussianAndLinksOnlyWithin() {
        for (const QString& page : Pages(site_)) {
            const QString html = QString::fromUtf8(ReadBytes(site_ + u'/' + page));
            QVERIFY2(html.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"ru\">")),
                     qPrintable(page));
            QVERIFY2(html.contains(QStringLiteral("<meta charset=\"utf-8\">")), qPrintable(page));
            QVERIFY2(!html.contains(QStringLiteral("<script")), qPrintable(page));
            QVERIFY2(!html.contains(QStringLiteral("://")) ||
                         !html.contains(QRegularExpression(QStringLiteral("(href|src)=\"[a-z]+:"))),
                     qPrintable(page));
            // Every table has its caption and scoped header cells.
            QCOMPARE(html.count(QStringLiteral("<table")), html.count(QStringLiteral("<caption>")));
            QVERIFY2(!html.contains(QStringLiteral("<th>")), qPrintable(page));
        }
    }

    void everyLinkAndSourceResolvesToAFileTheSiteWrote_data() {
        QTest::addColumn<QString>("site");
        QTest::newRow("season") << site_;
        QTest::newRow("with deductions and a long name") << deducted_;
        QTest::newRow("with the changes of place") << moves_;
        QTest::newRow("with zones") << zoned_;
        QTest::newRow("three leagues of two seasons") << seasons_;
    }

    void everyLinkAndSourceResolvesToAFileTheSiteWrote() {
        QFETCH(QString, site);
        const QStringList files = FilesUnder(site);
        const std::set<QString> written(files.begin(), files.end());
        const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"#]*)(#[^\"]*)?\""));
        int links = 0;
        for (const QString& page : Pages(site)) {
            const QString html = QString::fromUtf8(ReadBytes(site + u'/' + page));
            const QString from = QFileInfo(page).path();
            for (const QRegularExpressionMatch& m : reference.globalMatch(html)) {
                const QString target = QDir::cleanPath(from + u'/' + m.captured(1));
                QVERIFY2(written.count(target) == 1,
                         qPrintable(page + QStringLiteral(" → ") + m.captured(1)));
                ++links;
            }
        }
        QVERIFY(links > 1000);
        // The same through Debian's link checker, from the index down.
        SKIP_WITHOUT_LINUX_READERS();
        const Run run = RunTool(QStringLiteral("linkchecker"),
                                {QStringLiteral("--no-status"), QStringLiteral("--no-warnings"),
                                 QStringLiteral("file://") + site + QStringLiteral("/index.html")},
                                240000);
        QVERIFY2(run.code == 0, qPrintable(run.out + run.err));
        QVERIFY2(run.out.contains(QStringLiteral("0 errors found")), qPrintable(run.out));
    }

    void tidyFindsNoErrorOnAnyPage_data() { everyLinkAndSourceResolvesToAFileTheSiteWrote_data(); }

    void tidyFindsNoErrorOnAnyPage() {
        SKIP_WITHOUT_LINUX_READERS();
        QFETCH(QString, site);
        for (const QString& page : Pages(site)) {
            // Exit code 2 means errors; 1, warnings only.
            const Run run =
                RunTool(QStringLiteral("tidy"), {QStringLiteral("-q"), QStringLiteral("-e"),
                                                 QStringLiteral("-utf8"), site + u'/' + page});
            QVERIFY2(run.code == 0 || run.code == 1, qPrintable(page + u'\n' + run.err));
            QVERIFY2(!run.err.contains(QStringLiteral("Error:")),
                     qPrintable(page + u'\n' + run.err));
        }
    }

    void chromiumReadsEveryPage() {
        SKIP_WITHOUT_LINUX_READERS();
        const QString profile = TempPath(QStringLiteral("chromium"));
        for (const QString& page : Pages(site_)) {
            const Run run = RunTool(QStringLiteral("chromium"),
                                    ChromiumArguments(profile)
                                        << QStringLiteral("--dump-dom")
                                        << QStringLiteral("file://") + site_ + u'/' + page,
                                    120000);
            QVERIFY2(run.code == 0, qPrintable(page + u'\n' + run.err));
            // The parsed document: its heading, the league's name and the
            // footer, the characters as written.
            const QString html = QString::fromUtf8(ReadBytes(site_ + u'/' + page));
            const QString heading =
                QRegularExpression(QStringLiteral("<h1>(.*)</h1>")).match(html).captured(1);
            QVERIFY2(run.out.contains(QStringLiteral("<h1>") + heading + QStringLiteral("</h1>")),
                     qPrintable(page));
            QVERIFY2(run.out.contains(QStringLiteral("Лига «Север» &amp; &lt;Юг&gt;")),
                     qPrintable(page));
            QVERIFY2(run.out.contains(QStringLiteral("Изменено 14.03.2027")), qPrintable(page));
        }
    }

    void aWideTableScrollsSidewaysNeverThePage_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("scrollsInside");
        // At a phone's width the matrix, the table with its form and the
        // chart are wider than the screen: their boxes scroll, the page not.
        // The lists of matches fit, their long names wrapping.
        const struct {
            const char* page;
            int width;
            bool scrollsInside;
        } cases[] = {
            {"index.html", kPhoneWidth, true},      {"matrix.html", kPhoneWidth, true},
            {"chart.html", kPhoneWidth, true},      {"homeaway.html", kPhoneWidth, true},
            {"results.html", kPhoneWidth, false},   {"calendar.html", kPhoneWidth, false},
            {"teams/1.html", kPhoneWidth, true},    {"index.html", kDesktopWidth, false},
            {"teams/1.html", kDesktopWidth, false}, {"results.html", kDesktopWidth, false},
        };
        for (const auto& c : cases)
            QTest::addRow("%s at %d", c.page, c.width)
                << QStringLiteral("site") << QString::fromLatin1(c.page) << c.width
                << c.scrollsInside;
        // The column of the changes of place, with the long name and the
        // deductions' marks, widens no page.
        QTest::addRow("index.html with the changes of place at %d", kPhoneWidth)
            << QStringLiteral("moves") << QStringLiteral("index.html") << kPhoneWidth << true;
        QTest::addRow("index.html with the changes of place at %d", kDesktopWidth)
            << QStringLiteral("moves") << QStringLiteral("index.html") << kDesktopWidth << false;
        // The pages of a site of several leagues: the seasons' index, the
        // all-time table and a team's page with its links elsewhere.
        const struct {
            const char* page;
            int width;
            bool scrollsInside;
        } seasons[] = {
            {"index.html", kPhoneWidth, false},
            {"index.html", kDesktopWidth, false},
            {"alltime.html", kPhoneWidth, false},
            {"alltime.html", kDesktopWidth, false},
            {"vysshaya-liga-2025-26/teams/12.html", kPhoneWidth, true},
            {"vysshaya-liga-2025-26/teams/12.html", kDesktopWidth, false},
        };
        for (const auto& c : seasons)
            QTest::addRow("three leagues' %s at %d", c.page, c.width)
                << QStringLiteral("seasons") << QString::fromLatin1(c.page) << c.width
                << c.scrollsInside;
    }

    void aWideTableScrollsSidewaysNeverThePage() {
        SKIP_WITHOUT_LINUX_READERS();
        QFETCH(QString, folder);
        QFETCH(QString, page);
        QFETCH(int, width);
        QFETCH(bool, scrollsInside);
        // How wide the document and its scrolling boxes are laid out.
        const QString laidOut =
            LaidOut(folder + u'/' + page, width,
                    QStringLiteral("var boxes = d.querySelectorAll('div.scroll'), wide = 0;"
                                   "for (var i = 0; i < boxes.length; ++i)"
                                   "  if (boxes[i].scrollWidth > boxes[i].clientWidth + 1) ++wide;"
                                   "return 'page ' + d.documentElement.scrollWidth + ' of ' +"
                                   "  d.documentElement.clientWidth + ', wide boxes ' + wide;"));
        const QRegularExpressionMatch laid =
            QRegularExpression(QStringLiteral("page (\\d+) of (\\d+), wide boxes (\\d+)"))
                .match(laidOut);
        QVERIFY2(laid.hasMatch(), qPrintable(laidOut));
        QCOMPARE(laid.captured(2).toInt(), width);
        QVERIFY2(laid.captured(1).toInt() <= width, qPrintable(laid.captured(0)));
        QCOMPARE(laid.captured(3).toInt() > 0, scrollsInside);
    }

    void longNamesWrapSoTheFiguresStayOnAPhonesScreen_data() {
        QTest::addColumn<QString>("page");
        for (const char* page :
             {"index.html", "homeaway.html", "results.html", "calendar.html", "teams/13.html"})
            QTest::newRow(page) << QStringLiteral("deducted/") + QString::fromLatin1(page);
        // The change of place, the last cell before the form, as well.
        QTest::newRow("index.html with the changes of place") << QStringLiteral("moves/index.html");
    }

    // A 49-character name wraps in every table but the matrix (which
    // scrolls as a whole), so the last figure of each row, before the form,
    // is on a phone's screen.
    void longNamesWrapSoTheFiguresStayOnAPhonesScreen() {
        SKIP_WITHOUT_LINUX_READERS();
        QFETCH(QString, page);
        const QString laidOut = LaidOut(
            page, kPhoneWidth,
            QStringLiteral(
                "var rows = d.querySelectorAll('table.view:not(.cross) tr:not(.head)'), off = [];"
                "for (var i = 0; i < rows.length; ++i) {"
                "  var cells = rows[i].querySelectorAll('td:not(.form), th:not(.form)');"
                "  var last = cells[cells.length - 1];"
                "  if (last.getBoundingClientRect().right > d.documentElement.clientWidth)"
                "    off.push(rows[i].textContent);"
                "}"
                "return rows.length + ' rows, off the screen: ' + off.length + ' ' +"
                "  off.join(' | ');"));
        const QRegularExpressionMatch laid =
            QRegularExpression(QStringLiteral("(\\d+) rows, off the screen: (\\d+)"))
                .match(laidOut);
        QVERIFY2(laid.hasMatch(), qPrintable(laidOut));
        QVERIFY(laid.captured(1).toInt() > 5);
        QVERIFY2(laid.captured(2).toInt() == 0, qPrintable(laidOut));
    }

    void chromiumDrawsTheIndexAndATeamPageAtBothWidths() {
        SKIP_WITHOUT_LINUX_READERS();
        // The pictures of the README when TABLOVED_SITE_PICTURES names a
        // folder; otherwise drawn into the test's own and only checked.
        QString pictures = qEnvironmentVariable("TABLOVED_SITE_PICTURES");
        const QString site = pictures.isEmpty() ? site_ : TempPath(QStringLiteral("pictured"));
        if (pictures.isEmpty()) {
            pictures = TempPath(QStringLiteral("pictures"));
        } else {
            League league = Season();
            league.LigaName = QStringLiteral("Первая лига «Север»");
            PublishSite(SiteFiles(league, {false, kChanged}), site);
        }
        QVERIFY(QDir().mkpath(pictures));
        const struct {
            const char* page;
            const char* picture;
            int width;
            int height;
        } shots[] = {
            {"index.html", "site-index-desktop.png", kDesktopWidth, 1100},
            {"teams/1.html", "site-team-desktop.png", kDesktopWidth, 1100},
            {"index.html", "site-index-phone.png", kPhoneWidth, 844},
            {"teams/1.html", "site-team-phone.png", kPhoneWidth, 844},
        };
        for (const auto& shot : shots) {
            const QString file = pictures + u'/' + QString::fromLatin1(shot.picture);
            QFile::remove(file);
            // Headless Chromium lays a window out at least 500 pixels wide and
            // cuts the picture to the size asked: a phone's page is drawn in a
            // frame of its width, as the measures above lay it out.
            QString url = QStringLiteral("file://") + site + u'/' + QString::fromLatin1(shot.page);
            if (shot.width < 500) {
                const QString frame = TempPath(QStringLiteral("frame.html"));
                QVERIFY(WriteBytes(
                    frame, QStringLiteral("<!DOCTYPE html><html><body style=\"margin:0\"><iframe "
                                          "src=\"%1\" style=\"border:0;width:%2px;height:%3px\">"
                                          "</iframe></body></html>")
                               .arg(url)
                               .arg(shot.width)
                               .arg(shot.height)
                               .toUtf8()));
                url = QStringLiteral("file://") + frame;
            }
            const Run run = RunTool(
                QStringLiteral("chromium"),
                ChromiumArguments(TempPath(QStringLiteral("chromium-shots")))
                    << QStringLiteral("--screenshot=") + file
                    << QStringLiteral("--window-size=%1,%2").arg(shot.width).arg(shot.height)
                    << QStringLiteral("--virtual-time-budget=5000") << url,
                120000);
            QVERIFY2(run.code == 0, qPrintable(run.err));
            // A PNG of the window's size (its IHDR chunk), with a page drawn in it.
            const QByteArray png = ReadBytes(file);
            QVERIFY2(png.startsWith("\x89PNG\r\n\x1a\n"), qPrintable(file));
            QCOMPARE(qFromBigEndian<quint32>(png.constData() + 16), quint32(shot.width));
            QCOMPARE(qFromBigEndian<quint32>(png.constData() + 20), quint32(shot.height));
            QVERIFY2(png.size() > 20000, qPrintable(QString::number(png.size())));
        }
    }

    void teamPageResultsAgreeWithTheLeague() {
        const League& league = Season();
        for (const int team : {1, 7, 20}) {
            const QString html =
                QString::fromUtf8(ReadBytes(site_ + QStringLiteral("/teams/%1.html").arg(team)));
            QStringList shown;
            const QRegularExpression row(QStringLiteral(
                "<tr><td class=\"date\">([^<]*)</td><td>(\\d+)</td><td>([^<]*)</td>"
                "<td class=\"name\">(.*?)</td><td class=\"score\">([^<]*)</td><td>([^<]*)</td>"));
            for (const QRegularExpressionMatch& m : row.globalMatch(html))
                if (m.captured(6) != QStringLiteral("предстоит"))
                    shown.append(m.captured(1).left(10) + u' ' + m.captured(2) + u' ' +
                                 m.captured(3) + u' ' + PlainText(m.captured(4)) + u' ' +
                                 m.captured(5) + u' ' + m.captured(6));
            QStringList expected;
            std::vector<TMatch> played;
            for (const TMatch& match : league.Results)
                if (InUse(match) && (match.dom == team || match.gos == team))
                    played.push_back(match);
            std::stable_sort(played.begin(), played.end(),
                             [](const TMatch& a, const TMatch& b) { return a.date < b.date; });
            for (const TMatch& match : played) {
                const bool home = match.dom == team;
                const int own = home ? match.goals_dom : match.goals_gos;
                const int other = home ? match.goals_gos : match.goals_dom;
                expected.append(QStringLiteral("%1 %2 %3 %4 %5:%6 %7")
                                    .arg(DateToStr(match.date))
                                    .arg(match.tur)
                                    .arg(home ? "дома" : "в гостях",
                                         league.Teams[home ? match.gos : match.dom].name)
                                    .arg(match.goals_dom)
                                    .arg(match.goals_gos)
                                    .arg(own > other   ? "В"
                                         : own < other ? "П"
                                                       : "Н"));
            }
            QCOMPARE(shown, expected);
            // Its fixtures still to play follow, eight rounds of them.
            QCOMPARE(html.count(QStringLiteral("<td>предстоит</td>")), 8);
            // Its place and points are the league's.
            const League ranked = RankedCopy(league);
            QVERIFY(html.contains(QStringLiteral("<p class=\"changed\">%1 место из 20, %2 очк.")
                                      .arg(ranked.Teams[team].place)
                                      .arg(ranked.Teams[team].points)));
        }
    }

    void aTechnicalResultShowsItsMarkAndTheSideItNames() {
        League league = SeasonLeague(4, 1);
        TMatch& match = league.Results[1];
        match.tech = TechMark::AwayWin;
        match.goals_dom = TechScore(TechMark::AwayWin).dom;
        match.goals_gos = TechScore(TechMark::AwayWin).gos;
        const std::vector<SiteFile> files = SiteFiles(league, {false, kChanged});
        const auto page = [&files](int team) {
            for (const SiteFile& file : files)
                if (file.name == QStringLiteral("teams/%1.html").arg(team))
                    return QString::fromUtf8(file.bytes);
            return QString();
        };
        QVERIFY(page(match.gos).contains(QStringLiteral("<td class=\"score\">−:+</td><td>В</td>")));
        QVERIFY(page(match.dom).contains(QStringLiteral("<td class=\"score\">−:+</td><td>П</td>")));
        QVERIFY(QString::fromUtf8(files[1].bytes)
                    .contains(QStringLiteral("<td class=\"score\">−:+</td>")));
    }

    // Every figure of a team on the site is the table's, deductions taken
    // off: the points its page states, its row there and in the index, the
    // games and points of the matrix.
    void everyFigureOfATeamIsTheTables() {
        const League ranked = RankedCopy(DeductedSeason());
        const std::map<QString, QString> index =
            TableRows(QString::fromUtf8(ReadBytes(deducted_ + QStringLiteral("/index.html"))));
        const QString matrix =
            QString::fromUtf8(ReadBytes(deducted_ + QStringLiteral("/matrix.html")));
        for (const int team : TeamsByPlace(ranked)) {
            const TTeam& record = ranked.Teams[team];
            const QString page = QString::fromUtf8(
                ReadBytes(deducted_ + QStringLiteral("/teams/%1.html").arg(team)));
            QVERIFY2(page.contains(QStringLiteral("<p class=\"changed\">%1 место из 20, %2 очк. ")
                                       .arg(record.place)
                                       .arg(PointsHtml(record))),
                     qPrintable(record.name));
            const std::map<QString, QString> own = TableRows(page);
            QCOMPARE(own.size(), size_t(1));
            QVERIFY2(index.count(own.begin()->first) == 1, qPrintable(own.begin()->first));
            QCOMPARE(own.begin()->second, index.at(own.begin()->first));
            const QRegularExpressionMatch sums =
                QRegularExpression(
                    QStringLiteral("<a href=\"teams/%1.html\">[^\n]*</th>\n[^\n]*\n"
                                   "<td class=\"sum\">(\\d+)</td><td class=\"sum\">([^<]*)</td>")
                        .arg(team))
                    .match(matrix);
            QVERIFY2(sums.hasMatch(), qPrintable(record.name));
            QCOMPARE(sums.captured(1).toInt(), int(record.games));
            QCOMPARE(sums.captured(2), PointsHtml(record));
        }
    }

    // A team the table takes points off is marked in it, and every deduction
    // the table counts is listed under it by date (team, points, date,
    // reason); a team's page lists its own. The home-and-away page's table
    // of all results does the same. Under the filter only the deductions it
    // counts are listed; a league without deductions shows none.
    void theTableSaysWhyPointsAreMissing() {
        const auto read = [this](const QString& page) {
            return QString::fromUtf8(ReadBytes(deducted_ + u'/' + page));
        };
        const QString note =
            QStringLiteral("<p class=\"note\">* Сняты очки:\n<br><a href=\"teams/13.html\">") +
            kLongName +
            QStringLiteral(
                "</a>: &minus;2 очк., 15.09.2026\n"
                "<br><a href=\"teams/4.html\">Брентфорд</a>: &minus;3 очк., 05.10.2026 — "
                "неявка на матч\n"
                "<br><a href=\"teams/4.html\">Брентфорд</a>: &minus;1 очк., 24.11.2026 — "
                "долг по взносам\n</p>\n");
        const QString index = read(QStringLiteral("index.html"));
        QCOMPARE(index.count(note), 1);
        // The note follows the table at once.
        QVERIFY(index.contains(QStringLiteral("</table></div>\n") + note));
        QStringList marked;
        for (const auto& [name, figures] : TableRows(index))
            if (name.endsWith(u'*')) marked.append(name);
        QCOMPARE(marked, QStringList({QStringLiteral("Брентфорд*"), kLongName + u'*'}));
        const QString homeAway = read(QStringLiteral("homeaway.html"));
        QCOMPARE(homeAway.count(note), 1);
        QCOMPARE(homeAway.count(QStringLiteral("</a>*</th>")), 2);
        const QString team = read(QStringLiteral("teams/4.html"));
        QVERIFY(team.contains(
            QStringLiteral("<p class=\"note\">* Сняты очки:\n"
                           "<br>Брентфорд: &minus;3 очк., 05.10.2026 — неявка на матч\n"
                           "<br>Брентфорд: &minus;1 очк., 24.11.2026 — долг по взносам\n</p>\n")));
        QCOMPARE(TableRows(team).count(QStringLiteral("Брентфорд*")), size_t(1));
        QVERIFY(!read(QStringLiteral("teams/1.html")).contains(QStringLiteral("Сняты очки")));

        // Before 25.09.2026 only the first deduction counts.
        League filtered = DeductedSeason();
        filtered.FilterMode = FilterBy::Date;
        filtered.FilterDate = 46290;
        const QString shown = QString::fromUtf8(SiteFiles(filtered, {true, kChanged})[0].bytes);
        QVERIFY(shown.contains(QStringLiteral("<p class=\"note\">* Сняты очки:\n"
                                              "<br><a href=\"teams/13.html\">") +
                               kLongName +
                               QStringLiteral("</a>: &minus;2 очк., 15.09.2026\n</p>\n")));
        QVERIFY(!shown.contains(QStringLiteral("Брентфорд</a>*")));

        for (const QString& page : Pages(site_)) {
            const QString html = QString::fromUtf8(ReadBytes(site_ + u'/' + page));
            QVERIFY2(!html.contains(QStringLiteral("Сняты очки")), qPrintable(page));
            QVERIFY2(!html.contains(QStringLiteral("*</th>")), qPrintable(page));
        }
    }

    // The zones show in the table of all results (the index's and the home
    // and away page's) with the legend under it; every other page is as it
    // is without zones.
    void theTablesShowTheZonesAndTheirLegend() {
        const auto read = [this](const QString& page) {
            return QString::fromUtf8(ReadBytes(zoned_ + u'/' + page));
        };
        const QString legend = QStringLiteral(
            "<p class=\"note\">Зоны таблицы:\n"
            "<br><span style=\"color:#0072B2\">&#9679;</span> Чемпион — место 1\n"
            "<br><span style=\"color:#56B4E9\">&#9650;</span> Лига чемпионов — места 2–4\n"
            "<br><span style=\"color:#D55E00\">&#9660;</span> Зона вылета — места 18–20\n</p>\n");
        for (const QString& page :
             {QStringLiteral("index.html"), QStringLiteral("homeaway.html")}) {
            const QString html = read(page);
            QVERIFY2(html.contains(QStringLiteral("</table></div>\n") + legend), qPrintable(page));
            QVERIFY(html.contains(
                QStringLiteral("<tr style=\"border-top:2px solid #000\"><td style=\"border-left:"
                               "6px solid #D55E00\"><span style=\"color:#D55E00\">&#9660;"
                               "</span>&nbsp;18</td>")));
            QCOMPARE(html.count(QStringLiteral("border-top:2px")), 3);  // above 2, 5 and 18
            QCOMPARE(html.count(QStringLiteral("&#9660;")), 4);
        }
        const std::map<QString, QByteArray> plain = Contents(site_);
        for (const auto& [name, bytes] : Contents(zoned_))
            if (name != u"index.html" && name != u"homeaway.html")
                QVERIFY2(plain.at(name) == bytes, qPrintable(name));
    }

    void theZonesKeepThePageWithinAPhonesWidth() {
        SKIP_WITHOUT_LINUX_READERS();
        for (const QString& page :
             {QStringLiteral("index.html"), QStringLiteral("homeaway.html")}) {
            const QString laidOut =
                LaidOut(QStringLiteral("zoned/") + page, kPhoneWidth,
                        QStringLiteral("return 'page ' + d.documentElement.scrollWidth;"));
            QCOMPARE(laidOut, QStringLiteral("page %1").arg(kPhoneWidth));
        }
    }

    // A NUL, another control character or a line break in a name is a space
    // on every page of the site, as in its calendar.
    void controlCharactersOfANameAreSpacesOnEveryPage() {
        League league = SeasonLeague(4, 2);
        league.Teams[1].name = QStringLiteral("Аль") + QChar(0) + QStringLiteral("фа");
        league.Teams[2].name = QStringLiteral("Бе\x01та\x7f");
        league.LigaName = QStringLiteral("Лига\r\nСевер");
        for (const SiteFile& file : SiteFiles(league, {false, kChanged})) {
            const QString text = QString::fromUtf8(file.bytes).remove(QStringLiteral("\r\n"));
            QVERIFY2(std::none_of(text.begin(), text.end(),
                                  [](QChar c) {
                                      return c != u'\n' && (c.unicode() < 0x20 || c == u'\x7f');
                                  }),
                     qPrintable(file.name));
            if (!file.name.endsWith(QStringLiteral(".html"))) continue;
            QVERIFY2(text.contains(QStringLiteral("Лига Север")), qPrintable(file.name));
            if (file.name == QStringLiteral("index.html")) {
                QVERIFY(text.contains(QStringLiteral("Аль фа")));
                QVERIFY(text.contains(QStringLiteral("Бе та ")));
            }
        }
    }

    void viewsOfTheSiteAreThoseOfTheStandalonePages() {
        // The matrix and the home-and-away body are the standalone pages'
        // functions; here their cells, with the site's links, appear as they are.
        const QString matrix = QString::fromUtf8(ReadBytes(site_ + QStringLiteral("/matrix.html")));
        const League ranked = RankedCopy(Season());
        const CrossTable table = ComputeCrossTable(ranked);
        QCOMPARE(matrix.count(QStringLiteral("<td class=\"self\"></td>")),
                 static_cast<int>(table.teams.size()));
        const QString index = QString::fromUtf8(ReadBytes(site_ + QStringLiteral("/index.html")));
        for (const QString& line : HomeAwayTableLines(
                 ranked, Venue::All, QStringLiteral("Турнирная таблица"), {true, {}}))
            QVERIFY2(index.contains(line), qPrintable(line));
    }

    // With the option the index's table has a column of each team's change
    // of place since the previous round, as the rule gives it, and a note;
    // every other file is the site without it, which has no trace of it.
    void theIndexShowsTheChangesOfPlaceWhenAsked() {
        const std::vector<SiteFile> plain = SiteFiles(DeductedSeason(), {false, kChanged});
        const std::vector<SiteFile> moves = SiteFiles(DeductedSeason(), {false, kChanged, true});
        QCOMPARE(moves.size(), plain.size());
        for (size_t i = 0; i < plain.size(); ++i) {
            QCOMPARE(moves[i].name, plain[i].name);
            QVERIFY2(!plain[i].bytes.contains("move"), qPrintable(plain[i].name));
            if (plain[i].name != QStringLiteral("index.html"))
                QVERIFY2(moves[i].bytes == plain[i].bytes, qPrintable(plain[i].name));
        }
        QCOMPARE(moves[0].name, QStringLiteral("index.html"));
        const QString html = QString::fromUtf8(moves[0].bytes);
        QVERIFY(html.contains(QStringLiteral(
            "<th scope=\"col\"><abbr title=\"Изменение места с прошлого тура\">&plusmn;</abbr>"
            "</th><th scope=\"col\">Форма</th></tr>")));
        QVERIFY(html.contains(QStringLiteral("<p class=\"note\">&#9650; и &#9660; — на сколько")));
        // Each row's cell says what the rule says, after the points.
        const League shown = RankedCopy(DeductedSeason());
        const PlaceChangeList changes = PlaceChanges(shown);
        QVERIFY(AnyPlaceChange(changes));
        int up = 0;
        int down = 0;
        for (const int k : TeamsByPlace(shown)) {
            const std::optional<int>& change = changes[static_cast<size_t>(k)];
            QVERIFY(change.has_value());
            const QString cell = QStringLiteral("<td class=\"move\">") + PlaceChangeHtml(change) +
                                 QStringLiteral("</td><td class=\"form\">");
            QVERIFY2(html.contains(QStringLiteral("%1</a>").arg(HtmlEscaped(shown.Teams[k].name))),
                     qPrintable(shown.Teams[k].name));
            QVERIFY2(
                html.contains(QStringLiteral("<td>%1</td>").arg(PointsHtml(shown.Teams[k])) + cell),
                qPrintable(shown.Teams[k].name));
            up += *change > 0;
            down += *change < 0;
        }
        QVERIFY(up > 0 && down > 0);
        QVERIFY(html.contains(QStringLiteral("&#9650;")) &&
                html.contains(QStringLiteral("&#9660;")));
        // Following a filter by date, nothing is shown.
        League dated = DeductedSeason();
        dated.FilterMode = FilterBy::Date;
        dated.FilterDate = 46300;
        QCOMPARE(SiteFiles(dated, {true, kChanged, true})[0].bytes,
                 SiteFiles(dated, {true, kChanged})[0].bytes);
    }

    void indexShowsLastRoundPlayedAndNextRound() {
        const QString index = QString::fromUtf8(ReadBytes(site_ + QStringLiteral("/index.html")));
        QVERIFY(index.contains(QStringLiteral("<h2>Последний сыгранный тур: 30</h2>")));
        QVERIFY(index.contains(QStringLiteral("<h2>Следующий тур: 31</h2>")));
        QCOMPARE(index.count(QStringLiteral("<td class=\"score\">—</td>")), 10);
        QVERIFY(index.contains(QStringLiteral("Изменено 14.03.2027")));
    }

    void theFilterCountsOnlyWhenAsked() {
        League league = Season();
        league.FilterMode = FilterBy::Round;
        league.MaxTur = 10;
        const auto index = [&league](bool follow) {
            return QString::fromUtf8(SiteFiles(league, {follow, kChanged})[0].bytes);
        };
        QVERIFY(index(false).contains(QStringLiteral("Последний сыгранный тур: 30")));
        QVERIFY(index(true).contains(QStringLiteral("Последний сыгранный тур: 10")));
        QVERIFY(index(true).contains(QStringLiteral("учтены туры по 10-й включительно")));
    }

    void publishingTwiceGivesTheSameBytes() {
        const QString again = TempPath(QStringLiteral("again"));
        PublishSite(SiteFiles(Season(), {false, kChanged}), again);
        const QStringList files = FilesUnder(site_);
        QCOMPARE(FilesUnder(again), files);
        for (const QString& name : files)
            QVERIFY2(ReadBytes(site_ + u'/' + name) == ReadBytes(again + u'/' + name),
                     qPrintable(name));
        // Published again into the same folder, nothing is replaced.
        const QDateTime before = QFileInfo(again + QStringLiteral("/index.html")).lastModified();
        QCOMPARE(PublishSite(SiteFiles(Season(), {false, kChanged}), again), 0);
        QCOMPARE(QFileInfo(again + QStringLiteral("/index.html")).lastModified(), before);
    }

    void publishReplacesOnlyItsOwnFiles() {
        const QString folder = TempPath(QStringLiteral("shared"));
        PublishSite(SiteFiles(Season(), {false, kChanged}), folder);
        // Files of others, one of them named by a manifest edited by hand.
        QVERIFY(WriteBytes(folder + QStringLiteral("/notes.txt"), "mine"));
        QVERIFY(WriteBytes(folder + QStringLiteral("/teams/photo.jpg"), "jpeg"));
        QVERIFY(WriteBytes(TempPath(QStringLiteral("outside.txt")), "outside"));
        QFile manifest(folder + u'/' + kSiteManifest);
        QVERIFY(manifest.open(QIODevice::Append));
        manifest.write("../outside.txt\n/etc/hostname\nnotes.txt\n");
        manifest.close();
        // Two teams fewer, and a result more.
        League smaller = SeasonLeague(18, 31);
        PublishSite(SiteFiles(smaller, {false, kChanged}), folder);
        QCOMPARE(ReadBytes(folder + QStringLiteral("/notes.txt")), QByteArray("mine"));
        QCOMPARE(ReadBytes(folder + QStringLiteral("/teams/photo.jpg")), QByteArray("jpeg"));
        QCOMPARE(ReadBytes(TempPath(QStringLiteral("outside.txt"))), QByteArray("outside"));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/teams/19.html")));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/teams/20.html")));
        QVERIFY(QFile::exists(folder + QStringLiteral("/teams/18.html")));
        QVERIFY(!ReadSiteManifest(folder).contains(QStringLiteral("teams/19.html")));
        QCOMPARE(InspectSiteFolder(folder), SiteFolder::Site);
        // No temporary file is left.
        QCOMPARE(FilesUnder(folder).filter(QStringLiteral("tabloved-new")), QStringList());
    }

    void aFolderOfOtherFilesIsToldApart() {
        const QString folder = TempPath(QStringLiteral("other"));
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(InspectSiteFolder(folder), SiteFolder::Empty);
        QVERIFY(WriteBytes(folder + QStringLiteral("/.htaccess"), "x"));
        QCOMPARE(InspectSiteFolder(folder), SiteFolder::Other);
    }

    void aFailedWriteReplacesNothing() {
        const QString folder = TempPath(QStringLiteral("failing"));
        PublishSite(SiteFiles(Season(), {false, kChanged}), folder);
        const QStringList files = FilesUnder(folder);
        std::map<QString, QByteArray> before;
        for (const QString& name : files) before[name] = ReadBytes(folder + u'/' + name);
        // The chart's temporary file cannot be made: a folder holds its name.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/.chart.html.tabloved-new")));
        const QString error = ErrorOf([&] {
            PublishSite(SiteFiles(SeasonLeague(20, 31), {false, kChanged}), folder);
        });
        QVERIFY2(error.startsWith(QStringLiteral("Не удалось записать файл ")), qPrintable(error));
        QVERIFY2(error.endsWith(QStringLiteral("chart.html: Is a directory")), qPrintable(error));
        QVERIFY(QDir().rmdir(folder + QStringLiteral("/.chart.html.tabloved-new")));
        QCOMPARE(FilesUnder(folder), files);
        for (const QString& name : files)
            QVERIFY2(ReadBytes(folder + u'/' + name) == before[name], qPrintable(name));
    }

    // Anyone who may write into a published folder may plant a link there;
    // a publish (a scheduled one too) never writes, renames over or deletes
    // through it, and the file it leads to stays as it is.
    void aLinkInTheFolderIsNeverFollowed_data() {
        QTest::addColumn<QString>("link");
        QTest::newRow("a page's temporary file") << ".index.html.tabloved-new";
        QTest::newRow("a team page's temporary file") << "teams/.3.html.tabloved-new";
        QTest::newRow("the manifest's temporary file") << ".tabloved-site.txt.tabloved-new";
        QTest::newRow("a page") << "chart.html";
        QTest::newRow("a page the manifest lists and no longer written") << "teams/20.html";
    }
    void aLinkInTheFolderIsNeverFollowed() {
        SKIP_WITHOUT_POSIX_LINKS();
        QFETCH(QString, link);
        const QString folder = TempPath(QStringLiteral("linked ") + QTest::currentDataTag());
        PublishSite(SiteFiles(Season(), {false, kChanged}), folder);
        const QString outside = TempPath(QStringLiteral("outside ") + QTest::currentDataTag());
        QVERIFY(WriteBytes(outside, "outside"));
        QFile::remove(folder + u'/' + link);
        QVERIFY(QFile::link(outside, folder + u'/' + link));
        // A team fewer and a round more: every page changes, a team's goes.
        const std::vector<SiteFile> files = SiteFiles(SeasonLeague(19, 31), {false, kChanged});
        QCOMPARE(ErrorOf([&] { PublishSite(files, folder); }), QString());
        QCOMPARE(ReadBytes(outside), QByteArray("outside"));
        for (const SiteFile& file : files) {
            const QString path = folder + u'/' + file.name;
            QVERIFY2(!QFileInfo(path).isSymLink() && ReadBytes(path) == file.bytes,
                     qPrintable(file.name));
        }
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/teams/20.html")));
        QCOMPARE(InspectSiteFolder(folder), SiteFolder::Site);
    }

    void aTeamsFolderThatIsALinkIsRefusedBeforeAnythingIsWritten() {
        SKIP_WITHOUT_POSIX_LINKS();
        const QString folder = TempPath(QStringLiteral("teams link"));
        PublishSite(SiteFiles(Season(), {false, kChanged}), folder);
        // Someone else's folder, with a file of the name the manifest lists.
        const QString other = TempPath(QStringLiteral("someone else's"));
        QVERIFY(QDir().mkpath(other));
        QVERIFY(WriteBytes(other + QStringLiteral("/20.html"), "theirs"));
        QVERIFY(WriteBytes(other + QStringLiteral("/3.html"), "theirs too"));
        const QString teams = folder + QStringLiteral("/teams");
        QVERIFY(QDir(teams).removeRecursively());
        QVERIFY(QFile::link(other, teams));
        const auto before = Contents(folder);
        const auto theirs = Contents(other);
        QCOMPARE(ErrorOf([&] {
                     PublishSite(SiteFiles(SeasonLeague(19, 31), {false, kChanged}), folder);
                 }),
                 QStringLiteral("Не удалось открыть папку %1: это ссылка, а не обычная папка")
                     .arg(Native(teams)));
        QVERIFY(Contents(folder) == before);
        QVERIFY(Contents(other) == theirs);
    }

    // A rename that fails part-way (a page that has become a folder) puts
    // back every file replaced so far and removes those that were new.
    void aFailedRenameLeavesTheWholeSiteAsItWas() {
        const QString folder = TempPath(QStringLiteral("half-way"));
        PublishSite(SiteFiles(SeasonLeague(18, 30), {false, kChanged}), folder);
        const QString matrix = folder + QStringLiteral("/matrix.html");
        QVERIFY(QFile::remove(matrix));
        QVERIFY(QDir().mkpath(matrix));
        QVERIFY(WriteBytes(matrix + QStringLiteral("/inside.txt"), "inside"));
#ifndef Q_OS_WIN
        // A page that is a link comes back as the same link.
        const QString outside = TempPath(QStringLiteral("outside the half-way site"));
        QVERIFY(WriteBytes(outside, "outside"));
        QVERIFY(QFile::remove(folder + QStringLiteral("/chart.html")));
        QVERIFY(QFile::link(outside, folder + QStringLiteral("/chart.html")));
#endif
        const auto before = Contents(folder);
        // Every page changes and two teams' pages are new.
        QCOMPARE(
            ErrorOf([&] {
                PublishSite(SiteFiles(SeasonLeague(20, 31), {false, kChanged}), folder);
            }),
            QStringLiteral("Не удалось заменить файл %1: Is a directory\rСайт лиги не изменён.")
                .arg(Native(matrix)));
        QVERIFY(Contents(folder) == before);
#ifndef Q_OS_WIN
        QCOMPARE(QFileInfo(folder + QStringLiteral("/chart.html")).symLinkTarget(), outside);
        QCOMPARE(ReadBytes(outside), QByteArray("outside"));
#endif
    }

    // The manifest is read only when it is a plain file of at most 1 MB.
    void aManifestThatIsNoPlainSmallFileIsRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a link to /dev/zero") << "/dev/zero"
                                             << "это не обычный файл";
        QTest::newRow("a link to a manifest") << "link"
                                              << "это не обычный файл";
        QTest::newRow("a folder") << "folder"
                                  << "это не обычный файл";
        QTest::newRow("a file over 1 MB") << "large"
                                          << "он больше 1 МБ";
    }
    void aManifestThatIsNoPlainSmallFileIsRefused() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        if (kind == QLatin1String("/dev/zero") || kind == QLatin1String("link"))
            SKIP_WITHOUT_POSIX_LINKS();
        const QString folder = TempPath(QStringLiteral("manifest ") + QTest::currentDataTag());
        PublishSite(SiteFiles(Season(), {false, kChanged}), folder);
        const QString manifest = folder + u'/' + kSiteManifest;
        const QByteArray listed = ReadBytes(manifest);
        QVERIFY(QFile::remove(manifest));
        if (kind == QLatin1String("/dev/zero")) {
            QVERIFY(QFile::link(kind, manifest));
        } else if (kind == QLatin1String("link")) {
            const QString elsewhere = TempPath(QStringLiteral("manifest elsewhere"));
            QVERIFY(WriteBytes(elsewhere, listed));
            QVERIFY(QFile::link(elsewhere, manifest));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(manifest));
        } else {
            QVERIFY(WriteBytes(manifest, listed + QByteArray(1024 * 1024, '\n')));
        }
        const auto before = Contents(folder);
        QCOMPARE(ErrorOf([&] {
                     PublishSite(SiteFiles(SeasonLeague(19, 31), {false, kChanged}), folder);
                 }),
                 QStringLiteral("Не удалось прочитать список файлов сайта %1: %2")
                     .arg(Native(manifest), reason));
        QVERIFY(Contents(folder) == before);
    }

    // The reason is the system's, read before anything else is asked of it.
    void aReadOnlyFolderIsRefusedForTheSystemsReason() {
        SKIP_UNLESS_PERMISSIONS_BIND();
        const QString folder = TempPath(QStringLiteral("read-only"));
        PublishSite(SiteFiles(Season(), {false, kChanged}), folder);
        const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
        const QString teams = folder + QStringLiteral("/teams");
        QVERIFY(QFile::setPermissions(folder, readOnly) && QFile::setPermissions(teams, readOnly));
        const QString error = ErrorOf([&] {
            PublishSite(SiteFiles(SeasonLeague(20, 31), {false, kChanged}), folder);
        });
        const QFileDevice::Permissions writable = readOnly | QFileDevice::WriteOwner;
        QVERIFY(QFile::setPermissions(teams, writable) && QFile::setPermissions(folder, writable));
        QCOMPARE(error, QStringLiteral("Не удалось записать файл %1: File access denied")
                            .arg(Native(folder + QStringLiteral("/index.html"))));
    }

    void aLeagueWithoutResultsOrCalendarStillMakesEveryPage() {
        League league = SeasonLeague(4, 0);
        ClearCalendar(league);
        const QString folder = TempPath(QStringLiteral("empty"));
        PublishSite(SiteFiles(league, {false, kChanged}), folder);
        QVERIFY(QString::fromUtf8(ReadBytes(folder + QStringLiteral("/chart.html")))
                    .contains(QStringLiteral("Нет сыгранных туров.")));
        QVERIFY(QString::fromUtf8(ReadBytes(folder + QStringLiteral("/calendar.html")))
                    .contains(QStringLiteral("В календаре нет матчей")));
        QVERIFY(QString::fromUtf8(ReadBytes(folder + QStringLiteral("/teams/1.html")))
                    .contains(QStringLiteral("Матчей нет.")));
    }

    void oneLeagueOfSeveralIsItsOwnSiteByteForByte() {
        const SiteOptions options{false, kChanged, true};
        const std::vector<SiteFile> own = SiteFiles(DeductedSeason(), options);
        const std::vector<SiteFile> alone = SeasonsSiteFiles({{DeductedSeason(), {}}}, options);
        QCOMPARE(alone.size(), own.size());
        for (size_t i = 0; i < own.size(); ++i) {
            QCOMPARE(alone[i].name, own[i].name);
            QVERIFY2(alone[i].bytes == own[i].bytes, qPrintable(own[i].name));
        }
    }

    // Each league in its folder, as its own site with the menu's way up to
    // the site's index and each team's pages elsewhere; the index, the
    // all-time table and their style at the top; the manifest lists them all.
    void severalLeaguesGoEachIntoAFolderOfItsOwn() {
        QStringList expected = {"alltime.html", "index.html", "style.css", "tabloved-site.txt"};
        const std::vector<SiteLeague> leagues = ThreeLeagues();
        const QString folders[] = {kTopFolder, kLowerFolder, kBeforeFolder};
        for (size_t i = 0; i < leagues.size(); ++i) {
            for (const SiteFile& file : SiteFiles(leagues[i].league, {false, kChanged})) {
                const QString name = folders[i] + u'/' + file.name;
                expected.append(name);
                QVERIFY2(WithoutLinksElsewhere(ReadBytes(seasons_ + u'/' + name)) == file.bytes,
                         qPrintable(name));
            }
        }
        expected.sort();
        QCOMPARE(FilesUnder(seasons_), expected);
        expected.removeAll(QStringLiteral("tabloved-site.txt"));
        QStringList listed = ReadSiteManifest(seasons_);
        listed.sort();
        QCOMPARE(listed, expected);
        // Every page of a league names the site's index first in its menu.
        for (const QString& name : expected) {
            if (!name.endsWith(QLatin1String(".html")) || !name.contains(u'/')) continue;
            const QString up =
                name.count(u'/') == 2 ? QStringLiteral("../../") : QStringLiteral("../");
            QVERIFY2(
                QString::fromUtf8(ReadBytes(seasons_ + u'/' + name))
                    .contains(QStringLiteral("<nav aria-label=\"Разделы сайта\"><ul>\n<li><a "
                                             "href=\"%1index.html\">Все лиги и сезоны</a></li>")
                                  .arg(up)),
                qPrintable(name));
        }
    }

    void theIndexListsTheSeasonsTheLatestFirst() {
        const QString html = QString::fromUtf8(ReadBytes(seasons_ + QStringLiteral("/index.html")));
        QStringList headings;
        for (const QRegularExpressionMatch& m :
             QRegularExpression(QStringLiteral("<h2>([^<]*)</h2>")).globalMatch(html))
            headings.append(m.captured(1));
        QCOMPARE(headings, (QStringList{"Сезон 2026/27", "Сезон 2025/26"}));
        QStringList links;
        for (const QRegularExpressionMatch& m :
             QRegularExpression(
                 QStringLiteral("<li><a href=\"([^\"]*)\">([^<]*)</a>, (\\d+) команд"))
                 .globalMatch(html))
            links.append(m.captured(1) + u' ' + m.captured(2) + u' ' + m.captured(3));
        QCOMPARE(links, (QStringList{kTopFolder + "/index.html Высшая лига 2026/27 20",
                                     kLowerFolder + "/index.html Первая лига 2026/27 12",
                                     kBeforeFolder + "/index.html Высшая лига 2025/26 20"}));
        QVERIFY(html.contains(QStringLiteral("<p class=\"where\">Текущий сезон</p>")));
    }

    // A team's page links to the same team's page in the other leagues, and
    // that one back; a team of one league alone lists none.
    void aTeamsPageLinksToItselfInTheOtherSeasons_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("links");
        QTest::newRow("Арсенал this season")
            << kTopFolder + "/teams/1.html"
            << QStringList{"../../" + kBeforeFolder + "/teams/1.html Высшая лига 2025/26"};
        QTest::newRow("Арсенал the season before")
            << kBeforeFolder + "/teams/1.html"
            << QStringList{"../../" + kTopFolder + "/teams/1.html Высшая лига 2026/27"};
        QTest::newRow("Лутон gone down")
            << kLowerFolder + "/teams/1.html"
            << QStringList{"../../" + kBeforeFolder + "/teams/12.html Высшая лига 2025/26"};
        QTest::newRow("Лутон before it went down")
            << kBeforeFolder + "/teams/12.html"
            << QStringList{"../../" + kLowerFolder + "/teams/1.html Первая лига 2026/27"};
        QTest::newRow("Ипсвич come up") << kTopFolder + "/teams/12.html" << QStringList{};
        QTest::newRow("a club of the first division alone")
            << kLowerFolder + "/teams/5.html" << QStringList{};
    }
    void aTeamsPageLinksToItselfInTheOtherSeasons() {
        QFETCH(QString, page);
        QFETCH(QStringList, links);
        const QString html = QString::fromUtf8(ReadBytes(seasons_ + u'/' + page));
        const QString list =
            QRegularExpression(QStringLiteral("<h2>В других лигах и сезонах</h2>\n<ul "
                                              "class=\"teams\">\n((?:<li>.*\n)*)</ul>"))
                .match(html)
                .captured(1);
        QStringList found;
        for (const QRegularExpressionMatch& m :
             QRegularExpression(QStringLiteral("<li><a href=\"([^\"]*)\">([^<]*)</a></li>"))
                 .globalMatch(list))
            found.append(m.captured(1) + u' ' + m.captured(2));
        QCOMPARE(found, links);
        QCOMPARE(html.contains(QStringLiteral("В других лигах и сезонах")), !links.isEmpty());
    }

    // The all-time table's rows are the leagues' whole seasons summed by
    // team name, with the seasons each team played, most points first.
    void theAllTimeTableSumsEachTeamsSeasons() {
        const QString html =
            QString::fromUtf8(ReadBytes(seasons_ + QStringLiteral("/alltime.html")));
        static const QRegularExpression row(
            QStringLiteral("<tr><td>(\\d+)</td><th scope=\"row\" class=\"name\"><a "
                           "href=\"([^\"]*)\">([^<]*)</a></th>"
                           "<td>(\\d+)</td><td>(\\d+)</td><td>(\\d+)</td><td>(\\d+)</td><td "
                           "class=\"goals\">(\\d+)&ndash;(\\d+)"
                           "</td><td>([^<]*)</td><td class=\"name\">([^<]*)</td></tr>"));
        std::map<QString, QStringList> rows;
        QStringList order;
        for (const QRegularExpressionMatch& m : row.globalMatch(html)) {
            const QString name = PlainText(m.captured(3));
            rows[name] = m.capturedTexts().mid(4);
            rows[name].prepend(m.captured(2));
            order.append(name);
        }
        // 20 clubs of last season, the two that came up, ten of the first
        // division's own.
        QCOMPARE(rows.size(), size_t(32));
        const std::vector<SiteLeague> leagues = ThreeLeagues();
        std::map<QString, std::array<int, 7>> sums;
        std::map<QString, QStringList> seasons;
        // Oldest first, as the table names the seasons.
        for (const size_t i : {size_t(2), size_t(0), size_t(1)}) {
            const League& league = leagues[i].league;
            for (int k = 1; k <= MaxTeams; ++k) {
                if (!TeamInUse(league, k)) continue;
                const TTeam& t = league.Teams[k];
                std::array<int, 7>& sum = sums[t.name];
                const std::array<int, 7> own = {t.games,   t.win,      t.dr,          t.lost,
                                                t.winball, t.lostball, TablePoints(t)};
                for (size_t c = 0; c < sum.size(); ++c) sum[c] += own[c];
                seasons[t.name].append(league.LigaName.right(7));
            }
        }
        for (const auto& [name, sum] : sums) {
            QVERIFY2(rows.count(name) == 1, qPrintable(name));
            const QStringList& cells = rows[name];
            QStringList figures;
            for (const int figure : sum) figures.append(QString::number(figure));
            QCOMPARE(cells.mid(1, 7), figures);
            QCOMPARE(cells[8], seasons[name].join(QStringLiteral(", ")));
        }
        // A team of two seasons links to its latest page.
        QCOMPARE(rows[QStringLiteral("Лутон")][0], kLowerFolder + QStringLiteral("/teams/1.html"));
        QCOMPARE(rows[QStringLiteral("Арсенал")][8], QStringLiteral("2025/26, 2026/27"));
        for (int i = 1; i < order.size(); ++i)
            QVERIFY(rows[order[i - 1]][7].toInt() >= rows[order[i]][7].toInt());
    }

    // A league's name becomes a folder of safe letters and escaped text: no
    // way up, no hidden folder, no markup of its own.
    void aHostileLeagueNameIsASafeFolderAndPlainText() {
        const QString parent = TempPath(QStringLiteral("hostile"));
        const QString folder = parent + QStringLiteral("/site");
        std::vector<SiteLeague> leagues = ThreeLeagues();
        leagues[0].league.LigaName =
            QStringLiteral("../../\"Лига\" 'А' <script>alert(1)</script> /.. 2026/27");
        leagues[1].league.LigaName = QStringLiteral("..");
        leagues[1].file = QStringLiteral("/somewhere/../.hidden.ftb");
        PublishSeasonsSite(leagues, {false, kChanged}, folder);
        QCOMPARE(QDir(parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"site"});
        QStringList tops;
        for (const QString& name : FilesUnder(folder)) {
            QVERIFY2(!name.contains(QStringLiteral("..")) && !name.contains(QStringLiteral("/.")) &&
                         !name.startsWith(u'.'),
                     qPrintable(name));
            tops.append(name.section(u'/', 0, 0));
            if (name.endsWith(QLatin1String(".html")))
                QVERIFY2(!ReadBytes(folder + u'/' + name).contains("<script"), qPrintable(name));
        }
        tops.removeDuplicates();
        QCOMPARE(tops, (QStringList{"alltime.html", "hidden", "index.html",
                                    "liga-a-script-alert-1-script-2026-27", "style.css",
                                    "tabloved-site.txt", kBeforeFolder}));
        const QString index = QString::fromUtf8(ReadBytes(folder + QStringLiteral("/index.html")));
        QVERIFY(index.contains(QStringLiteral(
            "../../&quot;Лига&quot; 'А' &lt;script&gt;alert(1)&lt;/script&gt; /.. 2026/27</a>")));
    }

    // A failed replace in one league's folder leaves every league's files
    // and the site's own as they were.
    void aFailedPublishOfSeveralLeaguesLeavesTheSiteAsItWas() {
        const QString folder = TempPath(QStringLiteral("seasons half-way"));
        PublishSeasonsSite(ThreeLeagues(), {false, kChanged}, folder);
        const QString page = folder + u'/' + kLowerFolder + QStringLiteral("/teams/3.html");
        QVERIFY(QFile::remove(page));
        QVERIFY(QDir().mkpath(page));
        QVERIFY(WriteBytes(page + QStringLiteral("/inside.txt"), "inside"));
        const auto before = Contents(folder);
        QCOMPARE(
            ErrorOf([&] {
                PublishSeasonsSite(ThreeLeagues(31), {false, kChanged}, folder);
            }),
            QStringLiteral("Не удалось заменить файл %1: Is a directory\rСайт лиги не изменён.")
                .arg(Native(page)));
        QVERIFY(Contents(folder) == before);
    }

    // A link at a league's folder is refused as a link at `teams` is,
    // before anything is written; where it leads stays as it is.
    void aLeaguesFolderThatIsALinkIsRefusedBeforeAnythingIsWritten() {
        SKIP_WITHOUT_POSIX_LINKS();
        const QString folder = TempPath(QStringLiteral("seasons linked"));
        PublishSeasonsSite(ThreeLeagues(), {false, kChanged}, folder);
        const QString other = TempPath(QStringLiteral("someone else's league"));
        QVERIFY(QDir().mkpath(other + QStringLiteral("/teams")));
        QVERIFY(WriteBytes(other + QStringLiteral("/index.html"), "theirs"));
        const QString lower = folder + u'/' + kLowerFolder;
        QVERIFY(QDir(lower).removeRecursively());
        QVERIFY(QFile::link(other, lower));
        const auto before = Contents(folder);
        const auto theirs = Contents(other);
        QCOMPARE(ErrorOf([&] {
                     PublishSeasonsSite(ThreeLeagues(31), {false, kChanged}, folder);
                 }),
                 QStringLiteral("Не удалось открыть папку %1: это ссылка, а не обычная папка")
                     .arg(Native(lower)));
        QVERIFY(Contents(folder) == before);
        QVERIFY(Contents(other) == theirs);
    }

    // A league left out of the list takes its files with it; the others',
    // and whatever else is in the folder, stay.
    void aLeagueNoLongerPublishedGoesWithItsFiles() {
        const QString folder = TempPath(QStringLiteral("seasons shrinking"));
        std::vector<SiteLeague> leagues = ThreeLeagues();
        PublishSeasonsSite(leagues, {false, kChanged}, folder);
        QVERIFY(WriteBytes(folder + u'/' + kBeforeFolder + QStringLiteral("/notes.txt"), "mine"));
        leagues.pop_back();
        PublishSeasonsSite(leagues, {false, kChanged}, folder);
        QCOMPARE(FilesUnder(folder + u'/' + kBeforeFolder), QStringList{"notes.txt"});
        QVERIFY(QFileInfo::exists(folder + u'/' + kLowerFolder + QStringLiteral("/teams/12.html")));
        // One league alone is its own site again, at the top.
        PublishSeasonsSite({leagues[0]}, {false, kChanged}, folder);
        QVERIFY(FilesUnder(folder + u'/' + kTopFolder).isEmpty());
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/teams/20.html")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/alltime.html")));
    }

private:
    // Lays out a page of the site in Chromium in a frame of the width, from a
    // page of the test's own, and gives back what `measure` (a function's
    // body, the frame's document being d) returns.
    QString LaidOut(const QString& page, int width, const QString& measure) const {
        const QString probe = TempPath(QStringLiteral("probe.html"));
        const QByteArray html =
            QStringLiteral(
                "<!DOCTYPE html><html><body style=\"margin:0\">"
                "<iframe id=\"f\" src=\"%1\" style=\"border:0;width:%2px;height:900px\">"
                "</iframe><pre id=\"out\">not laid out</pre><script>"
                "document.getElementById('f').onload = function () {"
                "  var d = this.contentDocument;"
                "  document.getElementById('out').textContent = (function () { %3 })();"
                "};</script></body></html>")
                .arg(page)
                .arg(width)
                .arg(measure)
                .toUtf8();
        if (!WriteBytes(probe, html)) return QStringLiteral("probe not written");
        const Run run =
            RunTool(QStringLiteral("chromium"),
                    ChromiumArguments(TempPath(QStringLiteral("chromium-probe")))
                        << QStringLiteral("--allow-file-access-from-files")
                        << QStringLiteral("--virtual-time-budget=5000")
                        << QStringLiteral("--dump-dom") << QStringLiteral("file://") + probe,
                    120000);
        if (run.code != 0) return run.err;
        return PlainText(QRegularExpression(QStringLiteral("<pre id=\"out\">(.*)</pre>"),
                                            QRegularExpression::DotMatchesEverythingOption)
                             .match(run.out)
                             .captured(1));
    }

    QString site_;
    QString deducted_;  // DeductedSeason's
    QString moves_;     // DeductedSeason's with the changes of place
    QString zoned_;     // ZonedSeason's
    QString seasons_;   // ThreeLeagues' site
};

QTEST_GUILESS_MAIN(TestSite)
#include "tst_site.moc"
