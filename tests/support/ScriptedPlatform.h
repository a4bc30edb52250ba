// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QVector>

#include "ui/Platform.h"

// The desktop as the tests script it: queued answers to questions and file
// dialogs, and a record of every message, error, dialog and shell-open call.
class ScriptedPlatform : public Platform {
public:
    struct Message {
        QString text;
        Buttons buttons;
        // An information box rather than a warning.
        bool information = false;
        // The default button of a question.
        Answer preset = Answer::Yes;
    };
    struct Dialog {
        bool save;
        QStringList filters;
        int selected;
        // A folder dialog: its title and the folder it opened at.
        bool folder = false;
        QString start;
        // The name or path a save dialog offered.
        QString suggested = {};
    };

    // Answers for the next questions (true = Yes); an unscripted question is
    // answered No and recorded as a failure.
    QQueue<bool> answers;
    // Answers for the next three-way questions and decisions (Cancel: Esc);
    // an unscripted one is answered Отмена and recorded as a failure.
    QQueue<Answer> choices;
    // File names for the next dialogs; an empty name cancels.
    QQueue<QString> fileNames;
    // Whether the desktop has an application for the documents handed to it.
    bool desktopOpens = true;
    // Where a print preview's document goes: printed at once, as PDF on A4,
    // to this file. Without one the preview is recorded as unscripted.
    QString printFile;
    int previews = 0;

    QVector<Message> messages;
    QStringList errors;
    QVector<Dialog> dialogs;
    QStringList opened;
    QStringList unscripted;
    // The pictures put on the clipboard.
    QVector<QImage> copied;

    bool message(QWidget*, const QString& text, Buttons buttons) override {
        messages.append({text, buttons});
        if (buttons != Buttons::YesNo && buttons != Buttons::YesNoDefaultNo) return true;
        if (answers.isEmpty()) {
            unscripted.append(text);
            return false;
        }
        return answers.dequeue();
    }
    Answer question(QWidget*, const QString& text, Answer preset) override {
        messages.append({text, Buttons::YesNoCancel, false, preset});
        return nextChoice(text);
    }
    Answer decide(QWidget*, const QString& text) override {
        messages.append({text, Buttons::YesNo});
        return nextChoice(text);
    }
    Answer nextChoice(const QString& text) {
        if (choices.isEmpty()) {
            unscripted.append(text);
            return Answer::Cancel;
        }
        return choices.dequeue();
    }
    void inform(QWidget*, const QString& text) override {
        messages.append({text, Buttons::Ok, true});
    }
    void error(QWidget*, const QString& text) override { errors.append(text); }
    QString openFileName(QWidget*, const QStringList& filters, int selected) override {
        return nextFileName(false, filters, selected);
    }
    QString saveFileName(QWidget*, const QStringList& filters, int selected,
                         const QString& suggested) override {
        return nextFileName(true, filters, selected, suggested);
    }
    // Folder dialogs take their answers from fileNames too.
    QString folderName(QWidget*, const QString& title, const QString& start) override {
        dialogs.append({false, {title}, 0, true, start});
        if (fileNames.isEmpty()) {
            unscripted.append(QStringLiteral("folder dialog"));
            return {};
        }
        return fileNames.dequeue();
    }
    bool shellOpen(const QString& document) override {
        opened.append(document);
        return desktopOpens;
    }
    void printPreview(QWidget*, const std::function<void(QPrinter&)>& paint) override {
        ++previews;
        if (printFile.isEmpty()) {
            unscripted.append(QStringLiteral("print preview"));
            return;
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(printFile);
        paint(printer);
    }

    void copyImage(const QImage& picture) override { copied.append(picture); }

    // Texts of the messages shown so far, and forgets them.
    QStringList takeMessages() {
        QStringList texts;
        for (const Message& m : messages) texts.append(m.text);
        messages.clear();
        return texts;
    }
    void clear() {
        messages.clear();
        errors.clear();
        dialogs.clear();
        opened.clear();
        unscripted.clear();
        copied.clear();
        previews = 0;
    }

private:
    QString nextFileName(bool save, const QStringList& filters, int selected,
                         const QString& suggested = {}) {
        dialogs.append({save, filters, selected, false, {}, suggested});
        if (fileNames.isEmpty()) {
            unscripted.append(QStringLiteral("file dialog"));
            return {};
        }
        return fileNames.dequeue();
    }
};
