#pragma once
// Dates and times as the program writes them: the user's short date and
// long time (without a time zone, which the title bar and the file list
// have no room for).
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <vector>

namespace core {

// The title bar reads this, then the date and the time.
inline constexpr const char* kTitlePrefix = "Brannock's Picture Viewer  --  ";

QString shortDateText(const QDate& date);
QString longTimeText(const QTime& time);
// The short date, a space and the long time; the date alone at midnight.
QString generalDateText(const QDateTime& when);
// The main window's caption at a moment.
QString titleCaption(const QDateTime& now);

// Writes times in one locale and format exactly as QLocale does. A list
// build writes one per file, and QLocale's general formatter costs more
// than the rest of the row: formats made of hours (H, HH), minutes and
// seconds in ASCII digits, the usual long formats, are filled in here.
class TimeWriter {
public:
    TimeWriter(const QLocale& locale, const QString& format);
    QString operator()(const QTime& time) const;
    // True when the format is filled in here rather than by QLocale.
    bool direct() const { return direct_; }

private:
    struct Field {
        char16_t letter; // 'H', 'm' or 's'; 0 for literal text
        int width;       // 1: no leading zero, 2: always two digits
        QString literal;
    };
    QLocale locale_;
    QString format_;
    std::vector<Field> fields_;
    bool direct_ = false;
};

} // namespace core
