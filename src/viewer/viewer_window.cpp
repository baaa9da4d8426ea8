#include "viewer/viewer_window.h"

#include "ui/fixed_window.h"
#include "ui/fonts.h"
#include "ui/look.h"
#include "ui/picture_box.h"
#include "viewer/slide_decoder.h"
#include "viewer/slide_rules.h"

#include <QAccessible>
#include <QLabel>
#include <QMouseEvent>

namespace viewer {

namespace {
// Places inside the window and inside the picture box, in twips.
constexpr QRect kPictureBox{120, 120, 14895, 10815};
constexpr QRect kLine{120, 5280, 14535, 375};
} // namespace

ViewerWindow::ViewerWindow(const char* windowName, const QString& caption, QSize windowTwips)
{
    ui::setUpFixedWindow(*this, {.objectName = windowName,
                                 .title = caption,
                                 .sizeTwips = windowTwips,
                                 .background = QColor(Qt::black)});
    // The window takes every key itself.
    setFocusPolicy(Qt::StrongFocus);

    pictureBox_ = new ui::PictureBox(this);
    pictureBox_->setObjectName(QStringLiteral("pictureBox"));
    pictureBox_->setAccessibleName(QStringLiteral("Picture"));
    pictureBox_->setGeometry(ui::toPixels(kPictureBox));
    pictureBox_->setFocusPolicy(Qt::NoFocus);
    pictureBox_->installEventFilter(this);

    messageLine_ = new QLabel(pictureBox_);
    messageLine_->setObjectName(QStringLiteral("messageLine"));
    messageLine_->setGeometry(ui::toPixels(kLine));
    messageLine_->setAlignment(Qt::AlignCenter);
    messageLine_->setFont(ui::fontFor(ui::FontRole::LargeFixed));
    QPalette linePal = messageLine_->palette();
    linePal.setColor(QPalette::WindowText, ui::kFieldColour); // light on the black picture
    messageLine_->setPalette(linePal);
    messageLine_->setAttribute(Qt::WA_TransparentForMouseEvents);
    messageLine_->hide();
}

qreal ViewerWindow::renderScale() const
{
    return pictureBox_->renderScale();
}

void ViewerWindow::paintSlide(const DecodedSlide& slide, const QString& name)
{
    if (slide.image)
        pictureBox_->paintPicture(*slide.image, slide.target);
    else
        showLine(undecodableText(name));
}

void ViewerWindow::showLine(const QString& text)
{
    messageLine_->setText(text);
    messageLine_->show();
}

void ViewerWindow::hideLine()
{
    messageLine_->hide();
}

void ViewerWindow::changeEvent(QEvent* event)
{
    // The window's name is its caption, which names the file shown: assistive
    // tools are told at every step, as they are when a label changes (Qt
    // itself does not tell them when a caption changes).
    if (event->type() == QEvent::WindowTitleChange) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    QWidget::changeEvent(event);
}

bool ViewerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pictureBox_ && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton)
            rightButtonPressed(mouse->globalPosition().toPoint());
    } else if (watched == pictureBox_ && event->type() == QEvent::MouseButtonDblClick
               && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // A double-click anywhere on the picture ends the window.
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace viewer
