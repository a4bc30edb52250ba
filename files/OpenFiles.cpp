// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/OpenFiles.h"

#include <QDir>
#include <QFileInfo>
#include <set>
#include <utility>

namespace tabloved {

namespace {

// Keeps two maps under one key per file: the locks held, and the fingerprint the file is later
// compared with. keyOf turns a name into that key before either map is used. holdOnly first drops
// the locks of files no longer listed, then tries for those it still lacks.
QString FileKey(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

QString OpenFiles::keyOf(const QString& path) const {
    const QString key = FileKey(path);
    if (holds_.count(key) != 0 || known_.contains(key)) return key;
    const QFileInfo file(key);
    // A missing file cannot be matched with another name on disk, so its clean path is the key.
    if (!file.exists()) return key;
    for (const auto& held : holds_)
        if (QFileInfo(held.first) == file) return held.first;
    for (auto known = known_.cbegin(); known != known_.cend(); ++known)
        if (QFileInfo(known.key()) == file) return known.key();
    return key;
}

bool OpenFiles::take(const QString& path) {
    const QString key = keyOf(path);
    if (holds_.count(key) != 0) return true;
    FileHold hold;
    switch (hold.take(key)) {
        case FileHold::Outcome::Held:
            holds_.emplace(key, std::move(hold));
            return true;
        // Kept out of holds_, so holds() stays false and the next take tries again.
        case FileHold::Outcome::NotLockable:
            return true;
        case FileHold::Outcome::HeldElsewhere:
            break;
    }
    return false;
}

void OpenFiles::holdOnly(const QStringList& paths) {
    // A set of keys, so two names of one file ask for one lock.
    std::set<QString> wanted;
    for (const QString& path : paths)
        if (!path.isEmpty()) wanted.insert(keyOf(path));
    for (auto it = holds_.begin(); it != holds_.end();)
        it = wanted.count(it->first) != 0 ? std::next(it) : holds_.erase(it);
    for (const QString& key : wanted) {
        if (holds_.count(key) != 0) continue;
        FileHold hold;
        // A failed attempt leaves no entry, so each later call tries again.
        if (hold.take(key) == FileHold::Outcome::Held) holds_.emplace(key, std::move(hold));
    }
}

bool OpenFiles::holds(const QString& path) const {
    return holds_.count(keyOf(path)) != 0;
}

void OpenFiles::remember(const QString& path) {
    known_.insert(keyOf(path), FingerprintOfFile(path));
}

void OpenFiles::rememberAs(const QString& path, const FileFingerprint& print) {
    // A print without a file leaves what is already known untouched.
    if (print.exists) known_.insert(keyOf(path), print);
}

FileFingerprint OpenFiles::known(const QString& path) const {
    return path.isEmpty() ? FileFingerprint{} : known_.value(keyOf(path));
}

bool OpenFiles::changedOnDisk(const QString& path) const {
    const auto known = known_.constFind(keyOf(path));
    return known != known_.constEnd() && ChangedSince(*known, FingerprintOfFile(path));
}

}  // namespace tabloved
