// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <utility>

namespace tabloved {

// What a name in a folder holds, the name itself looked at: a link is a link,
// whatever it leads to. On Windows a reparse point (a symbolic link, a
// junction) is a link.
enum class EntryKind { Missing, File, Folder, Link, Other };

// readFile's answer for a name that holds no plain file: a link, a folder, a
// FIFO, a device.
inline constexpr int kNotPlainFile = -1;

// How PlainFolder::createFile makes a file.
struct NewFile {
    // Waits until the bytes are on the disk (fdatasync, FlushFileBuffers)
    // before the file is named: a file the user saves. Otherwise, on Linux,
    // their write to the disk is only started.
    bool sync = false;
    // The entry of the folder whose permissions the new file takes, on Linux
    // (a file put in the place of another keeps the other's); until they are
    // set only its owner may open it. Empty: the usual permissions. A Windows
    // file takes its folder's, as any new file there does.
    QString permissionsOf;
};

// A folder whose entries are reached without ever following a link: a file
// is created anew (never an existing one, never through a link), read only
// when it is a plain file, renamed and removed as the entry it is. Anyone who
// may write into the folder may plant a link there; nothing written, renamed
// or removed through this goes past the folder.
//
// Held open while in use, so that the folder itself cannot be swapped for
// another under the calls: on Linux by its descriptor (the calls are the *at
// ones), on Windows by a handle that lets no one move it. A name is one
// entry of the folder, without separators. Every call answers 0 or the
// system's reason as an errno code (SystemError's), and may be made from
// several threads at once.
class PlainFolder {
public:
    PlainFolder() = default;
    ~PlainFolder();
    PlainFolder(PlainFolder&& other) noexcept;
    PlainFolder& operator=(PlainFolder&& other) noexcept;
    PlainFolder(const PlainFolder&) = delete;
    PlainFolder& operator=(const PlainFolder&) = delete;

    // Opens the folder at path; a link on the way is followed, since the
    // folder is the one the user named. A file there is ENOTDIR, on Windows
    // ENOENT, as that system's own calls name a path through a file.
    int open(const QString& path);
    // Opens the folder `name` inside `parent`, refusing a link (ELOOP) and
    // anything but a folder (ENOTDIR).
    int openInside(const PlainFolder& parent, const QString& name);

    EntryKind kind(const QString& name) const;
    // Makes the folder `name` (EEXIST when the name is taken).
    int makeFolder(const QString& name) const;
    // Creates the file `name` anew with the bytes. EEXIST when the name is
    // taken, by anything, a link too; on a failure nothing of the file is
    // left. On Linux the file is made without a name and named once whole,
    // where the system allows it, so that a crash leaves nothing of it. Unless `how` syncs it, on
    // Linux the bytes' write to the disk is started, not waited for: a file about to be renamed
    // over another is then on its way before its new name is, as a replace without a sync needs,
    // and the rename does not do it itself, under the folder's lock, one file after another.
    // Windows has no such call, and there a rename waits for no data.
    int createFile(const QString& name, const QByteArray& bytes, const NewFile& how = {}) const;
    // The bytes of the plain file `name` of at most `limit` bytes; EFBIG for
    // a larger one, kNotPlainFile for a name that holds no plain file, which
    // is never opened (a FIFO, a device).
    int readFile(const QString& name, qint64 limit, QByteArray& bytes) const;
    // Renames `from` to `to`, both in this folder; whatever `to` holds is
    // replaced (a link as a link), but a folder is not (EISDIR).
    int rename(const QString& from, const QString& to) const;
    // Removes the entry `name`: a link goes as a link, a folder not at all.
    int remove(const QString& name) const;

private:
    void close();

    // The open folder: a descriptor on Linux, a HANDLE on Windows; -1 is
    // neither.
    qintptr handle_ = -1;
    // Its path, as the system writes it (Windows names the entries by it).
    QString path_;
};

// Owning the system's handle, the same on both systems but for close().
inline PlainFolder::~PlainFolder() {
    close();
}

inline PlainFolder::PlainFolder(PlainFolder&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), path_(std::move(other.path_)) {}

inline PlainFolder& PlainFolder::operator=(PlainFolder&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

}  // namespace tabloved
