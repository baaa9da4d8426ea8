/*
 * Keeps a folder's file names that pass the wildcard pattern and the hidden switch, sorted, with a
 * current index. Every setter rebuilds the whole list from the file system. Each rebuild resets
 * the current index to none (-1), so an index set before a change is lost.
 */
#include "browser/file_list.h"

#include "platform/file_system.h"
#include "platform/places.h"

#include <algorithm>

namespace browser {

FileList::FileList(platform::FileSystem& fs, QObject* parent) : QObject(parent), fs_(fs)
{
    setPattern(pattern_);
}

bool FileList::setFolder(const QString& folder)
{
    const QString clean = platform::cleanFolderPath(folder);
    // Only an absolute path to an existing folder is taken; anything else returns false and keeps
    // the old folder.
    if (!clean.startsWith(u'/') || !fs_.isFolder(clean))
        return false;
    // The same folder again neither re-reads nor signals.
    if (clean == folder_)
        return true;
    folder_ = clean;
    refresh();
    emit folderChanged();
    return true;
}

void FileList::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    wildcards_.clear();
    // Patterns are split on ';'. An empty pattern, or one whose parts are all invalid, leaves no
    // wildcards, and matches() then rejects every name.
    for (const QString& part : pattern.split(u';', Qt::SkipEmptyParts)) {
        // "*.*" also matches names without a dot, as it always has on the
        // systems this pattern syntax comes from.
        const QString p = part.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : part.trimmed();
        QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p),
                              QRegularExpression::CaseInsensitiveOption);
        if (re.isValid())
            wildcards_.push_back(std::move(re));
    }
    refresh();
}

void FileList::setShowSystemFiles(bool on)
{
    showSystem_ = on;
    refresh();
}

void FileList::setShowHiddenFiles(bool on)
{
    showHidden_ = on;
    refresh();
}

QString FileList::name(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return entries_[index];
}

void FileList::setCurrentIndex(int index)
{
    current_ = index >= 0 && index < count() ? index : -1;
}

bool FileList::matches(const QString& name) const
{
    if (!showHidden_ && name.startsWith(u'.'))
        return false;
    return std::any_of(wildcards_.cbegin(), wildcards_.cend(),
                       [&](const QRegularExpression& re) { return re.match(name).hasMatch(); });
}

void FileList::refresh()
{
    entries_.clear();
    current_ = -1;
    if (folder_.isEmpty())
        return;
    // Linux file systems have no system attribute, so the system switch
    // never hides anything here.
    for (QString& n : fs_.fileNames(folder_)) {
        if (matches(n))
            entries_.append(std::move(n));
    }
    // Names are ordered case-insensitively, with ties broken by the exact text: "A.jpg" sorts
    // before "a.jpg" because 'A' comes before 'a'.
    std::sort(entries_.begin(), entries_.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

} // namespace browser
