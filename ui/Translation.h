// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Loads Qt's own Russian translation, so standard buttons and dialogs read
// "Да", "Нет", "OK". Returns false when the translation is not installed.
bool InstallRussianTranslation(QCoreApplication& app);
