// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitTablovedResources() {
    Q_INIT_RESOURCE(resources);
}

void InitResources() {
    InitTablovedResources();
}
