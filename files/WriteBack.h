// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabloved {

// How many threads InParallel adds to the caller's to write a site's files.
// On Linux most of a file's time is the file system's, taken file by file
// under the folder's lock, and the threads overlap it. On Windows none: there
// a rename waits for no data, and under Wine, where the Windows build is
// tested, threads ending together could hang the program in its heap's lock.
int WriteHelperThreads();

}  // namespace tabloved
