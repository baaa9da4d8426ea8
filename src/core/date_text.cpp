/*
 * Formats dates and times in the system locale's short date and long time, the time without its
 * zone. Short dates are kept in a per-thread cache. The long-time format and its TimeWriter are
 * made once, on first use, so a later change of system locale is not picked up. TimeWriter turns
 * formats of plain H, m and s fields with ASCII digits into a field list it fills directly, and
 * hands anything else to QLocale.
 */
#include "core/date_text.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

namespace core {

namespace {
QString longTimeFormat()
{
    // Qt's long formats carry the time zone ("t"); drop it and the space or
    // bracket around it.
    static const QString format = [] {
        QString f = QLocale::system().timeFormat(QLocale::LongFormat);
        // For example "HH:mm:ss t" and "HH:mm:ss (t)" both become "HH:mm:ss".
        f.remove(QRegularExpression(QStringLiteral("\\s*\\(?t+\\)?")));
        return f.trimmed();
    }();
    return format;
}
} // namespace

QString shortDateText(const QDate& date)
{
    // The files of a folder share few dates (a list build asks for each
    // file's): format each date once.
    static thread_local QHash<QDate, QString> known;
    if (const auto it = known.constFind(date); it != known.cend())
        return *it;
    // The cache is emptied whole once it holds 4096 dates, which bounds it for each thread.
    if (known.size() >= 4096)
        known.clear();
    const QString text = QLocale::system().toString(date, QLocale::ShortFormat);
    known.insert(date, text);
    return text;
}

QString longTimeText(const QTime& time)
{
    static const TimeWriter write(QLocale::system(), longTimeFormat());
    return write(time);
}

QString generalDateText(const QDateTime& when)
{
    const QString date = shortDateText(when.date());
    // Only exactly 00:00:00.000 counts as midnight.
    if (when.time() == QTime(0, 0))
        return date;
    return date + u' ' + longTimeText(when.time());
}

QString titleCaption(const QDateTime& now)
{
    return QString::fromUtf8(kTitlePrefix) + shortDateText(now.date()) + QStringLiteral("  --  ")
        + longTimeText(now.time());
}

TimeWriter::TimeWriter(const QLocale& locale, const QString& format) : locale_(locale), format_(format)
{
    // A locale with other digits keeps direct_ false, so every time goes through QLocale.
    if (locale.zeroDigit() != QLatin1String("0"))
        return;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'H' || c == u'm' || c == u's') {
            // As QLocale reads them: "HHH" is "HH" then "H".
            qsizetype run = 1;
            while (i + run < format.size() && format[i + run] == c)
                ++run;
            const int width = run >= 2 ? 2 : 1;
            fields_.push_back({c.unicode(), width, {}});
            i += width;
        } else if (c == u'\'' || (c.unicode() < 128 && c.isLetter())) {
            // Quoted text, 12-hour clocks, AM/PM, milliseconds, zones: QLocale's.
            fields_.clear();
            return;
        } else {
            if (fields_.empty() || fields_.back().letter != 0)
                fields_.push_back({0, 0, {}});
            fields_.back().literal += c;
            ++i;
        }
    }
    direct_ = true;
}

QString TimeWriter::operator()(const QTime& time) const
{
    if (!direct_ || !time.isValid())
        return locale_.toString(time, format_);
    QString text;
    text.reserve(format_.size() + 4);
    for (const Field& f : fields_) {
        if (f.letter == 0) {
            text += f.literal;
            continue;
        }
        const int value = f.letter == u'H' ? time.hour() : f.letter == u'm' ? time.minute() : time.second();
        // Width 1 still writes two digits from 10 up: with "H:mm", 9:05 gives "9:05" and 14:05
        // gives "14:05".
        if (f.width == 2 || value >= 10)
            text += QChar(char16_t(u'0' + value / 10));
        text += QChar(char16_t(u'0' + value % 10));
    }
    return text;
}

} // namespace core
