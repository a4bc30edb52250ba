// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFileDevice;
class QString;

namespace tabloved {

// Asks the system to start writing the file's data to the disk, without
// waiting for it. A file about to be renamed over another is then on its way
// before its new name is, as a replace without a sync needs; and the rename
// does not do it itself, under the folder's lock, one file after another. Where
// the system has no such call (Windows), it does nothing: there the rename
// waits for no data.
void StartWriteBack(QFileDevice& file);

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
