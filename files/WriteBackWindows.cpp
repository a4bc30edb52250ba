// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/WriteBack.h"

namespace tabloved {

int WriteHelperThreads() {
    return 0;
}

}  // namespace tabloved
