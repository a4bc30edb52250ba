// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/WriteBack.h"

namespace tabloved {

void StartWriteBack(QFileDevice&) {}

}  // namespace tabloved
