#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

// The lines of the program's text files, Windows-1251.
//
// Reading: a line ends at a line feed, a carriage return is never part of a
// line, byte 26 ends the file, and a last line without a break is still read.
// Writing: every line is ended by CR LF.
//
// Input/output errors throw LeagueError naming the cause: "File not found",
// "File access denied", "Disk full", otherwise "I/O error <code>".

// Reads the rest of an open device.
QStringList ReadLines(QIODevice& device);
QStringList ReadLines(const QString& path);

// Writes to an open device.
void WriteLines(QIODevice& device, const QStringList& lines);
// Replaces the file at path atomically: on any failure the previous file
// stays as it was.
void WriteLines(const QString& path, const QStringList& lines);

// The same for bytes already encoded: written whole or an error thrown.
void WriteAll(QIODevice& device, const QByteArray& bytes);
void ReplaceFile(const QString& path, const QByteArray& bytes);

// The message of a system error code (errno), as the run time words it.
QString IoErrorText(int code);
