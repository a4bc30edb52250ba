// Табловед: keeps the standings table of one football league.

#include <QApplication>

#include "ui/FT1.h"
#include "ui/Platform.h"
#include "ui/Resources.h"
#include "ui/Translation.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tabloved"));
    QApplication::setApplicationDisplayName(QStringLiteral("Табловед"));
    InstallRussianTranslation(app);
    InitResources();

    QtPlatform platform;
    TForm1 form(platform);
    form.show();
    return QApplication::exec();
}
