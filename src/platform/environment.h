// What the program asks of the machine it runs on: the clock, the computer's name, its
// folders and settings, and ending the process. Each can be replaced by a test.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

// The clock. Tests fix it with setClock; an empty function restores the real one.
QDateTime Now();
QDate Today();
void setClock(std::function<QDateTime()> clock);

// Asks the C library to keep the memory a report frees for the next one rather than hand it
// back to the system at once: a report of tens of thousands of rows frees as many small blocks
// when it is shown again, and taking the pages back from the system cost a third as much as
// reading the rows. Call once, first thing in main().
void KeepFreedMemoryForReuse();

// The short host name: up to the first ".", at most 30 characters (the width of partname).
QString ComputerName();
void setComputerName(const QString& name);  // empty restores the real host name

// Ends the program: it leaves the event loop and ends in order (RunProgram), with
// `exitCode` as its status. Tests install a handler that records the request instead;
// callers return straight after calling it.
void EndProgram(int exitCode = 0);
void setEndProgramHandler(std::function<void(int)> handler);

// True when nobody can see the program's windows: the start command runs the program in a
// virtual X server on a machine without a display and says so with ORVESSA_VIRTUAL_DISPLAY=1.
// A box there would wait for an answer nobody can give.
bool OnVirtualDisplay();

// The folder holding company files, "COMPACT.txt" and settings: ORVESSA_HOME when set,
// otherwise $XDG_DATA_HOME/orvessa (normally ~/.local/share/orvessa). Created when missing.
QString DataFolder();
// The folder of the executable, and the report templates beside it.
QString ProgramFolder();
QString ReportFolder();

// Settings of this installation, kept in "orvessa.ini" in the data folder.
QVariant Setting(const QString& key, const QVariant& fallback = {});
void SetSetting(const QString& key, const QVariant& value);
