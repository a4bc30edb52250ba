// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QApplication;
class TForm1;

// What the command line asks for: `tabloved [TABLE.ftb] [CALENDAR.fkl]`,
// `--publish FOLDER TABLE.ftb [CALENDAR.fkl] [TABLE2.ftb [CALENDAR2.fkl] …]`,
// `--help` or `--version`.
struct CommandLine {
    enum class Action { Start, Help, Version, Error, Publish, Picture };
    Action action = Action::Start;
    // Files to open at start, as given; either may be empty.
    QString table;
    QString calendar;
    // For Action::Publish: the league site's folder, and whether its table
    // shows the change of place since the previous round (--place-changes).
    QString folder;
    bool placeChanges = false;
    // The further leagues published into the same site, each a table and
    // its calendar (empty when none), in the order given.
    QStringList furtherTables;
    QStringList furtherCalendars;
    // For Action::Picture: which picture ("table" or "round") and its PNG file.
    QString picture;
    QString pictureFile;
    // For Action::Error: what is wrong, in Russian.
    QString error;
};

// Reads the arguments that follow the program's name. One argument ending in
// .fkl is a calendar alone; otherwise the first is the table and the second
// the calendar.
CommandLine ParseCommandLine(const QStringList& arguments);

// `tabloved --publish`: reads the table (and the calendar) and writes the
// league's site into the folder without a window. Returns the exit code: 0,
// or 1 with the Russian message printed to standard error and nothing of the
// site changed.
int PublishFromCommandLine(const CommandLine& line);

// `tabloved --picture table|round FILE.png TABLE.ftb [CALENDAR.fkl]`: reads
// the table (and the calendar) and writes the picture of the table, or of
// its last round, of the whole season. The exit code as --publish.
// Needs a QGuiApplication.
int PictureFromCommandLine(const CommandLine& line);

// The program's version, the texts --help and --version print.
QString ProgramVersion();
QString HelpText();
QString VersionText();

// Sets up the application the way the program runs it: names, version, Qt's
// Russian translation and the pictures. Call once, before the first window.
void SetUpApplication(QApplication& app);

// The whole program: reads the command line, sets up the application, shows
// the main window with the files given opened, and runs the event loop.
// `onShowing` runs just before the window is shown (the start-up benchmark
// ends the loop from there once the window is painted).
int RunProgram(int argc, char* argv[], const std::function<void(TForm1&)>& onShowing = {});
