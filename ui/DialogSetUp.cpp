// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogSetUp.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>

void SetUpDialog(QDialog* dialog, QDialogButtonBox* buttons, const QString& ok) {
    // The dialog keeps the size of its contents, but not narrower than designed:
    // a fixed size ignores the form's minimum width, and a window manager cuts
    // the title of a narrower dialog. A spacer as wide as the design keeps it
    // (the layout owns it).
    QLayout* layout = dialog->layout();
    const QMargins margins = layout->contentsMargins();
    const int designed = dialog->minimumWidth() - margins.left() - margins.right();
    if (designed > 0)
        layout->addItem(new QSpacerItem(designed, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    buttons->button(QDialogButtonBox::Ok)->setText(ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}
