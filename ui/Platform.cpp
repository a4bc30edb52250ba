// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QUrl>

namespace {

// The box shows "\r"-joined lines on separate lines.
QString Displayed(QString text) {
    // The text is taken by value, so replacing in place leaves the caller's string as it was.
    return text.replace(u'\r', u'\n');
}

// Both file dialogs run through here. `lastFolder` is read for the start and written only after a
// file is chosen; cancelling returns an empty text and leaves it alone.
QString AskFileName(QWidget* parent, const QStringList& filters, int selected,
                    QFileDialog::AcceptMode mode, QString& lastFolder,
                    const QString& suggested = {}) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Start in the suggested file's folder, else where the user last chose a
    // file, not in the working folder.
    const QFileInfo offered(suggested);
    QString folder = lastFolder;
    // A bare name such as "отчёт.htm" is not absolute and keeps the last folder; a whole path
    // moves the start to its own folder, provided that folder still exists.
    if (!suggested.isEmpty() && offered.isAbsolute() && offered.dir().exists())
        folder = offered.absolutePath();
    // The home folder serves before any file has been chosen, and when the remembered folder is
    // gone.
    dialog.setDirectory(folder.isEmpty() || !QFileInfo(folder).isDir() ? QDir::homePath() : folder);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // `selected` counts from 1: with three filters, 3 picks filters[2]. A number outside the list,
    // such as 0, leaves the dialog's own choice.
    if (selected >= 1 && selected <= filters.size()) dialog.selectNameFilter(filters[selected - 1]);
    // After the filter: choosing a filter may change the name in the field.
    if (!suggested.isEmpty()) dialog.selectFile(offered.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    lastFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

}  // namespace

// The three-button case goes to question(), where No and Cancel both come back as false here; a
// caller that must tell them apart calls question() itself.
bool QtPlatform::message(QWidget* parent, const QString& text, Buttons buttons) {
    if (buttons == Buttons::YesNoCancel) return question(parent, text, Answer::Yes) == Answer::Yes;
    // Buttons::Yes needs no branch of its own: it is what remains when none of the tests below
    // applies.
    QMessageBox::StandardButtons offered = QMessageBox::Yes;
    const bool noFirst = buttons == Buttons::YesNoDefaultNo;
    if (buttons == Buttons::YesNo || noFirst) offered = QMessageBox::Yes | QMessageBox::No;
    if (buttons == Buttons::Ok) offered = QMessageBox::Ok;
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), Displayed(text),
                    offered, parent);
    if (noFirst) box.setDefaultButton(QMessageBox::No);
    const int answer = box.exec();
    // In a box with a single button, Esc and the title bar's close count as that button, so a Yes
    // or Ok box returns true however it is left.
    return answer == QMessageBox::Yes || answer == QMessageBox::Ok;
}

Platform::Answer QtPlatform::question(QWidget* parent, const QString& text, Answer preset) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), Displayed(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setDefaultButton(preset == Answer::Yes  ? QMessageBox::Yes
                         : preset == Answer::No ? QMessageBox::No
                                                : QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    if (answer == QMessageBox::Yes) return Answer::Yes;
    // Whatever is neither Yes nor No counts as Cancel, so leaving the box never passes for a
    // decision.
    return answer == QMessageBox::No ? Answer::No : Answer::Cancel;
}

Platform::Answer QtPlatform::decide(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), Displayed(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Yes);
    // Esc and the title bar's close press the escape button; a box of Да and
    // Нет would make that Нет. A hidden Отмена takes them instead.
    box.setEscapeButton(QMessageBox::Cancel);
    // Hidden rather than left out: the escape button has to be one the box holds.
    box.button(QMessageBox::Cancel)->hide();
    const int answer = box.exec();
    if (answer == QMessageBox::Yes) return Answer::Yes;
    return answer == QMessageBox::No ? Answer::No : Answer::Cancel;
}

void QtPlatform::inform(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(),
                    Displayed(text), QMessageBox::Ok, parent);
    box.exec();
}

void QtPlatform::error(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), Displayed(text),
                    QMessageBox::Ok, parent);
    box.exec();
}

QString QtPlatform::openFileName(QWidget* parent, const QStringList& filters, int selected) {
    return AskFileName(parent, filters, selected, QFileDialog::AcceptOpen, lastFolder_);
}

// The folder memory is shared with openFileName(): after a file is opened in one folder, a save
// with a bare name starts in that folder.
QString QtPlatform::saveFileName(QWidget* parent, const QStringList& filters, int selected,
                                 const QString& suggested) {
    return AskFileName(parent, filters, selected, QFileDialog::AcceptSave, lastFolder_, suggested);
}

// An empty `start` falls back on the folder of the last file chosen. The folder picked here is not
// remembered in lastFolder_.
QString QtPlatform::folderName(QWidget* parent, const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, title, start.isEmpty() ? lastFolder_ : start);
}

// The colon alone does not decide, so a file whose name may hold one must come as an absolute
// path; a relative name with a colon would be read as an address.
bool QtPlatform::shellOpen(const QString& document) {
    // An address has a scheme; a file's path is absolute, and on Windows its
    // drive letter's colon is no scheme ("C:/Лиги/отчёт.htm").
    const QUrl url = document.contains(u':') && !QDir::isAbsolutePath(document)
                         ? QUrl(document)
                         : QUrl::fromLocalFile(document);
    return QDesktopServices::openUrl(url);
}

// `paint` is captured by reference, which holds because exec() returns only when the preview is
// closed. The printer is declared before the preview, so it outlives the dialog that uses it.
void QtPlatform::printPreview(QWidget* parent, const std::function<void(QPrinter&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* target) { paint(*target); });
    // The preview asks for its pages while it runs, so the connection has to be made before this.
    preview.exec();
}

void QtPlatform::copyImage(const QImage& picture) {
    QGuiApplication::clipboard()->setImage(picture);
}
