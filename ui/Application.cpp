// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Application.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "files/CalendarFile.h"
#include "files/LeagueSite.h"
#include "files/SeasonsSite.h"
#include "files/TableFile.h"
#include "files/TablePicture.h"
#include "league/DateValue.h"
#include "league/LeagueError.h"
#include "ui/BuildSettings.h"
#include "ui/Console.h"
#include "ui/FT1.h"
#include "ui/Platform.h"
#include "ui/Resources.h"
#include "ui/Translation.h"

using namespace tabloved;

namespace {

// The menu commands keep the names their dialogs return, which are absolute.
QString Absolute(const QString& path) {
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine line;
    QStringList files;
    bool optionsEnd = false;
    bool publish = false;
    bool picture = false;
    for (const QString& argument : arguments) {
        if (!optionsEnd && argument == QLatin1String("--")) {
            optionsEnd = true;
        } else if (!optionsEnd &&
                   (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            line.action = CommandLine::Action::Help;
            return line;
        } else if (!optionsEnd &&
                   (argument == QLatin1String("--version") || argument == QLatin1String("-v"))) {
            line.action = CommandLine::Action::Version;
            return line;
        } else if (!optionsEnd && argument == QLatin1String("--publish")) {
            publish = true;
        } else if (!optionsEnd && argument == QLatin1String("--place-changes")) {
            line.placeChanges = true;
        } else if (!optionsEnd && argument == QLatin1String("--picture")) {
            picture = true;
        } else if (!optionsEnd && argument.startsWith(u'-') && argument.size() > 1) {
            line.action = CommandLine::Action::Error;
            line.error = QStringLiteral("Неизвестный параметр: %1").arg(argument);
            return line;
        } else {
            files.append(argument);
        }
    }
    if (publish) {
        // The folder first, then the table and, after it, the calendar; then
        // the further leagues of the site, each a table and its calendar.
        // Refused, the line names no file.
        const auto wrong = [&line] {
            CommandLine refused;
            refused.placeChanges = line.placeChanges;
            refused.action = CommandLine::Action::Error;
            refused.error = QStringLiteral(
                "Для --publish укажите папку сайта, таблицу и, после неё, календарь");
            return refused;
        };
        if (files.size() < 2) return wrong();
        line.action = CommandLine::Action::Publish;
        line.folder = files[0];
        line.table = files[1];
        // A .ftb begins a league and a .fkl is its calendar; a file of
        // another name is the calendar of a table that has none yet, as the
        // one after the first table always was, and else a table.
        QString* calendar = &line.calendar;
        for (qsizetype i = 2; i < files.size(); ++i) {
            const QString& file = files[i];
            const bool table = file.endsWith(QLatin1String(".ftb"), Qt::CaseInsensitive);
            const bool isCalendar = file.endsWith(QLatin1String(".fkl"), Qt::CaseInsensitive);
            if (!table && (isCalendar || calendar->isEmpty())) {
                if (!calendar->isEmpty()) return wrong();
                *calendar = file;
                continue;
            }
            line.furtherTables.append(file);
            line.furtherCalendars.append(QString());
            calendar = &line.furtherCalendars.last();
        }
        return line;
    }
    if (line.placeChanges) {
        line.action = CommandLine::Action::Error;
        line.error = QStringLiteral("Параметр --place-changes действует только вместе с --publish");
        return line;
    }
    if (picture) {
        // Which picture, its file, then the table and, after it, the calendar.
        if (files.size() < 3 || files.size() > 4 ||
            (files[0] != QLatin1String("table") && files[0] != QLatin1String("round"))) {
            line.action = CommandLine::Action::Error;
            line.error = QStringLiteral(
                "Для --picture укажите table или round, файл картинки, таблицу и, после неё, "
                "календарь");
            return line;
        }
        line.action = CommandLine::Action::Picture;
        line.picture = files[0];
        line.pictureFile = files[1];
        line.table = files[2];
        line.calendar = files.value(3);
        return line;
    }
    if (files.size() > 2) {
        line.action = CommandLine::Action::Error;
        line.error =
            QStringLiteral("Слишком много файлов: укажите таблицу и, после неё, календарь");
        return line;
    }
    if (files.size() == 1 && files[0].endsWith(QLatin1String(".fkl"), Qt::CaseInsensitive)) {
        line.calendar = files[0];
    } else {
        line.table = files.value(0);
        line.calendar = files.value(1);
    }
    return line;
}

QString ProgramVersion() {
    return QStringLiteral(TABLOVED_VERSION);
}

QString HelpText() {
    return QStringLiteral(
        "Использование: tabloved [ТАБЛИЦА.ftb] [КАЛЕНДАРЬ.fkl]\n"
        "       tabloved --publish ПАПКА [--place-changes] ТАБЛИЦА.ftb [КАЛЕНДАРЬ.fkl]\n"
        "                [ТАБЛИЦА2.ftb [КАЛЕНДАРЬ2.fkl] …]\n"
        "       tabloved --picture table|round ФАЙЛ.png ТАБЛИЦА.ftb [КАЛЕНДАРЬ.fkl]\n"
        "Табловед ведёт турнирную таблицу футбольной лиги.\n"
        "\n"
        "  ТАБЛИЦА.ftb     открыть таблицу, как «Файл → Открыть таблицу»\n"
        "  КАЛЕНДАРЬ.fkl   затем открыть календарь, как «Файл → Открыть календарь»\n"
        "  --publish ПАПКА записать в папку сайт лиги, как «Файл → Опубликовать сайт\n"
        "                  лиги…» (весь сезон), и выйти без окна\n"
        "                  Другие таблицы после первой (дивизионы, прошлые сезоны)\n"
        "                  публикуются на тот же сайт, каждая в свою папку, с общим\n"
        "                  списком лиг и вечной таблицей\n"
        "  --place-changes с --publish: показать в таблице сайта, на сколько мест\n"
        "                  поднялась или опустилась команда с прошлого тура\n"
        "  --picture table|round ФАЙЛ.png\n"
        "                  записать картинку таблицы (table) или последнего тура\n"
        "                  (round), как «Отчёт → Картинка таблицы…» (весь сезон), и\n"
        "                  выйти без окна\n"
        "  -h, --help      показать эту справку и выйти\n"
        "  -v, --version   показать версию и выйти\n");
}

QString VersionText() {
    return QStringLiteral("Табловед, версия %1\nЛицензия: GPL-3.0-or-later\n")
        .arg(ProgramVersion());
}

namespace {

// The command line's table and calendar read into `league`; the fault, with
// the file it is in, when one cannot be read or the league is not complete.
QString LoadFilesOf(const CommandLine& line, League& league) {
    for (const QString& file : {line.table, line.calendar}) {
        if (file.isEmpty()) continue;
        try {
            if (file == line.table)
                LoadTable(league, file);
            else
                LoadCalendar(league, file);
        } catch (const LeagueError& error) {
            return QStringLiteral("%1: %2").arg(file, error.message());
        }
    }
    if (!LeagueComplete(league))
        return QStringLiteral("%1: в таблице введены не все команды").arg(line.table);
    return {};
}

// The last change of the command line's files.
QDateTime FilesChanged(const CommandLine& line) {
    QDateTime changed = QFileInfo(line.table).lastModified();
    if (!line.calendar.isEmpty())
        changed = std::max(changed, QFileInfo(line.calendar).lastModified());
    return changed;
}

}  // namespace

int PublishFromCommandLine(const CommandLine& line) {
    const auto fail = [](QString text) {
        // A message's lines are joined by CR for the message box; a console
        // would print the second over the first.
        text.replace(u'\r', u'\n');
        PrintText(stderr, QStringLiteral("Сайт лиги не опубликован: %1\n").arg(text));
        return 1;
    };
    League league;
    if (const QString fault = LoadFilesOf(line, league); !fault.isEmpty()) return fail(fault);
    std::vector<SiteLeague> leagues = {{league, line.table}};
    // The day of the last change is the files': the same files give the same site.
    QDateTime changed = FilesChanged(line);
    for (qsizetype i = 0; i < line.furtherTables.size(); ++i) {
        const QString& table = line.furtherTables[i];
        const QString& calendar = line.furtherCalendars[i];
        try {
            leagues.push_back({ReadSiteLeague(table, calendar), table});
        } catch (const LeagueError& error) {
            return fail(error.message());
        }
        for (const QString& file : {table, calendar})
            if (!file.isEmpty()) changed = std::max(changed, QFileInfo(file).lastModified());
    }
    // Without a window there is nobody to ask: a folder holding other files
    // is left alone.
    if (InspectSiteFolder(line.folder) == SiteFolder::Other)
        return fail(QStringLiteral("папка %1 не пуста и не содержит сайта Табловеда; укажите "
                                   "пустую папку или опубликуйте сайт в эту папку из окна "
                                   "программы")
                        .arg(line.folder));
    try {
        PublishSeasonsSite(leagues, {false, changed.toUTC(), line.placeChanges}, line.folder);
    } catch (const LeagueError& error) {
        return fail(error.message());
    }
    return 0;
}

int PictureFromCommandLine(const CommandLine& line) {
    const auto fail = [](QString text) {
        text.replace(u'\r', u'\n');
        PrintText(stderr, QStringLiteral("Картинка не записана: %1\n").arg(text));
        return 1;
    };
    League league;
    if (const QString fault = LoadFilesOf(line, league); !fault.isEmpty()) return fail(fault);
    // The day shown is the files' last change: the same files give the same picture.
    const double day = std::floor(ToDateValue(FilesChanged(line)));
    // The fonts need an application, made only once the files are read: a
    // table refused says nothing of displays.
    PrepareDrawingWithoutWindow();
    int argc = 1;
    char name[] = "tabloved";
    char* argv[] = {name, nullptr};
    const QGuiApplication drawing(argc, argv);
    try {
        WritePicture(line.picture == QLatin1String("round") ? RoundPicture(league, day)
                                                            : TablePicture(league, day),
                     line.pictureFile);
    } catch (const LeagueError& error) {
        return fail(QStringLiteral("%1: %2").arg(line.pictureFile, error.message()));
    }
    return 0;
}

void SetUpApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("tabloved"));
    QApplication::setApplicationDisplayName(QStringLiteral("Табловед"));
    QApplication::setApplicationVersion(ProgramVersion());
    InstallRussianTranslation(app);
    InitResources();
}

int RunProgram(int argc, char* argv[], const std::function<void(TForm1&)>& onShowing) {
    // Read before the application exists: --help and --version need no display.
    const CommandLine line = ParseCommandLine(ProgramArguments(argc, argv));
    switch (line.action) {
        case CommandLine::Action::Help:
            PrintText(stdout, HelpText());
            return 0;
        case CommandLine::Action::Version:
            PrintText(stdout, VersionText());
            return 0;
        case CommandLine::Action::Error:
            PrintText(stderr, line.error + QStringLiteral("\n") + HelpText());
            return 2;
        case CommandLine::Action::Publish:
            return PublishFromCommandLine(line);
        case CommandLine::Action::Picture:
            return PictureFromCommandLine(line);
        case CommandLine::Action::Start:
            break;
    }

    QApplication app(argc, argv);
    SetUpApplication(app);
    QtPlatform platform;
    TForm1 form(platform);
    if (onShowing) onShowing(form);
    form.show();
    // Work a crashed window left comes first; the files named are not opened over it.
    if (!form.OfferRecovery()) form.OpenAtStart(Absolute(line.table), Absolute(line.calendar));
    return QApplication::exec();
}
