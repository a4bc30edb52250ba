# SPDX-License-Identifier: GPL-3.0-or-later
# The core's sources, relative to the repository's top: the league's rules
# (league/, the library tabloved_league) and its files and pages (files/,
# tabloved_files, with the site's style sheet as a Qt resource, so a target
# compiling them sets AUTORCC). The main build and the fuzz sub-build compile
# these lists.
set(TABLOVED_LEAGUE_SOURCES
    league/Convert.cpp league/Convert.h
    league/CrossTable.cpp league/CrossTable.h
    league/DateValue.cpp league/DateValue.h
    league/Deductions.cpp league/Deductions.h
    league/Editing.cpp league/Editing.h
    league/HomeAway.cpp league/HomeAway.h
    league/League.cpp league/League.h
    league/LeagueViews.cpp league/LeagueViews.h
    league/PlacesByRound.cpp league/PlacesByRound.h
    league/Players.h league/Discipline.cpp league/Discipline.h
    league/PlayerEvents.cpp league/PlayerEvents.h
    league/MatchSheet.cpp league/MatchSheet.h
    league/LeagueCheck.cpp league/LeagueCheck.h
    league/LeagueError.h
    league/Messages.cpp league/Messages.h
    league/NewSeason.cpp league/NewSeason.h
    league/Ranking.cpp league/Ranking.h
    league/Regulations.cpp league/Regulations.h
    league/SiteSeasons.cpp league/SiteSeasons.h
    league/Zones.cpp league/Zones.h
    league/RoundRobin.cpp league/RoundRobin.h
    league/Squads.cpp league/Squads.h
    league/Standings.cpp league/Standings.h
    league/TeamNames.cpp league/TeamNames.h
    league/WorkHistory.cpp league/WorkHistory.h
)
set(TABLOVED_FILES_SOURCES
    files/CalendarFile.cpp files/CalendarFile.h
    files/Cp1251.cpp files/Cp1251.h files/Cp1251Table.h
    files/CrossTablePage.cpp files/CrossTablePage.h
    files/CsvExport.cpp files/CsvExport.h
    files/CsvImport.cpp files/CsvImport.h
    files/CsvText.cpp files/CsvText.h
    files/FileChecks.cpp files/FileChecks.h
    files/FileGuard.cpp files/FileGuard.h
    files/FileReplace.cpp files/FileReplace.h
    files/HomeAwayPage.cpp files/HomeAwayPage.h
    files/HtmlPage.cpp files/HtmlPage.h
    files/InParallel.cpp files/InParallel.h
    files/InPlaceSave.cpp files/InPlaceSave.h
    files/ICalendar.cpp files/ICalendar.h
    files/LeagueSite.cpp files/LeagueSite.h
    files/MatchLine.cpp files/MatchLine.h
    files/OpenFiles.cpp files/OpenFiles.h
    files/PeoplePages.cpp files/PeoplePages.h
    files/PlainFolder.h
    files/PlayersLines.cpp files/PlayersLines.h
    files/PlacesChart.cpp files/PlacesChart.h
    files/PrintedTable.cpp files/PrintedTable.h
    files/RecentFiles.cpp files/RecentFiles.h
    files/Recovery.cpp files/Recovery.h
    files/RecoveryKeeper.cpp files/RecoveryKeeper.h
    files/Reports.cpp files/Reports.h
    files/RulesLines.cpp files/RulesLines.h
    files/RoundSheetPage.cpp files/RoundSheetPage.h
    files/SaveNames.cpp files/SaveNames.h
    files/SeasonsSite.cpp files/SeasonsSite.h
    files/SitePages.cpp files/SitePages.h files/site.qrc
    files/SquadsCsv.cpp files/SquadsCsv.h
    files/TableFile.cpp files/TableFile.h
    files/SystemError.h
    files/TextLines.cpp files/TextLines.h
    files/WriteBack.h
)
# The system's reason for a failed file call (errno, or Windows' last error),
# the helper threads that write a site, and a folder's entries reached without
# following a link.
if(WIN32)
    list(APPEND TABLOVED_FILES_SOURCES files/SystemErrorWindows.cpp files/WriteBackWindows.cpp
        files/PlainFolderWindows.cpp)
    # windows.h's macros stay out of the other sources.
    set_source_files_properties(files/SystemErrorWindows.cpp files/WriteBackWindows.cpp
        files/PlainFolderWindows.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
else()
    list(APPEND TABLOVED_FILES_SOURCES files/SystemError.cpp files/WriteBack.cpp
        files/PlainFolder.cpp)
endif()
# The pictures of the table and of a round draw with QtGui: the main build
# compiles them into the files' library, the fuzz sub-build (QtCore) leaves them out.
set(TABLOVED_PICTURE_SOURCES files/TablePicture.cpp files/TablePicture.h)
