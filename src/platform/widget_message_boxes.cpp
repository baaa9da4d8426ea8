#include "platform/message_boxes.h"

#include <QMessageBox>
#include <QPointer>

namespace platform {

BoxAnswer WidgetMessageBoxes::ask(const BoxRequest& request)
{
    // The box is a transient of its owner, so that it shows over it. Should
    // the owner go while the box waits, the box goes with it: No.
    QPointer<QMessageBox> box = new QMessageBox(owner_ ? owner_() : nullptr);
    box->setWindowTitle(request.title);
    box->setText(request.text);
    box->setAccessibleDescription(request.text);
    switch (request.icon) {
    case BoxIcon::None: box->setIcon(QMessageBox::NoIcon); break;
    case BoxIcon::Warning: box->setIcon(QMessageBox::Warning); break;
    case BoxIcon::Information: box->setIcon(QMessageBox::Information); break;
    }
    const bool question = request.buttons == BoxButtons::YesNo;
    if (question) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
    }
    const int answer = box->exec();
    delete box.data();
    if (!question)
        return BoxAnswer::Ok;
    return answer == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
}

} // namespace platform
