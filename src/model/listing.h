#pragma once
// The listing: the model of the current folder. It holds the names of the
// files (never folders) that match the pattern and pass the system/hidden switches,
// sorted by name ignoring case. Row i of the visible list is entry i here.
#include <QObject>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace platform {
class FileSystem;
}

namespace model {

class Listing : public QObject {
    Q_OBJECT
public:
    explicit Listing(platform::FileSystem& fs, QObject* parent = nullptr);

    QString folder() const { return folder_; }
    // Opens a folder: false (and nothing changes) when it is not a readable
    // folder. Opening another folder re-reads it and raises folderChanged;
    // opening the folder already shown does neither.
    bool setFolder(const QString& folder);

    QString pattern() const { return pattern_; }
    void setPattern(const QString& pattern); // re-reads the folder
    bool showSystemFiles() const { return showSystem_; }
    bool showHiddenFiles() const { return showHidden_; }
    void setShowSystemFiles(bool on);
    void setShowHiddenFiles(bool on);
    // The pattern lists the name (the hidden-files switch aside).
    bool patternMatches(const QString& name) const;
    // The hidden-files switch leaves the name out, whatever the pattern.
    bool hidesAsHidden(const QString& name) const { return !showHidden_ && name.startsWith(u'.'); }

    int count() const { return static_cast<int>(entries_.size()); }
    QString name(int index) const;
    const QStringList& entries() const { return entries_; }

    int currentIndex() const { return current_; }
    void setCurrentIndex(int index); // out of range: no current entry
    QString currentName() const { return name(current_); }

    // The current entry's full path; empty when there is none.
    QString currentPath() const;

    // Re-reads the folder with the same folder, pattern and switches.
    void refresh();

    // The pictures among the entries, counted by the last list build.
    int pictureCount() const { return pictureCount_; }
    // The thumbnails no longer match the entries: the grid is rebuilt when
    // it is next shown.
    bool thumbnailsOutOfDate() const { return thumbnailsOutOfDate_; }
    void setThumbnailsOutOfDate(bool outOfDate) { thumbnailsOutOfDate_ = outOfDate; }
    // A list build starts: the thumbnails are out of date and no picture is
    // counted yet.
    void beginRebuild();
    // The list build ended with this many pictures.
    void endRebuild(int pictures);

signals:
    void folderChanged();
    // A list build starts: a thumbnail build under way stops.
    void rebuilding();
    // A list build ended: the grid, when shown, rebuilds.
    void rebuilt();

private:
    bool matches(const QString& name) const;

    platform::FileSystem& fs_;
    QString folder_;
    QString pattern_ = QStringLiteral("*.*");
    // The pattern's parts: "*" matches every name, "*.ext" is tested as a
    // suffix (the usual case, and much quicker than a regular expression),
    // any other part as a regular expression.
    bool matchAll_ = false;
    QStringList suffixes_;
    std::vector<QRegularExpression> wildcards_;
    bool showSystem_ = false;
    bool showHidden_ = false;
    QStringList entries_;
    int current_ = -1;
    int pictureCount_ = 0;
    bool thumbnailsOutOfDate_ = false;
};

} // namespace model
