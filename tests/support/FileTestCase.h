// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include "support/RussianDates.h"

// The fixture of the file and report tests: Russian dates and a temporary
// folder for what a test writes. A test class derives from it and calls
// SetUpFiles() from its initTestCase.
class FileTestCase : public QObject {
protected:
    // False when the temporary folder could not be made.
    bool SetUpFiles() {
        UseRussianDates();
        return dir_.isValid();
    }
    QString TempPath(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};
