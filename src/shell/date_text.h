#pragma once
// Dates and times as the program writes them: the user's short date and
// long time (without a time zone, which the title bar and the file list
// have no room for).
#include <QDateTime>
#include <QString>

namespace shell {

QString shortDateText(const QDate& date);
QString longTimeText(const QTime& time);
// The short date, a space and the long time; the date alone at midnight.
QString generalDateText(const QDateTime& when);
// The main window's caption at a moment.
QString titleCaption(const QDateTime& now);

} // namespace shell
