#pragma once

#include <QString>
#include <QStringList>

namespace tabloved {

// What every page the program writes shares: league texts escaped, never
// taken as markup, and a head that names the Windows-1251 code page the
// page is written in (one CR LF line per piece of text, by WriteLines).

// & < > and " as entities.
QString HtmlEscaped(const QString& text);

// The bare head of the standings and results reports, up to <body>.
QStringList HtmlPageHead();

// The head of the later pages, up to <body>: a doctype, the title (escaped
// here) and the style sheet's rules.
QStringList HtmlPageHead(const QString& title, const QStringList& style);

// The rules every later page begins its style sheet with: the A4 page in the
// given orientation, the body's font, the centred heading.
enum class PageOrientation { Portrait, Landscape };
QStringList HtmlPageStyle(PageOrientation orientation);

}  // namespace tabloved
