#include "shell/date_text.h"

#include "shell/main_window_layout.h"

#include <QHash>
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
    // The files of a folder share few dates (a list build asks for each
    // file's): format each date once.
    static thread_local QHash<QDate, QString> known;
    if (const auto it = known.constFind(date); it != known.cend())
        return *it;
    if (known.size() >= 4096)
        known.clear();
    const QString text = QLocale::system().toString(date, QLocale::ShortFormat);
    known.insert(date, text);
    return text;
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
