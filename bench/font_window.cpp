// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the program's start-up with its fonts: a bare Qt program
// that shows a window of the main window's size with one line of text in each
// face the main window draws with by its first frame, and ends once it is
// painted. It pays fontconfig and the font look-ups the real window pays: the
// window's Liberation Sans 9, the grid's DejaVu Sans 8, that face in bold (the
// style's header titles) and the grid's narrow face for numbers too wide for a
// cell (ui/StandingsGrid.cpp).

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QWidget>
#include <array>

#include "QuitWhenShown.h"

namespace {

QFont Face(const QStringList& families, int points, bool bold = false) {
    QFont font;
    font.setFamilies(families);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

class FontLines : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        const std::array<QFont, 4> faces = {
            Face({QStringLiteral("Liberation Sans")}, 9),
            Face({QStringLiteral("DejaVu Sans")}, 8),
            Face({QStringLiteral("DejaVu Sans")}, 8, true),
            Face({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow"),
                  QStringLiteral("DejaVu Sans Condensed")},
                 8),
        };
        QPainter painter(this);
        int y = 20;
        for (const QFont& face : faces) {
            painter.setFont(face);
            painter.drawText(12, y, QStringLiteral("Премьер лига России: Команда 1 — 32 очка"));
            y += 20;
        }
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FontLines window;
    window.setFixedSize(591, 586);
    QuitWhenShown(window);
    window.show();
    return QApplication::exec();
}
