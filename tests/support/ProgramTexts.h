// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's own texts that many tests look for, written once here so that
// a test names the message it expects rather than restating it.

#include <QDir>
#include <QString>

namespace texts {

// A command that needs a league, before one is created or opened.
inline const QString kNoLeague = QStringLiteral("Сначала создайте или откройте таблицу");
// Saving or exporting before the league is complete (the typo is the program's).
inline const QString kCreateTable = QStringLiteral("Сначало создайте таблицу");
// A calendar command before the table has a file.
inline const QString kTableFirst = QStringLiteral("Сначало откройте или сохраните таблицу");
// «Новый календарь» before the table has a file (spelt right there).
inline const QString kSaveTableFirst = QStringLiteral("Сначала откройте или сохраните таблицу");
// Saving the calendar under a name with the calendar list empty.
inline const QString kCreateCalendar = QStringLiteral("Сначала создайте календарь");
// The questions before a command drops the table or the calendar in memory
// (the calendar's gender is the program's).
inline const QString kDropTable =
    QStringLiteral("Предыдущая таблица будет уничтожена\rПродолжить?");
inline const QString kDropCalendar =
    QStringLiteral("Предыдущая календарь будет уничтожена\rПродолжить?");
// A fixture command with no fixture chosen in the calendar list.
inline const QString kNoFixture = QStringLiteral("Выберите матч в календаре");
// Removing a result with none chosen in the correction selector.
inline const QString kNoResult = QStringLiteral("Выберите результат в списке «Выбирете матч»");
// A calendar command with an empty calendar.
inline const QString kNoFixtures = QStringLiteral("В календаре нет матчей");
// The league check with nothing to report.
inline const QString kNoFindings = QStringLiteral("Ошибок не найдено.");
// The lock question before opening a file another window holds, and the
// question before saving over a file changed on disk since it was read.
inline QString OpenElsewhere(const QString& path) {
    return QStringLiteral("Файл %1 уже открыт в другом окне Табловеда.\rОткрыть всё равно?")
        .arg(QDir::toNativeSeparators(path));
}
inline QString ChangedElsewhere(const QString& path) {
    return QStringLiteral("Файл %1 изменён другой программой после открытия. Заменить его?")
        .arg(QDir::toNativeSeparators(path));
}

}  // namespace texts
