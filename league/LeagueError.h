#pragma once

#include <QString>

namespace tabloved {

// A conversion or input/output error that ends a command at the failing
// step. The window's handler wrapper shows its message in an error box.
class LeagueError {
public:
    explicit LeagueError(QString message) : message_(std::move(message)) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A bad value as a message shows it: whole up to 60 characters, otherwise
// its first 60 followed by "…", so that a huge field cannot flood the box.
inline QString ValueInMessage(QStringView value) {
    constexpr qsizetype kShown = 60;
    if (value.size() <= kShown) return value.toString();
    qsizetype cut = kShown;
    // Never split a character made of two UTF-16 units.
    if (value[cut - 1].isHighSurrogate()) --cut;
    return value.left(cut).toString() + u'…';
}

}  // namespace tabloved
