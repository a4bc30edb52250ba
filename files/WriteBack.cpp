// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/WriteBack.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileDevice>
#include <QString>
#include <cerrno>

namespace tabloved {

bool SyncToDisk(QFileDevice& file) {
    const int fd = file.handle();
    if (fd < 0) {
        errno = EBADF;
        return false;
    }
    // A file that cannot be synced at all (a pipe, a special file) has
    // nothing of its own on a disk to wait for.
    return ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
}

bool SyncFolderToDisk(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

int WriteHelperThreads() {
    // More threads than cores: the pieces mostly wait on the disk.
    return 8;
}

}  // namespace tabloved
