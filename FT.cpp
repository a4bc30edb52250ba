// Табловед: keeps the standings table of one football league.

#include <QApplication>

#include "ui/FT1.h"
#include "ui/Platform.h"
#include "ui/Resources.h"
#include "ui/Translation.h"
#ifdef TABLOVED_QUIT_WHEN_SHOWN  // the start-up benchmark's build only
#include "bench/QuitWhenShown.h"
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tabloved"));
    QApplication::setApplicationDisplayName(QStringLiteral("Табловед"));
    InstallRussianTranslation(app);
    InitResources();

    QtPlatform platform;
    TForm1 form(platform);
#ifdef TABLOVED_QUIT_WHEN_SHOWN
    QuitWhenShown(form);
#endif
    form.show();
    return QApplication::exec();
}
