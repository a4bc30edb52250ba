// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class RoundSheetDialog;
}

// Asks for the round whose sheet is written, starting from the one given.
class RoundSheetDialog : public QDialog {
    Q_OBJECT

public:
    explicit RoundSheetDialog(int round, QWidget* parent = nullptr);
    ~RoundSheetDialog() override;

    int round() const;

private:
    std::unique_ptr<Ui::RoundSheetDialog> ui;
};
