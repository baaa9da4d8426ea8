#pragma once
// The one message a file command shows at its end when some of its files
// could not be handled: which files, grouped by what did not happen to them
// ("copied", "moved", "deleted", ...), each with a short reason.
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class MessageBoxes;
}

namespace fileops {

class FailureReport {
public:
    // what: the past participle of the step that failed ("copied").
    void add(const QString& what, const QString& name, const QString& reason = {});
    bool isEmpty() const { return groups_.isEmpty(); }
    // Every name the report holds, in the order they were added.
    QStringList names() const;
    // The message text; empty when nothing failed.
    QString text() const;

    // A long list would make a box taller than the screen.
    static constexpr int kNamesShown = 12;

private:
    struct Group {
        QString what;
        QStringList lines;
        QStringList names;
    };
    QList<Group> groups_;
};

// Shows the report in a "Message Brannock" warning box; nothing when empty.
void showFailures(platform::MessageBoxes& boxes, const FailureReport& report);

} // namespace fileops
