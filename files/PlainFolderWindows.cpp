// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <QDir>
#include <cerrno>
#include <utility>

#include "files/PlainFolder.h"
#include "files/SystemError.h"

namespace tabloved {

namespace {

HANDLE Handle(qintptr handle) {
    return reinterpret_cast<HANDLE>(handle);
}

const wchar_t* Wide(const QString& path) {
    return reinterpret_cast<const wchar_t*>(path.utf16());
}

// The path of the entry `name` of the folder at `folder`, whose path ends in
// a separator only when it is a drive's root, C:\ and the like.
QString Inside(const QString& folder, const QString& name) {
    return folder.endsWith(u'\\') ? folder + name : folder + u'\\' + name;
}

// The reason of the Win32 call that has just failed, as an errno code.
int Failure() {
    const int code = SystemError();
    return code != 0 ? code : EIO;
}

// A folder is held open by a handle that shares reading and writing but not
// deleting: while it is held, nobody can rename the folder away and put a
// link in its place.
int OpenFolder(const QString& path, bool followLink, qintptr& handle) {
    ClearSystemError();
    const HANDLE folder = CreateFileW(
        Wide(path), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
        nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | (followLink ? 0 : FILE_FLAG_OPEN_REPARSE_POINT), nullptr);
    if (folder == INVALID_HANDLE_VALUE) return Failure();
    BY_HANDLE_FILE_INFORMATION information{};
    int code = 0;
    if (!GetFileInformationByHandle(folder, &information))
        code = Failure();
    else if (!followLink && (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        code = ELOOP;
    else if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        // A path through a file is one Windows' own calls do not find.
        code = followLink ? ENOENT : ENOTDIR;
    if (code != 0) {
        CloseHandle(folder);
        return code;
    }
    handle = reinterpret_cast<qintptr>(folder);
    return 0;
}

}  // namespace

void PlainFolder::close() {
    if (handle_ != -1) CloseHandle(Handle(handle_));
    handle_ = -1;
}

int PlainFolder::open(const QString& path) {
    close();
    const QString native = QDir::toNativeSeparators(path);
    const int code = OpenFolder(native, true, handle_);
    if (code == 0) path_ = native;
    return code;
}

int PlainFolder::openInside(const PlainFolder& parent, const QString& name) {
    close();
    const QString native = Inside(parent.path_, name);
    const int code = OpenFolder(native, false, handle_);
    if (code == 0) path_ = native;
    return code;
}

EntryKind PlainFolder::kind(const QString& name) const {
    // The attributes of the entry itself: a reparse point is not followed.
    const DWORD attributes = GetFileAttributesW(Wide(Inside(path_, name)));
    if (attributes == INVALID_FILE_ATTRIBUTES) return EntryKind::Missing;
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return EntryKind::Link;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EntryKind::Folder;
    return (attributes & FILE_ATTRIBUTE_DEVICE) != 0 ? EntryKind::Other : EntryKind::File;
}

int PlainFolder::makeFolder(const QString& name) const {
    ClearSystemError();
    return CreateDirectoryW(Wide(Inside(path_, name)), nullptr) ? 0 : Failure();
}

int PlainFolder::createFile(const QString& name, const QByteArray& bytes,
                            const NewFile& how) const {
    const QString path = Inside(path_, name);
    ClearSystemError();
    // CREATE_NEW never opens what the name holds, a reparse point included.
    const HANDLE file = CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) return Failure();
    int code = 0;
    for (qsizetype done = 0; done < bytes.size();) {
        DWORD written = 0;
        const auto piece = static_cast<DWORD>(qMin<qsizetype>(bytes.size() - done, 1 << 30));
        ClearSystemError();
        if (!WriteFile(file, bytes.constData() + done, piece, &written, nullptr) || written == 0) {
            code = Failure();
            break;
        }
        done += written;
    }
    ClearSystemError();
    if (code == 0 && how.sync && !FlushFileBuffers(file)) code = Failure();
    ClearSystemError();
    if (!CloseHandle(file) && code == 0) code = Failure();
    if (code != 0) DeleteFileW(Wide(path));
    return code;
}

int PlainFolder::readFile(const QString& name, qint64 limit, QByteArray& bytes) const {
    bytes.clear();
    const QString path = Inside(path_, name);
    const EntryKind entry = kind(name);
    if (entry == EntryKind::Missing) return ENOENT;
    if (entry != EntryKind::File) return kNotPlainFile;
    ClearSystemError();
    const HANDLE file = CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) return Failure();
    int code = 0;
    BY_HANDLE_FILE_INFORMATION information{};
    LARGE_INTEGER size{};
    if (!GetFileInformationByHandle(file, &information) || !GetFileSizeEx(file, &size))
        code = Failure();
    else if (GetFileType(file) != FILE_TYPE_DISK ||
             (information.dwFileAttributes &
              (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0)
        code = kNotPlainFile;
    else if (size.QuadPart > limit)
        code = EFBIG;
    // One byte past the limit tells a file that grew meanwhile.
    QByteArray read(code == 0 ? static_cast<qsizetype>(size.QuadPart) + 1 : 0, Qt::Uninitialized);
    qsizetype done = 0;
    while (code == 0 && done < read.size()) {
        DWORD got = 0;
        ClearSystemError();
        if (!ReadFile(file, read.data() + done, static_cast<DWORD>(read.size() - done), &got,
                      nullptr)) {
            code = Failure();
            break;
        }
        if (got == 0) break;
        done += got;
        if (done > limit) code = EFBIG;
        if (done == read.size() && code == 0) read.resize(done + 4096);
    }
    CloseHandle(file);
    if (code != 0) return code;
    read.truncate(done);
    bytes = std::move(read);
    return 0;
}

int PlainFolder::rename(const QString& from, const QString& to) const {
    ClearSystemError();
    // MoveFileEx replaces a reparse point at `to` itself, never what it leads to.
    if (MoveFileExW(Wide(Inside(path_, from)), Wide(Inside(path_, to)), MOVEFILE_REPLACE_EXISTING))
        return 0;
    const int code = Failure();
    // Windows calls a folder in the way "access denied": named as it is.
    return FolderOrReason(kind(to) == EntryKind::Folder, code);
}

int PlainFolder::remove(const QString& name) const {
    ClearSystemError();
    // DeleteFile removes a link to a file as a link and no folder at all.
    return DeleteFileW(Wide(Inside(path_, name))) ? 0 : Failure();
}

}  // namespace tabloved
