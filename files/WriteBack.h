// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFileDevice;

namespace tabloved {

// Asks the system to start writing the file's data to the disk, without
// waiting for it. A file about to be renamed over another is then on its way
// before its new name is, as a replace without a sync needs; and the rename
// does not do it itself, under the folder's lock, one file after another. Where
// the system has no such call (Windows), it does nothing: there the rename
// waits for no data.
void StartWriteBack(QFileDevice& file);

// How many threads InParallel adds to the caller's to write a site's files.
// On Linux most of a file's time is the file system's, taken file by file
// under the folder's lock, and the threads overlap it. On Windows none: there
// a rename waits for no data, and under Wine, where the Windows build is
// tested, threads ending together could hang the program in its heap's lock.
int WriteHelperThreads();

}  // namespace tabloved
