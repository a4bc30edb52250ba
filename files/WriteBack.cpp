// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/WriteBack.h"

#include <fcntl.h>

#include <QFileDevice>

namespace tabloved {

void StartWriteBack(QFileDevice& file) {
    // Only a hint: a failure leaves the data to the system's own time.
    if (const int fd = file.handle(); fd >= 0)
        (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

int WriteHelperThreads() {
    // More threads than cores: the pieces mostly wait on the disk.
    return 8;
}

}  // namespace tabloved
