// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tabloved {

// The names a save dialog suggests, made from the league's name.

// A text as a file name: the characters no file name may hold on Windows or
// Linux (/ \ : * ? " < > | and control characters) left out, spaces at both
// ends and dots at the end trimmed; «Лига» when nothing is left.
QString SafeFileName(const QString& text);

// «<league> — <what><extension>», or «<league><extension>» without `what`,
// the league's name made safe first.
QString SuggestedFileName(const QString& ligaName, const QString& what, const QString& extension);

}  // namespace tabloved
