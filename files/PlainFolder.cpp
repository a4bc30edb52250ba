// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PlainFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <utility>

namespace tabloved {

namespace {

QByteArray Encoded(const QString& name) {
    return QFile::encodeName(name);
}

// Retried when a signal breaks in.
template <typename Call>
auto Retried(Call call) {
    decltype(call()) result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

int Failure() {
    return errno != 0 ? errno : EIO;
}

// Writes the bytes into the new file open at fd, with the permissions of
// `other` when given, and syncs them or starts their write: 0 or the reason.
int Filled(int fd, const QByteArray& bytes, bool sync, const struct stat* other) {
    // Only what a file's permissions say (read, write, run), as QSaveFile
    // kept them; a file system that has none leaves the new file as it is.
    if (other != nullptr) (void)::fchmod(fd, other->st_mode & 0777);
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = Retried([&] {
            return ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        });
        if (n <= 0) return n < 0 ? Failure() : EIO;
        done += n;
    }
    // The data and what reading it back needs (its size), as QSaveFile
    // synced a file.
    if (sync) return Retried([&] { return ::fdatasync(fd); }) == 0 ? 0 : Failure();
    // Only a hint: a failure leaves the data to the system's own time.
    (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    return 0;
}

}  // namespace

void PlainFolder::close() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
    handle_ = -1;
}

int PlainFolder::open(const QString& path) {
    close();
    // O_PATH: a folder that may be written but not listed opens too.
    const int fd = Retried(
        [&] { return ::open(Encoded(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) return Failure();
    handle_ = fd;
    path_ = path;
    return 0;
}

int PlainFolder::openInside(const PlainFolder& parent, const QString& name) {
    close();
    const int fd = Retried([&] {
        return ::openat(static_cast<int>(parent.handle_), Encoded(name).constData(),
                        O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    });
    if (fd < 0) {
        const int code = Failure();
        // A link met with O_DIRECTORY is "not a directory": named as it is.
        return parent.kind(name) == EntryKind::Link ? ELOOP : code;
    }
    handle_ = fd;
    path_ = parent.path_ + u'/' + name;
    return 0;
}

EntryKind PlainFolder::kind(const QString& name) const {
    struct stat entry {};
    if (::fstatat(static_cast<int>(handle_), Encoded(name).constData(), &entry,
                  AT_SYMLINK_NOFOLLOW) != 0)
        return EntryKind::Missing;
    if (S_ISLNK(entry.st_mode)) return EntryKind::Link;
    if (S_ISDIR(entry.st_mode)) return EntryKind::Folder;
    return S_ISREG(entry.st_mode) ? EntryKind::File : EntryKind::Other;
}

int PlainFolder::makeFolder(const QString& name) const {
    return ::mkdirat(static_cast<int>(handle_), Encoded(name).constData(), 0777) == 0 ? 0
                                                                                      : Failure();
}

int PlainFolder::createFile(const QString& name, const QByteArray& bytes,
                            const NewFile& how) const {
    const QByteArray encoded = Encoded(name);
    const int dir = static_cast<int>(handle_);
    struct stat other {};
    const bool keep = !how.permissionsOf.isEmpty() &&
                      ::fstatat(dir, Encoded(how.permissionsOf).constData(), &other, 0) == 0;
    const mode_t mode = keep ? 0600 : 0666;
    // Made without a name first (O_TMPFILE), as QSaveFile made its files: a
    // file cut short by a crash then leaves nothing behind, and the whole file
    // gets its name at once. linkat never names it over what holds the name,
    // nor through a link.
    const int unnamed =
        Retried([&] { return ::openat(dir, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, mode); });
    if (unnamed >= 0) {
        int code = Filled(unnamed, bytes, how.sync, keep ? &other : nullptr);
        bool named = false;
        if (code == 0) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(unnamed);
            named = ::linkat(AT_FDCWD, self.constData(), dir, encoded.constData(),
                             AT_SYMLINK_FOLLOW) == 0;
            // A name taken is the answer; where the file cannot be named so
            // (no /proc), it is made with its name below.
            if (!named && errno == EEXIST) code = EEXIST;
        }
        if (::close(unnamed) != 0 && named && code == 0) code = Failure();
        if (named && code != 0) ::unlinkat(dir, encoded.constData(), 0);
        if (named || code != 0) return code;
    }
    // O_EXCL never opens what the name holds, a link included.
    const int fd = Retried([&] {
        return ::openat(dir, encoded.constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    });
    if (fd < 0) return Failure();
    int code = Filled(fd, bytes, how.sync, keep ? &other : nullptr);
    if (::close(fd) != 0 && code == 0) code = Failure();
    if (code != 0) ::unlinkat(dir, encoded.constData(), 0);
    return code;
}

int PlainFolder::readFile(const QString& name, qint64 limit, QByteArray& bytes) const {
    bytes.clear();
    const QByteArray encoded = Encoded(name);
    const int dir = static_cast<int>(handle_);
    // Looked at before it is opened: opening a FIFO waits for a writer, and
    // opening a device may do what the device does.
    struct stat entry {};
    if (::fstatat(dir, encoded.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) return Failure();
    if (!S_ISREG(entry.st_mode)) return kNotPlainFile;
    // Not waiting, and not followed, should the name change meanwhile.
    const int fd = Retried([&] {
        return ::openat(dir, encoded.constData(),
                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    });
    if (fd < 0) return errno == ELOOP ? kNotPlainFile : Failure();
    int code = 0;
    if (::fstat(fd, &entry) != 0)
        code = Failure();
    else if (!S_ISREG(entry.st_mode))
        code = kNotPlainFile;
    else if (entry.st_size > limit)
        code = EFBIG;
    // One byte past the limit tells a file that grew meanwhile.
    QByteArray read(code == 0 ? static_cast<qsizetype>(entry.st_size) + 1 : 0, Qt::Uninitialized);
    qsizetype done = 0;
    while (code == 0 && done < read.size()) {
        const ssize_t n = Retried([&] {
            return ::read(fd, read.data() + done, static_cast<size_t>(read.size() - done));
        });
        if (n < 0) code = Failure();
        if (n <= 0) break;
        done += n;
        if (done > limit) code = EFBIG;
        if (done == read.size() && code == 0) read.resize(done + 4096);
    }
    ::close(fd);
    if (code != 0) return code;
    read.truncate(done);
    bytes = std::move(read);
    return 0;
}

int PlainFolder::rename(const QString& from, const QString& to) const {
    const int dir = static_cast<int>(handle_);
    return ::renameat(dir, Encoded(from).constData(), dir, Encoded(to).constData()) == 0
               ? 0
               : Failure();
}

int PlainFolder::remove(const QString& name) const {
    return ::unlinkat(static_cast<int>(handle_), Encoded(name).constData(), 0) == 0 ? 0 : Failure();
}

}  // namespace tabloved
