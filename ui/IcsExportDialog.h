// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class IcsExportDialog;
}

// What goes into the iCalendar file besides the fixtures: «с результатами»
// adds the results, each with its score (off when there are none).
class IcsExportDialog : public QDialog {
    Q_OBJECT

public:
    IcsExportDialog(bool hasResults, QWidget* parent = nullptr);
    ~IcsExportDialog() override;

    bool withResults() const;

private:
    std::unique_ptr<Ui::IcsExportDialog> ui;
};
