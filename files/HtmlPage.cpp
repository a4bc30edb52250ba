#include "files/HtmlPage.h"

namespace tabloved {

namespace {

const QString kCodePageMeta =
    QStringLiteral("<meta http-equiv=Content-Type content=\"text/html;charset=windows-1251\">");

}  // namespace

QString HtmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

QStringList HtmlPageHead() {
    return {QStringLiteral("<html><head>"), kCodePageMeta, QStringLiteral("</head><body>")};
}

QStringList HtmlPageHead(const QString& title, const QStringList& style) {
    QStringList lines = {
        QStringLiteral("<!DOCTYPE html>"), QStringLiteral("<html><head>"), kCodePageMeta,
        QStringLiteral("<title>") + HtmlEscaped(title) + QStringLiteral("</title>"),
        QStringLiteral("<style>")};
    lines += style;
    lines.append(QStringLiteral("</style>"));
    lines.append(QStringLiteral("</head><body>"));
    return lines;
}

QStringList HtmlPageStyle(PageOrientation orientation) {
    return {orientation == PageOrientation::Landscape
                ? QStringLiteral("@page { size: A4 landscape; margin: 8mm; }")
                : QStringLiteral("@page { size: A4 portrait; margin: 8mm; }"),
            QStringLiteral(
                "body { font-family: Arial, \"Liberation Sans\", sans-serif; margin: 16px; }"),
            QStringLiteral("h2 { text-align: center; margin: 0 0 8px; }")};
}

}  // namespace tabloved
