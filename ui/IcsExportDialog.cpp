#include "ui/IcsExportDialog.h"

#include <QLayout>
#include <QPushButton>

#include "ui_IcsExportDialog.h"

IcsExportDialog::IcsExportDialog(bool hasResults, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::IcsExportDialog>()) {
    ui->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    ui->icsButtons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Сохранить…"));
    ui->icsButtons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    ui->icsWithResults->setEnabled(hasResults);
    connect(ui->icsButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->icsButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Out of line: Ui::IcsExportDialog is complete only here.
IcsExportDialog::~IcsExportDialog() = default;

bool IcsExportDialog::withResults() const {
    return ui->icsWithResults->isEnabled() && ui->icsWithResults->isChecked();
}
