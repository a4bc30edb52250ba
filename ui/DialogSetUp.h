// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;

// The look and buttons every small dialog of the program shares: the size of
// its contents, a title bar with only a close button, the Ok button named for
// what it does beside «Отмена», and the box's buttons closing the dialog.
void SetUpDialog(QDialog* dialog, QDialogButtonBox* buttons, const QString& ok);
