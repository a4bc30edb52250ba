// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <cstdio>

#include "ui/Platform.h"

// The desktop for the window benchmarks: answers every question Yes, hands out
// the next file to open, and counts (and prints) every message and error, so a
// benchmark can stop when a command it times was refused.
class BenchPlatform : public Platform {
public:
    QStringList toOpen;
    int messages = 0;

    bool message(QWidget*, const QString& text, Buttons) override {
        ++messages;
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return true;
    }
    Answer question(QWidget*, const QString& text, Answer) override {
        ++messages;
        std::fprintf(stderr, "question: %s\n", qPrintable(text));
        // Unsaved work a command would drop is let go, as the timed commands
        // did before they offered to save it: a save here has no file to go to.
        if (text.startsWith(QStringLiteral("Сохранить изменения"))) return Answer::No;
        return Answer::Yes;
    }
    Answer decide(QWidget*, const QString& text) override {
        ++messages;
        std::fprintf(stderr, "decision: %s\n", qPrintable(text));
        return Answer::Yes;
    }
    void inform(QWidget*, const QString& text) override {
        ++messages;
        std::fprintf(stderr, "information: %s\n", qPrintable(text));
    }
    void copyImage(const QImage&) override {}
    void error(QWidget*, const QString& text) override {
        ++messages;
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
    }
    QString openFileName(QWidget*, const QStringList&, int) override {
        return toOpen.isEmpty() ? QString() : toOpen.takeFirst();
    }
    QString saveFileName(QWidget*, const QStringList&, int, const QString&) override {
        return QString();
    }
    QString folderName(QWidget*, const QString&, const QString&) override { return QString(); }
    bool shellOpen(const QString&) override { return true; }
    // No benchmark prints.
    void printPreview(QWidget*, const std::function<void(QPrinter&)>&) override {}
};
