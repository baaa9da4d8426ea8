#include "model/listing.h"

#include "core/pattern_groups.h"
#include "core/program_folder.h"
#include "platform/file_system.h"
#include "platform/places.h"

#include <algorithm>

namespace model {

Listing::Listing(platform::FileSystem& fs, QObject* parent) : QObject(parent), fs_(fs)
{
    setPattern(pattern_);
}

bool Listing::setFolder(const QString& folder)
{
    const QString clean = platform::cleanFolderPath(folder);
    if (!clean.startsWith(u'/') || !fs_.isFolder(clean))
        return false;
    if (clean == folder_)
        return true;
    folder_ = clean;
    refresh();
    emit folderChanged();
    return true;
}

namespace {
// "*.ext" with a plain ASCII extension: such a part matches exactly the
// names ending in ".ext", ignoring case.
bool isSuffixPattern(const QString& p)
{
    if (p.size() < 3 || !p.startsWith(QLatin1String("*.")))
        return false;
    return std::all_of(p.cbegin() + 2, p.cend(), [](QChar c) {
        return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_' || c == u'-');
    });
}
} // namespace

void Listing::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    matchAll_ = false;
    suffixes_.clear();
    wildcards_.clear();
    for (const QString& part : core::patternParts(pattern)) {
        // "*.*" also matches names without a dot, as it always has on the
        // systems this pattern syntax comes from.
        const QString p = part == QLatin1String("*.*") ? QStringLiteral("*") : part;
        if (p == u"*") {
            matchAll_ = true;
        } else if (isSuffixPattern(p)) {
            suffixes_.append(p.mid(1));
        } else {
            QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p),
                                  QRegularExpression::CaseInsensitiveOption);
            if (re.isValid())
                wildcards_.push_back(std::move(re));
        }
    }
    refresh();
}

void Listing::setShowSystemFiles(bool on)
{
    showSystem_ = on;
    refresh();
}

void Listing::setShowHiddenFiles(bool on)
{
    showHidden_ = on;
    refresh();
}

QString Listing::name(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return entries_[index];
}

void Listing::setCurrentIndex(int index)
{
    current_ = index >= 0 && index < count() ? index : -1;
}

QString Listing::currentPath() const
{
    const QString current = currentName();
    return current.isEmpty() ? QString() : core::joinPath(folder_, current);
}

void Listing::beginRebuild()
{
    thumbnailsOutOfDate_ = true;
    pictureCount_ = 0;
    emit rebuilding();
}

void Listing::endRebuild(int pictures)
{
    pictureCount_ = pictures;
    emit rebuilt();
}

bool Listing::matches(const QString& name) const
{
    return !hidesAsHidden(name) && patternMatches(name);
}

bool Listing::patternMatches(const QString& name) const
{
    if (matchAll_)
        return true;
    for (const QString& suffix : suffixes_) {
        if (name.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    }
    return std::any_of(wildcards_.cbegin(), wildcards_.cend(),
                       [&](const QRegularExpression& re) { return re.match(name).hasMatch(); });
}

void Listing::refresh()
{
    entries_.clear();
    current_ = -1;
    if (folder_.isEmpty())
        return;
    // Sorted by name ignoring case, then by name. Each name is folded once:
    // comparing folded names orders them as comparing the names ignoring
    // case does, at a fraction of the cost.
    struct Keyed {
        QString folded;
        QString name;
    };
    std::vector<Keyed> keyed;
    // Linux file systems have no system attribute, so the system switch
    // never hides anything here.
    for (QString& n : fs_.fileNames(folder_)) {
        if (matches(n))
            keyed.push_back({n.toCaseFolded(), std::move(n)});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        const int c = a.folded.compare(b.folded);
        return c != 0 ? c < 0 : a.name < b.name;
    });
    entries_.reserve(qsizetype(keyed.size()));
    for (Keyed& k : keyed)
        entries_.append(std::move(k.name));
}

} // namespace model
