// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/WriteBack.h"

namespace tabloved {

int WriteHelperThreads() {
    // More threads than cores: the pieces mostly wait on the disk.
    return 8;
}

}  // namespace tabloved
