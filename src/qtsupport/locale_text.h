// Dates and times as the player's locale writes them, for the window's clock and the high-score
// table, and the day count the table stores them as.
#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>

#include "engine/host.h"

namespace mukur3 {

// Days since 30 December 1899, 00:00, with the time of day as the fraction (0.5 is noon). Before that
// day the count is negative and its fraction still runs forward into the day: -1.25 is 29 December
// 1899, 6:00.
double dayCount(const QDateTime& local);
// The reverse, to the millisecond; invalid outside the years 1 to 9999.
QDateTime fromDayCount(double dayCount);
// The system clock now, read once.
Calendar currentCalendar();

// The clock's format from a locale's long time format: the hour with or without its leading zero,
// ":mm:ss", and the AM/PM marker before or after where the locale has a 12-hour clock:
// "H時mm分ss秒 t" gives "H:mm:ss", "h:mm:ss AP t" gives "h:mm:ss Ap".
QString clockFormat(const QString& longFormat);
// A time of day in the system locale's clock format: "14:05:09", "2:05:09 PM".
QString longTimeText(QTime time);
// A time taken, under a day, the same in every language: "0:04:44", "13:00:05".
QString durationText(int ms);
// The system locale's short date, one blank and the long time; the time is left out when the
// fraction of the day count is exactly 0. Empty outside the years 1 to 9999.
QString highScoreDateText(double dayCount);
// A score in the system's digit grouping and the language shown: "1,234点", "1,234 pts"; 0 has no
// digit in Japanese ("点") and its digit in English ("0 pts").
QString scoreText(std::int32_t score);

}  // namespace mukur3
