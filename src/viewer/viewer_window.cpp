#include "viewer/viewer_window.h"

#include "app/main_window.h"
#include "app/program.h"
#include "model/listing.h"
#include "ui/file_list_box.h"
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

ViewerWindow::ViewerWindow(app::Program& program, const char* windowName, const QString& caption, QSize windowTwips)
    : program_(program)
{
    ui::setUpFixedWindow(*this, {.objectName = windowName,
                                 .title = caption,
                                 .sizeTwips = windowTwips,
                                 .background = QColor(Qt::black)});
    setWindowIcon(program.window().windowIcon());
    // The window takes every key itself.
    setFocusPolicy(Qt::StrongFocus);

    pictureBox = new ui::PictureBox(this);
    pictureBox->setObjectName(QStringLiteral("pictureBox"));
    pictureBox->setAccessibleName(QStringLiteral("Picture"));
    pictureBox->setGeometry(ui::toPixels(kPictureBox));
    pictureBox->setFocusPolicy(Qt::NoFocus);
    pictureBox->installEventFilter(this);

    messageLine = new QLabel(pictureBox);
    messageLine->setObjectName(QStringLiteral("messageLine"));
    messageLine->setGeometry(ui::toPixels(kLine));
    messageLine->setAlignment(Qt::AlignCenter);
    messageLine->setFont(ui::fontFor(ui::FontRole::LargeFixed));
    QPalette linePal = messageLine->palette();
    linePal.setColor(QPalette::WindowText, ui::kFieldColour); // light on the black picture
    messageLine->setPalette(linePal);
    messageLine->setAttribute(Qt::WA_TransparentForMouseEvents);
    messageLine->hide();
}

qreal ViewerWindow::renderScale() const
{
    return pictureBox->renderScale();
}

void ViewerWindow::paintSlide(const DecodedSlide& slide, const QString& name)
{
    if (slide.image)
        pictureBox->paintPicture(*slide.image, slide.target);
    else
        showLine(undecodableText(name));
}

void ViewerWindow::showLine(const QString& text)
{
    messageLine->setText(text);
    messageLine->show();
}

void ViewerWindow::hideLine()
{
    messageLine->hide();
}

void ViewerWindow::returnToMainWindow(int deselectRow)
{
    // The program is ending (the main window closes the other windows): no
    // selection to restore, and no clip may start now.
    if (program_.isClosing())
        return;
    ui::showInFront(&program_.window());
    program_.detailedProperties().closeAll();
    const int index = program_.listing().currentIndex();
    if (index >= 0 && index < program_.controls().fileList->count()) {
        // Two changes, each running the selection processing.
        program_.controls().fileList->setCurrentRow(index, QItemSelectionModel::NoUpdate);
        program_.controls().fileList->item(index)->setSelected(true);
    }
    if (deselectRow >= 0 && deselectRow < program_.controls().fileList->count())
        program_.controls().fileList->item(deselectRow)->setSelected(false);
    program_.commands().apply(model::events::ListViewReturned{});
    program_.viewMode().setView(model::ViewMode::View::SortedList);
    program_.controls().fileList->setFocus(Qt::OtherFocusReason);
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
    if (watched == pictureBox && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton)
            rightButtonPressed(mouse->globalPosition().toPoint());
    } else if (watched == pictureBox && event->type() == QEvent::MouseButtonDblClick
               && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // A double-click anywhere on the picture ends the window.
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace viewer
