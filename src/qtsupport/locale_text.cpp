/*
 * Converts between QDateTime and a fractional day count from 30 December 1899, and formats times,
 * dates and scores with the system locale. highScoreDateText goes back through fromDayCount, and
 * then through longTimeText. longTimeText rebuilds a plain clock format from the locale's long
 * format via clockFormat. scoreText takes its unit from the installed translation and asks
 * language.h whether a bare zero gets its digit.
 */
#include "qtsupport/locale_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <cstdint>

#include "engine/score.h"
#include "qtsupport/language.h"

namespace mukur3 {

namespace {

constexpr double kMsPerDay = 86'400'000.0;
const QDate kDayZero(1899, 12, 30);
// 1 January 0001 and 31 December 9999 as day counts.
constexpr double kFirstDay = -693'593.0;
constexpr double kLastDay = 2'958'466.0;

}  // namespace

double dayCount(const QDateTime& local) {
    const auto days = static_cast<double>(kDayZero.daysTo(local.date()));
    const double fraction = local.time().msecsSinceStartOfDay() / kMsPerDay;
    // The fraction moves away from zero along with the sign of days: 29 December 1899 06:00 gives
    // days -1 and fraction 0.25, so -1.25. 30 December itself takes the positive branch.
    return days < 0 ? days - fraction : days + fraction;
}

Calendar currentCalendar() {
    const QDateTime now = QDateTime::currentDateTime();
    // The time of day as a fraction, the epoch seconds and the day count all come from one
    // reading, so they agree with each other.
    return {now.time().msecsSinceStartOfDay() / 86'400'000.0, now.toSecsSinceEpoch(), dayCount(now)};
}

QDateTime fromDayCount(double count) {
    // Written as a negated range test so that NaN also falls out as invalid.
    if (!(count >= kFirstDay && count < kLastDay)) return {};
    // Rounded to the millisecond as a whole, so a time a hair short of midnight carries into the next day.
    const auto ms = std::llround(count * kMsPerDay);
    const auto msPerDay = static_cast<std::int64_t>(kMsPerDay);
    // Division truncates toward zero and the remainder keeps the sign of ms. For -1.25, ms is
    // -108,000,000, which gives day -1 (29 December) and |remainder| 21,600,000, which is 06:00.
    const QDate date = kDayZero.addDays(ms / msPerDay);
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(std::abs(ms % msPerDay)));
    return QDateTime(date, time);
}

QString clockFormat(const QString& longFormat) {
    // Only the hour and the AM/PM marker follow the locale; separators, words and zones do not.
    static const QRegularExpression hourField("[hH]");
    // Two-letter forms are listed before single letters, so "AP" is matched whole.
    static const QRegularExpression markerField("ap|AP|Ap|aP|a|A");
    const qsizetype hour = longFormat.indexOf(hourField);
    // "hh" in the locale's format keeps the leading zero; a single "h" or "H" drops it.
    const bool twoDigits =
        hour >= 0 && hour + 1 < longFormat.size() && longFormat[hour + 1] == longFormat[hour];
    const qsizetype marker = longFormat.indexOf(markerField);
    const bool twelveHours = marker >= 0;
    const QString clock = QString(twelveHours ? "h" : "H").repeated(twoDigits ? 2 : 1) + ":mm:ss";
    if (!twelveHours) return clock;
    return marker < hour ? "Ap " + clock : clock + " Ap";  // Ap: the locale's own marker text
}

QString longTimeText(QTime time) {
    const QLocale locale = QLocale::system();
    return locale.toString(time, clockFormat(locale.timeFormat(QLocale::LongFormat)));
}

QString durationText(int ms) {
    return QTime::fromMSecsSinceStartOfDay(ms).toString("H:mm:ss");
}

QString highScoreDateText(double count) {
    const QDateTime when = fromDayCount(count);
    if (!when.isValid()) return {};
    QString text = QLocale::system().toString(when.date(), QLocale::ShortFormat);
    double whole = 0;
    // modf gives the fractional part: 45000.0 shows the date alone, while 45000.5 adds noon.
    if (std::modf(count, &whole) != 0.0) text += u' ' + longTimeText(when.time());
    return text;
}

QString scoreText(std::int32_t score) {
    const QString unit = QCoreApplication::translate("mukur3", "点", "after a score's digits");
    const std::string separator = QLocale::system().groupSeparator().toStdString();
    // Only English zero is built here, as "0" plus the unit; every other case goes to formatScore.
    if (score == 0 && englishShown()) return "0" + unit;
    return QString::fromStdString(formatScore(score, separator, unit.toStdString()));
}

}  // namespace mukur3
