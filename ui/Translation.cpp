// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

// Picks one folder, loads the qtbase_ru catalogue from it and installs it on the application; a
// failed load or install gives false.
bool InstallRussianTranslation(QCoreApplication& app) {
    // The Windows build carries Qt's translation inside; elsewhere it is Qt's own.
    const QString embedded = QStringLiteral(":/translations");
    const QString folder = QFile::exists(embedded + QStringLiteral("/qtbase_ru.qm"))
                               ? embedded
                               : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The application owns the translator as its parent, since installTranslator keeps only a
    // pointer and the object must outlive this call.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ru"), folder)) {
        // Not installed yet, so it can be deleted at once.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
