// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the table and of a round, read back by Debian's tesseract.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "files/TablePicture.h"
#include "league/LeagueError.h"
#include "league/LeagueViews.h"
#include "league/Standings.h"
#include "league/Zones.h"
#include "support/SeasonLeague.h"

using namespace tabloved;

namespace {

constexpr double kToday = 46300;  // 05.10.2026

// Debian's tesseract reads the pictures on Linux; a Windows build run under
// Wine has none (the Linux pass reads its pictures).
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_TESSERACT() QSKIP("tesseract is a Linux program here")
#else
#define SKIP_WITHOUT_TESSERACT()
#endif

// OCR's usual confusions aside: case, ё and white space.
QString Normal(QString text) {
    text = text.toLower();
    text.replace(u'ё', u'е');
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// The picture's text lines as tesseract reads them (Russian, digits and
// Latin marks by the English model), one text a line.
QStringList ReadBack(const QImage& picture) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    WritePicture(picture, path);
    QProcess tesseract;
    tesseract.start(QStringLiteral("tesseract"),
                    {path, QStringLiteral("stdout"), QStringLiteral("-l"),
                     QStringLiteral("rus+eng"), QStringLiteral("--psm"), QStringLiteral("6")});
    if (!tesseract.waitForFinished(120000) || tesseract.exitCode() != 0) {
        qWarning() << tesseract.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(tesseract.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The pictures of the README (docs/) when TABLOVED_PICTURES names a folder.
void KeepForReadme(const QImage& picture, const char* name) {
    const QString folder = qEnvironmentVariable("TABLOVED_PICTURES");
    if (!folder.isEmpty()) WritePicture(picture, folder + u'/' + QString::fromLatin1(name));
}

// The line read that holds `name`; empty when none does.
QString LineWith(const QStringList& lines, const QString& name) {
    for (const QString& line : lines)
        if (Normal(line).contains(Normal(name))) return line;
    return {};
}

// Whether the line read shows the team's goals («37:28») and then its
// points, OCR having perhaps lost the colon.
bool ShowsGoalsAndPoints(const QString& line, const TTeam& team) {
    const QString goals = NumberText(team.winball);
    const QString against = NumberText(team.lostball);
    const QString points = PointsText(team);
    const QString read = Normal(line);
    return read.contains(goals + u':' + against + points) ||
           read.contains(goals + against + points);
}

}  // namespace

class TestPicture : public QObject {
    Q_OBJECT

private slots:
    void tablePictureShowsEveryTeamAndItsPointsToOcr() {
        SKIP_WITHOUT_TESSERACT();
        League league = SeasonLeague(20, 23);
        league.Rules.zones = {{1, 1, ZoneKind::Champion, {}},
                              {2, 3, ZoneKind::Promotion, {}},
                              {18, 20, ZoneKind::Relegation, QStringLiteral("Выбывание")}};
        const QImage picture = TablePicture(league, kToday);
        QCOMPARE(picture.width(), PictureWidth);
        KeepForReadme(picture, "picture-table.png");
        const QStringList lines = ReadBack(picture);
        QVERIFY2(!lines.isEmpty(), "tesseract read nothing");
        QVERIFY2(!LineWith(lines, league.LigaName.left(10)).isEmpty(),
                 qPrintable(lines.join('\n')));
        for (const int team : TeamsByPlace(league)) {
            const TTeam& row = league.Teams[team];
            const QString line = LineWith(lines, row.name);
            QVERIFY2(!line.isEmpty(), qPrintable(row.name + " not in:\n" + lines.join('\n')));
            QVERIFY2(ShowsGoalsAndPoints(line, row), qPrintable(line + " / " + PointsText(row)));
        }
        // The zones' legend under the table, each with its places.
        for (const QString& zone :
             {QStringLiteral("Чемпион — место 1"), QStringLiteral("Повышение — места 2–3"),
              QStringLiteral("Выбывание — места 18–20")})
            QVERIFY2(!LineWith(lines, zone.left(zone.indexOf(u' '))).isEmpty(),
                     qPrintable(zone + " not in:\n" + lines.join('\n')));
    }

    // A zone's stripe is its colour at the left of its rows; a table
    // without zones has none and no legend.
    void zonesAreDrawnAsStripesAndALegend() {
        League league = SeasonLeague(20, 23);
        const QImage plain = TablePicture(league, kToday);
        league.Rules.zones = {{1, 1, ZoneKind::Champion, {}}};
        const QImage zoned = TablePicture(league, kToday);
        QVERIFY(zoned.height() > plain.height());
        const QColor champion(ZoneColour(ZoneKind::Champion));
        // The rows of the colour in the column inside the stripe.
        const auto striped = [&champion](const QImage& picture) {
            const int x = 40 + 3;  // the margin, then inside the stripe
            int rows = 0;
            for (int y = 0; y < picture.height(); ++y) {
                const QColor c = picture.pixelColor(x, y);
                rows += std::abs(c.red() - champion.red()) < 12 &&
                        std::abs(c.green() - champion.green()) < 12 &&
                        std::abs(c.blue() - champion.blue()) < 12;
            }
            return rows;
        };
        QCOMPARE(striped(plain), 0);
        QVERIFY2(striped(zoned) >= 60, qPrintable(QString::number(striped(zoned))));
    }

    void roundPictureShowsTheLastRoundUnderTheFilterToOcr() {
        SKIP_WITHOUT_TESSERACT();
        League league = SeasonLeague(20, 23);
        // The table shows rounds up to 17: the picture is of round 17.
        league.FilterMode = FilterBy::Round;
        league.MaxTur = 17;
        ComputeStandings(league);
        QCOMPARE(LastCountedRound(league), 17);
        const std::vector<TMatch> results = CountedRoundResults(league, 17);
        QCOMPARE(results.size(), size_t{10});
        const QImage picture = RoundPicture(league, kToday);
        QCOMPARE(picture.width(), PictureWidth);
        KeepForReadme(picture, "picture-round.png");
        const QStringList lines = ReadBack(picture);
        QVERIFY2(!LineWith(lines, QStringLiteral("17 тур")).isEmpty(),
                 qPrintable(lines.join('\n')));
        for (const TMatch& match : results) {
            const QString home = league.Teams[match.dom].name;
            const QString away = league.Teams[match.gos].name;
            const QString line = LineWith(lines, home);
            QVERIFY2(!line.isEmpty(), qPrintable(home + " not in:\n" + lines.join('\n')));
            QVERIFY2(Normal(line).contains(Normal(away)), qPrintable(line));
            QVERIFY2(Normal(line).contains(Normal(ScoreOrMark(match))), qPrintable(line));
        }
    }

    void lastCountedRoundFollowsTheFilter_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("maxTur");
        QTest::addColumn<double>("date");
        QTest::addColumn<int>("round");
        // Round k is played on 05.08.2026 + 7 (k - 1), some matches at 15:00.
        QTest::newRow("every round") << int(FilterBy::Round) << 99 << 0.0 << 10;
        QTest::newRow("up to round 5") << int(FilterBy::Round) << 5 << 0.0 << 5;
        QTest::newRow("before round 4's day") << int(FilterBy::Date) << 99 << 46239.0 + 21 << 3;
        QTest::newRow("before the first day") << int(FilterBy::Date) << 99 << 46239.0 << 0;
    }
    void lastCountedRoundFollowsTheFilter() {
        QFETCH(int, mode);
        QFETCH(int, maxTur);
        QFETCH(double, date);
        QFETCH(int, round);
        League league = SeasonLeague(6, 10);
        league.FilterMode = static_cast<FilterBy>(mode);
        league.MaxTur = static_cast<uint8_t>(maxTur);
        league.FilterDate = date;
        QCOMPARE(LastCountedRound(league), round);
    }

    void theSameLeagueGivesTheSameBytes() {
        const League league = SeasonLeague(20, 23);
        QCOMPARE(PngBytes(TablePicture(league, kToday)), PngBytes(TablePicture(league, kToday)));
        QCOMPARE(PngBytes(RoundPicture(league, kToday)), PngBytes(RoundPicture(league, kToday)));
        QVERIFY(PngBytes(TablePicture(league, kToday)).startsWith("\x89PNG"));
    }

    void aPictureInAFolderThatIsMissingIsRefused() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("нет/таблица.png"));
        QVERIFY_THROWS_EXCEPTION(LeagueError,
                                 WritePicture(TablePicture(SeasonLeague(4, 2), kToday), path));
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
