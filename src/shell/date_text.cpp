#include "shell/date_text.h"

#include "shell/main_window_layout.h"

#include <QLocale>
#include <QRegularExpression>

namespace shell {

namespace {
QString longTimeFormat()
{
    // Qt's long formats carry the time zone ("t"); drop it and the space or
    // bracket around it.
    static const QString format = [] {
        QString f = QLocale::system().timeFormat(QLocale::LongFormat);
        f.remove(QRegularExpression(QStringLiteral("\\s*\\(?t+\\)?")));
        return f.trimmed();
    }();
    return format;
}
} // namespace

QString shortDateText(const QDate& date)
{
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

QString longTimeText(const QTime& time)
{
    return QLocale::system().toString(time, longTimeFormat());
}

QString generalDateText(const QDateTime& when)
{
    const QString date = shortDateText(when.date());
    if (when.time() == QTime(0, 0))
        return date;
    return date + u' ' + longTimeText(when.time());
}

QString titleCaption(const QDateTime& now)
{
    return QString::fromUtf8(kTitlePrefix) + shortDateText(now.date()) + QStringLiteral("  --  ")
        + longTimeText(now.time());
}

} // namespace shell
