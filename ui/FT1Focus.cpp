// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's focus cycle: each input group's controls in tab order,
// its button moved in that order as a control is entered, as the design's
// OnEnter handlers did. TForm1::eventFilter calls the handlers on focus in.

#include <QList>
#include <algorithm>
#include <utility>

#include "ui/FT1.h"
#include "ui_FT1.h"

void TForm1::SetupFocusCycle() {
    tabOrders_[ui->GroupBox1] = {ui->inf_name,    ui->Inf_city,     ui->inf_country,
                                 ui->inf_win,     ui->inf_dr,       ui->inf_lost,
                                 ui->inf_WinBall, ui->inf_Lostball, ui->BitBtn2};
    // The walkover mark after the goals: a round entered by keyboard records
    // «+:−» too.
    tabOrders_[ui->GroupBox3] = {ui->date_match, ui->tur_match, ui->box_dom,    ui->box_gos,
                                 ui->ball_dom,   ui->ball_gos,  ui->TechResult, ui->BitBtn3};
    tabOrders_[ui->GroupBox5] = {ui->date_kal, ui->tur_kal, ui->kal_dom, ui->kal_gos, ui->BitBtn4};
    for (const QList<QWidget*>& order : std::as_const(tabOrders_))
        for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);

    focusHandlers_ = {
        {ui->inf_name, &TForm1::inf_nameEnter}, {ui->inf_Lostball, &TForm1::inf_LostballEnter},
        {ui->BitBtn2, &TForm1::BitBtn2Enter},   {ui->date_match, &TForm1::date_matchEnter},
        {ui->ball_gos, &TForm1::ball_gosEnter}, {ui->TechResult, &TForm1::TechResultEnter},
        {ui->BitBtn3, &TForm1::BitBtn3Enter},   {ui->date_kal, &TForm1::date_kalEnter},
        {ui->kal_gos, &TForm1::kal_gosEnter},   {ui->BitBtn4, &TForm1::BitBtn4Enter},
    };
}

void TForm1::SetTabPosition(QWidget* button, int position) {
    QList<QWidget*>& order = tabOrders_[button->parentWidget()];
    order.removeOne(button);
    order.insert(std::clamp<qsizetype>(position, 0, order.size()), button);
    for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

void TForm1::inf_nameEnter() {
    SetTabPosition(ui->BitBtn2, 8);
}
void TForm1::inf_LostballEnter() {
    SetTabPosition(ui->BitBtn2, 8);
}
void TForm1::BitBtn2Enter() {
    SetTabPosition(ui->BitBtn2, -1);
}
void TForm1::date_matchEnter() {
    SetTabPosition(ui->BitBtn3, 7);
}
void TForm1::ball_gosEnter() {
    SetTabPosition(ui->BitBtn3, 7);
}
void TForm1::TechResultEnter() {
    SetTabPosition(ui->BitBtn3, 7);
}
void TForm1::BitBtn3Enter() {
    SetTabPosition(ui->BitBtn3, -1);
}
void TForm1::date_kalEnter() {
    SetTabPosition(ui->BitBtn4, 4);
}
void TForm1::kal_gosEnter() {
    SetTabPosition(ui->BitBtn4, 4);
}
void TForm1::BitBtn4Enter() {
    SetTabPosition(ui->BitBtn4, -1);
}
