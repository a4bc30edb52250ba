// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <cerrno>

#include "files/SystemError.h"

namespace tabloved {

// Qt's file engine on Windows calls the Win32 API, which leaves its reason in
// GetLastError(), not errno; the C run time's own calls still use errno.
int SystemError() {
    switch (GetLastError()) {
        case ERROR_SUCCESS:
            return errno;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_CANNOT_MAKE:
            return EACCES;
        case ERROR_DIRECTORY:
            return ENOTDIR;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_FILENAME_EXCED_RANGE:
            return ENAMETOOLONG;
        case ERROR_TOO_MANY_OPEN_FILES:
            return EMFILE;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EBUSY;
        case ERROR_INVALID_NAME:
            return EINVAL;
        default:
            return errno != 0 ? errno : EIO;
    }
}

void ClearSystemError() {
    SetLastError(ERROR_SUCCESS);
    errno = 0;
}

}  // namespace tabloved
