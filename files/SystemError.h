// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cerrno>

namespace tabloved {

// The reason the system gave for the last failed file call, as an errno code
// (0 when it gave none). POSIX leaves it in errno; Windows in GetLastError(),
// whose codes SystemErrorWindows.cpp maps onto errno's, so a missing file is
// "File not found" on both.
int SystemError();
// Forgets the last reason, before a call whose failure is to be explained.
void ClearSystemError();

// The reason a call on a name failed, `code`, told by what the name holds:
// a folder in the way is EISDIR, "Is a directory", whatever the system
// called it (Windows refuses a folder as access denied, a new file's name
// held by a folder is EEXIST, Qt refuses a folder with no reason at all).
// The one place of that rule.
constexpr int FolderOrReason(bool folder, int code) {
    return folder && code != 0 ? EISDIR : code;
}

}  // namespace tabloved
