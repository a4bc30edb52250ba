// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QImage;
class QPrinter;
class QWidget;

// The program's seam to the desktop: message boxes, file dialogs and opening
// a document with its default application. The windows receive one; tests
// hand them a scripted one.
class Platform {
public:
    // YesNoCancel: the buttons of question(). YesNoDefaultNo: Yes and No with
    // No the default, for a question whose Yes replaces files not the program's.
    enum class Buttons { Yes, YesNo, Ok, YesNoCancel, YesNoDefaultNo };
    enum class Answer { Yes, No, Cancel };

    virtual ~Platform() = default;

    // A modal warning box. Lines are joined by a carriage return ("\r").
    // Returns true when the user answered Yes (or OK).
    virtual bool message(QWidget* parent, const QString& text, Buttons buttons) = 0;
    // A warning box with Да, Нет and Отмена (also Esc); `preset` is the
    // default button, which Enter presses.
    virtual Answer question(QWidget* parent, const QString& text, Answer preset) = 0;
    // A warning box with Да (the default) and Нет, for a choice that must not
    // be made by leaving the box: Esc or closing it answers Cancel.
    virtual Answer decide(QWidget* parent, const QString& text) = 0;
    // A modal information box with one OK button, lines joined as above.
    virtual void inform(QWidget* parent, const QString& text) = 0;
    // The default error box: error icon, one OK button.
    virtual void error(QWidget* parent, const QString& text) = 0;
    // The chosen file name, or an empty text when cancelled. `filters` are the
    // dialog's entries ("Футбальная таблица(*.ftb)", ...), `selected` the
    // preselected one, numbered from 1. The save dialog does not ask about
    // replacing a file: the command asks about the name it actually writes.
    // It offers `suggested`: a name, started in the folder last used, or a
    // whole path, started in its folder (the folder last used when that is gone).
    virtual QString openFileName(QWidget* parent, const QStringList& filters, int selected) = 0;
    virtual QString saveFileName(QWidget* parent, const QStringList& filters, int selected,
                                 const QString& suggested) = 0;
    // A folder chosen in the folder dialog, which opens at `start`; empty when
    // cancelled.
    virtual QString folderName(QWidget* parent, const QString& title, const QString& start) = 0;
    // Opens a document or an address with the desktop's default application;
    // false when the desktop has nothing to open it with.
    virtual bool shellOpen(const QString& document) = 0;
    // The print preview of a document on A4 paper: `paint` draws it on the
    // printer (again whenever the user changes the page set-up); printing,
    // or saving as PDF, is the user's choice there.
    virtual void printPreview(QWidget* parent, const std::function<void(QPrinter&)>& paint) = 0;
    // Puts a picture on the desktop's clipboard, to be pasted into a chat or a post.
    virtual void copyImage(const QImage& picture) = 0;
};

// The real desktop.
class QtPlatform : public Platform {
public:
    bool message(QWidget* parent, const QString& text, Buttons buttons) override;
    Answer question(QWidget* parent, const QString& text, Answer preset) override;
    Answer decide(QWidget* parent, const QString& text) override;
    void inform(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
    QString openFileName(QWidget* parent, const QStringList& filters, int selected) override;
    QString saveFileName(QWidget* parent, const QStringList& filters, int selected,
                         const QString& suggested) override;
    QString folderName(QWidget* parent, const QString& title, const QString& start) override;
    bool shellOpen(const QString& document) override;
    void printPreview(QWidget* parent, const std::function<void(QPrinter&)>& paint) override;
    void copyImage(const QImage& picture) override;

private:
    // The folder of the last file chosen in any file dialog.
    QString lastFolder_;
};
