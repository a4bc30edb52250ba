// SPDX-License-Identifier: GPL-3.0-or-later
#include <io.h>
#include <windows.h>

#include <QFileDevice>
#include <QString>

#include "files/WriteBack.h"

namespace tabloved {

bool SyncToDisk(QFileDevice& file) {
    // Qt's file handle is a C run-time descriptor over the Win32 handle.
    const int fd = file.handle();
    if (fd < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle) != 0;
}

bool SyncFolderToDisk(const QString&) {
    return true;
}

int WriteHelperThreads() {
    return 0;
}

}  // namespace tabloved
