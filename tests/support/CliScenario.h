#pragma once
// Steps of the end-to-end scenarios through jcyl-cli on a hospital that jcyl-fixture wrote: the options
// of both programs, the day count, the calendar's days and a day played as a careful director plays it.

#include <QString>
#include <QStringList>

#include "support/CliSession.h"

namespace jcyl::testing {

// The device's date of every scenario; day 0 of its hospitals is 1 January 2027.
inline const QString kScenarioToday = QStringLiteral("2027-03-01");

// jcyl-cli's options for a data folder, with a fixed date and seed.
QStringList CliArgs(const QString& dataDir);
// jcyl-fixture writes tests/fixtures/NAME into the data folder.
void WriteFixture(const char* name, const QString& dataDir);
// The open hospital's day count.
int Day(CliSession& cli);
// A day of the calendar's events (or none): the draw only runs on the others.
bool IsCalendarDay(int day);
// Answers a question of the calendar as a careful director does: pay, approve, otherwise the first answer.
void AnswerCalendar(CliSession& cli);
// One day on, then the dialog it opened that starts with one of `awaited` (empty when none); any other
// question is answered first, and the month's statistics of the 15th are closed.
QString NextDay(CliSession& cli, const QStringList& awaited);

}  // namespace jcyl::testing
