// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>

// The real programs that read the pages the tests write: Debian's
// linkchecker, tidy and chromium.

// They are Linux programs; a Windows build run under Wine has none of them
// (the Linux pass reads its pages).
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_LINUX_READERS() QSKIP("linkchecker, tidy and chromium are Linux programs")
#else
#define SKIP_WITHOUT_LINUX_READERS()
#endif

struct Run {
    int code = -1;
    QString out;
    QString err;
};

// Runs the program to its end (or kills it after `timeout` ms) and keeps
// what it printed.
inline Run RunTool(const QString& program, const QStringList& arguments, int timeout = 60000) {
    QProcess process;
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(timeout)) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("timed out");
        return run;
    }
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Chromium headless with a profile of its own, nothing fetched from the net.
inline QStringList ChromiumArguments(const QString& profile) {
    return {QStringLiteral("--headless"),
            QStringLiteral("--disable-gpu"),
            QStringLiteral("--no-sandbox"),
            QStringLiteral("--no-first-run"),
            QStringLiteral("--disable-background-networking"),
            QStringLiteral("--disable-component-update"),
            QStringLiteral("--disable-sync"),
            QStringLiteral("--hide-scrollbars"),
            QStringLiteral("--user-data-dir=") + profile};
}
