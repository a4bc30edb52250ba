// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFileDevice;
class QString;

namespace tabloved {

// Writes the data of a file open for writing to the disk and waits for it
// (fsync, FlushFileBuffers); false when the system refuses, SystemError()
// telling why; true for a file the system cannot sync at all (a pipe). A
// file written in place must be whole on the disk before the copy of its
// previous bytes goes.
bool SyncToDisk(QFileDevice& file);
// The same for a folder's entries, so that files just made in it survive a
// power cut. Nothing on Windows, whose file system journals them itself.
bool SyncFolderToDisk(const QString& path);

// How many threads InParallel adds to the caller's to write a site's files.
// On Linux most of a file's time is the file system's, taken file by file
// under the folder's lock, and the threads overlap it. On Windows none: there
// a rename waits for no data, and under Wine, where the Windows build is
// tested, threads ending together could hang the program in its heap's lock.
int WriteHelperThreads();

}  // namespace tabloved
