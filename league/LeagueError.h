// SPDX-License-Identifier: GPL-3.0-or-later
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

}  // namespace tabloved
