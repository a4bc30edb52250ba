#include "ui/RoundSheetDialog.h"

#include <QLayout>
#include <QPushButton>

#include "ui_RoundSheetDialog.h"

RoundSheetDialog::RoundSheetDialog(int round, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::RoundSheetDialog>()) {
    ui->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    ui->rsButtons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Записать"));
    ui->rsButtons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    ui->rsRound->setValue(round);
    ui->rsRound->selectAll();
    connect(ui->rsButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->rsButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

RoundSheetDialog::~RoundSheetDialog() = default;

int RoundSheetDialog::round() const {
    return ui->rsRound->value();
}
