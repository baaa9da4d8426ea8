/*
 * Gathers failed file names into groups keyed by the step that failed, with groups in the order of
 * their first failure. It turns them into one warning text with a heading per group and at most
 * kNamesShown names in each. showFailures shows that text only when something was added.
 */
#include "fileops/failure_report.h"

#include "platform/message_boxes.h"
#include "ui/messages.h"

#include <algorithm>

namespace fileops {

namespace {
// A name may hold line breaks or other control characters; each shows as
// "?" so that one name stays one line of the message.
QString shownName(const QString& name)
{
    QString shown = name;
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    return shown;
}
} // namespace

void FailureReport::add(const QString& what, const QString& name, const QString& reason)
{
    auto it = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) { return g.what == what; });
    if (it == groups_.end()) {
        groups_.append(Group{what, {}, {}});
        it = groups_.end() - 1;
    }
    QString line = QStringLiteral("    ") + shownName(name);
    if (!reason.isEmpty())
        line += QStringLiteral("  (") + reason + u')';
    it->lines.append(line);
    // lines holds the cleaned name for display, while names keeps the raw name so that names() can
    // be compared with real file names.
    it->names.append(name);
}

QStringList FailureReport::names() const
{
    QStringList all;
    for (const Group& g : groups_)
        all += g.names;
    return all;
}

QString FailureReport::text() const
{
    QStringList out;
    for (const Group& g : groups_) {
        out.append(g.lines.size() == 1 ? QStringLiteral("This file was not %1:").arg(g.what)
                                       : QStringLiteral("These %1 files were not %2:").arg(g.lines.size()).arg(g.what));
        out += g.lines.mid(0, kNamesShown);
        // Example: 15 copied failures give "These 15 files were not copied:", the first 12 lines,
        // and "... and 3 more".
        if (g.lines.size() > kNamesShown)
            out.append(QStringLiteral("    ... and %1 more").arg(g.lines.size() - kNamesShown));
    }
    return out.join(u'\n');
}

void showFailures(platform::MessageBoxes& boxes, const FailureReport& report)
{
    if (report.isEmpty())
        return;
    ui::warn(boxes, report.text());
}

} // namespace fileops
