// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SystemError.h"

#include <cerrno>

namespace tabloved {

// Reads and resets errno, which a later failing call may overwrite.
int SystemError() {
    return errno;
}

void ClearSystemError() {
    errno = 0;
}

}  // namespace tabloved
