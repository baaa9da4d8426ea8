#include "fileops/dialog_look.h"
#include "fileops/dialog_button.h"

#include "app/main_window.h"
#include "app/main_window_layout.h"
#include "core/program_folder.h"
#include "fileops/naming.h"
#include "platform/media_player.h"
#include "platform/message_boxes.h"
#include "ui/fixed_window.h"
#include "ui/fonts.h"
#include "ui/picture_box.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace fileops {

namespace {
QColor colourOf(const app::Rgb& c) { return QColor(c.r, c.g, c.b); }
constexpr app::Rgb kButtonColour{255, 192, 128};
} // namespace

QRect inPixels(Twips t)
{
    using ui::toPixels;
    return QRect(toPixels(t.left), toPixels(t.top), toPixels(t.width), toPixels(t.height));
}

FileDialog::FileDialog(const char* windowName, const QString& title, int widthTwips, int heightTwips,
                       std::span<const FrameLine> lines)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      lines_(lines)
{
    setObjectName(QString::fromUtf8(windowName));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setFixedSize(ui::toPixels(widthTwips), ui::toPixels(heightTwips));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colourOf(app::kWindowColour));
    setPalette(pal);
    setAutoFillBackground(true);
    ui::centreOnScreen(this);
}

QLabel* FileDialog::addLabel(const char* name, const QString& text, Twips place, bool heading)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(inPixels(place));
    label->setTextFormat(Qt::PlainText);
    if (heading) {
        label->setFont(ui::fontFor(ui::FontRole::Header));
        label->setAlignment(Qt::AlignCenter);
    }
    return label;
}

QLineEdit* FileDialog::addNameBox(const char* name, Twips place)
{
    auto* box = new NameBox(this);
    box->setObjectName(QString::fromUtf8(name));
    box->setGeometry(inPixels(place));
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, colourOf(app::kFieldColour));
    box->setPalette(pal);
    return box;
}

void styleDialogButton(QPushButton* button)
{
    button->setFont(ui::fontFor(ui::FontRole::Button));
    button->setFlat(true);
    button->setAutoDefault(false);
    const QColor face = colourOf(kButtonColour);
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2; padding: 0px; }"
                                         "QPushButton:pressed { background-color: %3; }"
                                         "QPushButton:focus { border: 1px dotted black; }")
                              .arg(face.name(), face.darker(160).name(), face.darker(115).name()));
}

QPushButton* FileDialog::addButton(const char* name, const QString& caption, Twips place)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromUtf8(name));
    button->setAccessibleName(caption);
    button->setGeometry(inPixels(place));
    styleDialogButton(button);
    return button;
}

bool FileDialog::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        emit activated();
    return QWidget::event(event);
}

void FileDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    for (const FrameLine& l : lines_)
        p.drawLine(ui::toPixels(l.x1), ui::toPixels(l.y1), ui::toPixels(l.x2), ui::toPixels(l.y2));
}

void FileDialog::closeEvent(QCloseEvent* event)
{
    emit closed();
    QWidget::closeEvent(event);
}

NameBox::NameBox(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(kMaxTypedName);
}

void NameBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit confirmed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void clearMainPreview(app::MainWindow& form)
{
    form.previewBox->clear();
    form.previewCaption->clear();
}

void releaseMainMedia(app::MainWindow& form)
{
    platform::releaseMedia(form.services().media,
                           form.services().folder.entry(core::ProgramFile::PlaceholderSound));
}

void warn(app::MainWindow& form, const char16_t* text)
{
    form.services().boxes.ask({QString::fromUtf16(kMessageTitle), QString::fromUtf16(text),
                               platform::BoxIcon::Warning, platform::BoxButtons::Ok});
}

} // namespace fileops
