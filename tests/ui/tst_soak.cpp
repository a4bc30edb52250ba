// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random walk through the main window: long sequences of commands
// with ordinary and hostile input, the scripted questions answered at random,
// and after every command the rules the league and the window keep, checked
// from outside. A fixed seed runs in CI; TABLOVED_SOAK_SEED and
// TABLOVED_SOAK_STEPS pick another seed and length for long runs by hand.

#include <QTemporaryDir>

#include "soak/SoakCommands.h"
#include "support/TestMain.h"

using namespace tabloved;

using soak::Soak;

namespace {

quint32 SeedFromEnvironment(quint32 fallback) {
    bool ok = false;
    const uint seed = qEnvironmentVariable("TABLOVED_SOAK_SEED").toUInt(&ok);
    return ok ? seed : fallback;
}

int StepsFromEnvironment(int fallback) {
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("TABLOVED_SOAK_STEPS", &ok);
    return ok && steps > 0 ? steps : fallback;
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void randomCommandsKeepLeagueAndWindowInStep_data() {
        QTest::addColumn<quint32>("seed");
        if (qEnvironmentVariableIsSet("TABLOVED_SOAK_SEED")) {
            QTest::newRow("chosen seed") << SeedFromEnvironment(1);
            return;
        }
        for (quint32 seed : {20240607u, 7u, 1234567u}) QTest::addRow("seed %u", seed) << seed;
    }
    void randomCommandsKeepLeagueAndWindowInStep() {
        QFETCH(quint32, seed);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Soak soak(seed, dir.path());
        const QString failure = soak.Run(StepsFromEnvironment(3000));
        if (qEnvironmentVariableIsSet("TABLOVED_SOAK_STEPS")) qInfo().noquote() << soak.Figures();
        // The whole account goes to the log: a test message is cut short.
        if (!failure.isEmpty()) qWarning().noquote() << failure;
        QVERIFY2(failure.isEmpty(), qPrintable(failure.section(u'\n', 0, 0)));
    }
};

TABLOVED_GUI_TEST_MAIN(SoakTest)
#include "tst_soak.moc"
