#pragma once
// The per-entry state of the thumbnails view.
#include <QImage>
#include <QtGlobal>
#include <map>
#include <vector>

namespace thumbnails {

struct ThumbnailTables {
    // Size of each entry's picture inside its thumbnail, by list position.
    std::vector<qint32> fittedWidths, fittedHeights;
    // Positions whose cache file could not be written: their cells draw
    // black rather than whatever an earlier listing left there.
    std::vector<bool> unsaved;
    int unsavedCount = 0;
    // Positions a build of this listing has still to write: their cells
    // show the placeholder until then.
    std::vector<bool> pending;
    int pendingCount = 0;
    // The cache pictures of the page on show, by list position. Only that
    // page: scrolling through a large folder never holds more than 16.
    std::map<int, QImage> pagePictures;

    void resize(int count)
    {
        fittedWidths.assign(std::size_t(count), 0);
        fittedHeights.assign(std::size_t(count), 0);
        unsaved.assign(std::size_t(count), false);
        unsavedCount = 0;
        pending.assign(std::size_t(count), false);
        pendingCount = 0;
        pagePictures.clear();
    }
    // Every position waits for a build.
    void awaitBuild()
    {
        pending.assign(fittedWidths.size(), true);
        pendingCount = int(pending.size());
    }
    bool isUnsaved(int position) const
    {
        return position >= 0 && std::size_t(position) < unsaved.size() && unsaved[std::size_t(position)];
    }
    bool isPending(int position) const
    {
        return position >= 0 && std::size_t(position) < pending.size() && pending[std::size_t(position)];
    }
};

} // namespace thumbnails
