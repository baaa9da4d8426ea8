#pragma once
// The right-click menus of the file list and of the folder tree.
#include "model/commands.h"

#include <QPoint>

namespace model {

class PopupMenus {
public:
    virtual ~PopupMenus() = default;
    // Shows the file list's menu at a point of the screen, the given item
    // drawn as the default one.
    virtual void popupFileListMenu(const QPoint& globalPos, CommandId defaultItem) = 0;
    // Shows the folder tree's menu; its default item is New folder.
    virtual void popupFolderTreeMenu(const QPoint& globalPos) = 0;
};

} // namespace model
