// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FTAbout.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "ui/BuildSettings.h"
#include "ui/Platform.h"
#include "ui_FTAbout.h"

namespace {

const QColor kDarkGreen(0, 128, 0);
const QColor kPurple(128, 0, 128);
const QColor kRed(255, 0, 0);

// Clicks open these constants rather than the labels' texts, which FitValue may have cut short.
const QString kSite = QStringLiteral(TABLOVED_SITE);
const QString kSupportEmail = QStringLiteral(TABLOVED_SUPPORT_EMAIL);
const QString kDeveloper = QStringLiteral(TABLOVED_DEVELOPER);

// A value set by the build may be longer than its label: the label takes the
// room from its caption's text to the window's edge, a smaller font if need
// be, and as a last resort shows the value cut with «…», whole in its tooltip.
void FitValue(const QLabel* caption, QLabel* value, int windowWidth) {
    // Sizes of 6 and 3 here are pixels; 6.5 is in points, the size at which shrinking stops.
    constexpr int kGap = 6;
    constexpr double kSmallest = 6.5;
    const QWidget* panel = value->parentWidget();
    const int captionEnd = caption->x() + caption->fontMetrics().horizontalAdvance(caption->text());
    QRect room = value->geometry();
    // The left edge moves only outwards: with a caption ending at 70, a label at 90 starts at 76,
    // while one at 72 stays put.
    room.setLeft(std::min(room.left(), captionEnd + kGap));
    // The panel may reach past the window, so the nearer edge counts, in the panel's coordinates:
    // a panel 300 wide at x 8 in a window of 280 gives 272 - 3 = 269.
    room.setRight(std::min(panel->width(), windowWidth - panel->x()) - 3);
    value->setGeometry(room);
    const QString text = value->text();
    QFont font = value->font();
    // Half a point at a time, so 8 tries 7.5, 7 and 6.5. A font sized in pixels reports -1 points
    // and skips the loop, going straight to the cut below.
    while (QFontMetrics(font).horizontalAdvance(text) > room.width() &&
           font.pointSizeF() > kSmallest)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    value->setFont(font);
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) <= room.width()) return;
    value->setToolTip(text);
    value->setText(metrics.elidedText(text, Qt::ElideRight, room.width()));
}

}  // namespace

TForm2::TForm2(Platform& platform, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::Form2>()), platform_(platform) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The size comes before the FitValue calls, which measure against width().
    setFixedSize(280, 311);
    move(309, 115);

    ui->Label5->setText(QStringLiteral("\"Табловед\""));
    ui->Label7->setText(QStringLiteral(TABLOVED_VERSION));
    ui->Label9->setText(kDeveloper);
    ui->Label15->setText(kSite);
    ui->Label17->setText(kSupportEmail);
    // FitValue reads the text from the label, so each value must be set before this.
    FitValue(ui->Label8, ui->Label9, width());
    FitValue(ui->Label14, ui->Label15, width());
    FitValue(ui->Label16, ui->Label17, width());
    for (QWidget* label : {ui->Label1, ui->Label2, ui->Label3}) {
        // Without the fill a label does not paint the Window colour that SetLabelBackground sets.
        label->setAutoFillBackground(true);
        SetLabelBackground(label, kDarkGreen);
    }
    // These widgets get their clicks and hover through eventFilter; one left out of this list
    // would not react at all.
    for (QWidget* watched :
         {static_cast<QWidget*>(ui->Label1), static_cast<QWidget*>(ui->Label2),
          static_cast<QWidget*>(ui->Label3), static_cast<QWidget*>(ui->Image1),
          static_cast<QWidget*>(ui->Label15), static_cast<QWidget*>(ui->Label17)})
        watched->installEventFilter(this);
    // The window has no cancel button: Esc must not close it.
    installEventFilter(this);
}

// Out of line: Ui::Form2 is complete only here.
TForm2::~TForm2() = default;

// The other panel goes first, so that the two are never shown together.
void TForm2::ShowProgramPanel() {
    ui->Panel2->hide();
    ui->Panel1->show();
}

void TForm2::ShowFeedbackPanel() {
    ui->Panel1->hide();
    ui->Panel2->show();
}

void TForm2::Label1Click() {
    ShowProgramPanel();
}

void TForm2::Label2Click() {
    ShowFeedbackPanel();
}

void TForm2::Label3Click() {
    close();
}

void TForm2::Image1Click() {
    platform_.shellOpen(kSite);
}

void TForm2::Label15Click() {
    Image1Click();
}

void TForm2::Label17Click() {
    platform_.shellOpen(QStringLiteral("mailto:") + kSupportEmail);
}

void TForm2::SetLabelBackground(QWidget* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    label->setPalette(palette);
}

// The window's own events are settled first: true swallows the Esc press before QDialog can reject
// on it, and false lets everything else through. Events of the watched widgets go on to the
// switch.
bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this)
        return event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    // Red marks the label that closes the window, purple the two that change panels.
    const auto hoverColour = [this](QObject* label) {
        return label == ui->Label3 ? kRed : kPurple;
    };
    const bool isBottomLabel =
        watched == ui->Label1 || watched == ui->Label2 || watched == ui->Label3;
    switch (event->type()) {
        case QEvent::Enter:
            if (isBottomLabel)
                SetLabelBackground(static_cast<QWidget*>(watched), hoverColour(watched));
            break;
        case QEvent::Leave:
            if (isBottomLabel) SetLabelBackground(static_cast<QWidget*>(watched), kDarkGreen);
            break;
        // A left release runs the handler of the one widget it matches and is consumed, so the
        // widget itself never receives it. Other buttons go on to the base filter.
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
            if (watched == ui->Label1) Label1Click();
            if (watched == ui->Label2) Label2Click();
            if (watched == ui->Label3) Label3Click();
            if (watched == ui->Image1) Image1Click();
            if (watched == ui->Label15) Label15Click();
            if (watched == ui->Label17) Label17Click();
            return true;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}
