// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabloved {

// The reason the system gave for the last failed file call, as an errno code
// (0 when it gave none). POSIX leaves it in errno; Windows in GetLastError(),
// whose codes SystemErrorWindows.cpp maps onto errno's, so a missing file is
// "File not found" on both.
int SystemError();
// Forgets the last reason, before a call whose failure is to be explained.
void ClearSystemError();

}  // namespace tabloved
