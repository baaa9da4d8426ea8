/*
 * Shows one path as a fully expanded chain of entries, from the place root down to the current
 * folder, with the current folder's sub-folders under it. setFolder checks and stores the folder
 * and root, then rebuild recreates every item. Each item carries its full path under kPathRole,
 * and pathOf reads it back. Left clicks, and Enter or Space on the current entry, emit
 * folderClicked; the right button and the menu key emit rightPressed instead.
 */
#include "ui/folder_tree.h"

#include "core/program_folder.h"
#include "model/listing.h"
#include "platform/file_system.h"
#include "platform/places.h"
#include "ui/menu_key.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <algorithm>

namespace ui {

namespace {
// Item data role that holds an entry's full path, apart from its label.
constexpr int kPathRole = Qt::UserRole + 1;
}

FolderTree::FolderTree(platform::FileSystem& fs, QWidget* parent) : QTreeWidget(parent), fs_(fs)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(12);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setExpandsOnDoubleClick(false);
    // Every entry is always open: no expand arrows.
    setStyleSheet(QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        emit folderClicked(pathOf(item));
    });
}

QString FolderTree::pathOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kPathRole).toString() : QString();
}

bool FolderTree::setFolder(const QString& folder, const QString& placeRoot)
{
    // Both paths are cleaned first, so that the inside test and the prefix cutting in rebuild
    // compare like with like.
    const QString clean = platform::cleanFolderPath(folder);
    const QString root = platform::cleanFolderPath(placeRoot);
    if (!platform::folderIsInside(clean, root) || !fs_.isFolder(clean))
        return false;
    folder_ = clean;
    root_ = root;
    rebuild();
    return true;
}

void FolderTree::rebuild()
{
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The chain from the place's root down to the current folder.
    QStringList chain{root_};
    if (folder_ != root_) {
        // Cuts off the root and its separator, or only the leading slash when the root is "/". For
        // example, root /media/usb and folder /media/usb/a/b give rest "a/b", which adds two links
        // to the chain.
        const QString rest = folder_.mid(root_ == QLatin1String("/") ? 1 : root_.size() + 1);
        for (const QString& part : rest.split(u'/', Qt::SkipEmptyParts))
            chain.append(core::joinPath(chain.last(), part));
    }
    QTreeWidgetItem* parent = nullptr;
    for (const QString& path : chain) {
        // The top entry shows the whole root path; deeper entries show only their last name.
        const QString label = parent ? path.section(u'/', -1) : path;
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
        item->setText(0, label);
        item->setIcon(0, open);
        item->setData(0, kPathRole, path);
        item->setExpanded(true);
        parent = item;
    }
    QStringList subs = fs_.folderNames(folder_);
    // Without a followed listing, hidden folders are always left out.
    if (!files_ || !files_->showHiddenFiles())
        subs.removeIf([](const QString& name) { return name.startsWith(u'.'); });
    std::sort(subs.begin(), subs.end(), [](const QString& a, const QString& b) {
        // Sorts without regard to case, then breaks ties by case, so names such as "a" and "A"
        // always come in the same order.
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    for (const QString& name : subs) {
        auto* item = new QTreeWidgetItem(parent);
        item->setText(0, name);
        item->setIcon(0, closed);
        item->setData(0, kPathRole, core::joinPath(folder_, name));
    }
    // The last chain entry is the current folder: it becomes the current item and is scrolled into
    // view.
    if (parent) {
        parent->setExpanded(true);
        setCurrentItem(parent);
        scrollToItem(parent);
    }
}

void FolderTree::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // The right button never changes the current folder.
        emit rightPressed(event->globalPosition().toPoint());
        // Accepting without calling the base handler leaves the selection where it was.
        event->accept();
        return;
    }
    emit otherButtonPressed();
    QTreeWidget::mousePressEvent(event);
}

void FolderTree::keyPressEvent(QKeyEvent* event)
{
    // Keyboard users open the highlighted entry with Enter or Space, as a
    // click would.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        && currentItem()) {
        emit folderClicked(pathOf(currentItem()));
        return;
    }
    if (ui::isMenuKey(*event) && currentItem()) {
        emit rightPressed(viewport()->mapToGlobal(visualItemRect(currentItem()).center()));
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

} // namespace ui
