// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class Form2;
}
class Platform;

// The About window: the program's information or the ways to reach its
// makers, a picture on top and three link-like labels at the bottom.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    TForm2(Platform& platform, QWidget* parent = nullptr);
    ~TForm2() override;

    // The panel shown: chosen by the menu before showing the window, and by
    // the labels at the bottom.
    void ShowProgramPanel();
    void ShowFeedbackPanel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Label1Click();
    void Label2Click();
    void Label3Click();
    void Image1Click();
    void Label15Click();
    void Label17Click();
    void SetLabelBackground(QWidget* label, const QColor& colour);

    std::unique_ptr<Ui::Form2> ui;
    Platform& platform_;
};
