#include "platform/message_boxes.h"

#include <QMessageBox>

namespace platform {

BoxAnswer WidgetMessageBoxes::ask(const BoxRequest& request)
{
    QMessageBox box(parent_);
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setAccessibleName(request.title);
    box.setAccessibleDescription(request.text);
    switch (request.icon) {
    case BoxIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case BoxIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case BoxIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    if (request.buttons == BoxButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return BoxAnswer::Ok;
}

} // namespace platform
