// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps what is the user's and not a league file's: the
// recent files where the system keeps a program's settings (the registry on
// Windows), the recovery files in the user's local application data.

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include "files/InPlaceSave.h"
#include "files/RecentFiles.h"
#include "files/Recovery.h"

using namespace tabloved;

class TestDesktopPlaces : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // As the program names itself (SetUpApplication).
        QCoreApplication::setApplicationName(QStringLiteral("tabloved"));
#ifndef Q_OS_WIN
        // The user's own settings stay untouched (~/.qttest instead); Wine's
        // registry is the build's own.
        QStandardPaths::setTestModeEnabled(true);
#endif
    }

    void theSettingsAreWhereTheSystemKeepsAProgramsSettings() {
        const std::unique_ptr<QSettings> settings = ProgramSettings();
        QCOMPARE(settings->format(), QSettings::NativeFormat);
        QCOMPARE(settings->scope(), QSettings::UserScope);
#ifdef Q_OS_WIN
        QCOMPARE(settings->fileName(),
                 QStringLiteral("\\HKEY_CURRENT_USER\\Software\\tabloved\\tabloved"));
#else
        QCOMPARE(settings->fileName(),
                 QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                     QStringLiteral("/tabloved/tabloved.conf"));
#endif
    }

    void theSettingsKeepTheRecentFilesFromOneRunToTheNext() {
        const QList<RecentFile> list{{QStringLiteral("C:/Лиги/весна.ftb"), QString()}};
        const QList<RecentFile> before = ReadRecentFiles(*ProgramSettings());
        WriteRecentFiles(*ProgramSettings(), list);
        QCOMPARE(ReadRecentFiles(*ProgramSettings()), list);
        WriteRecentFiles(*ProgramSettings(), before);
    }

    void recoveryFilesLieInTheUsersLocalApplicationData() {
#ifdef Q_OS_WIN
        const QString local = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
        QVERIFY(!local.isEmpty());
#else
        const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
        QCOMPARE(RecoveryRoot(), local + QStringLiteral("/tabloved/recovery"));
        QCOMPARE(PreviousContentRoot(), local + QStringLiteral("/tabloved/previous"));
    }
};

QTEST_GUILESS_MAIN(TestDesktopPlaces)
#include "tst_desktopplaces.moc"
