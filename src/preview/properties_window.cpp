#include "preview/properties_window.h"

#include "core/file_kinds.h"
#include "core/program_folder.h"
#include "model/listing.h"
#include "platform/file_system.h"
#include "platform/media_player.h"
#include "platform/pictures.h"
#include "preview/detailed_properties.h"
#include "ui/fixed_window.h"
#include "ui/fonts.h"
#include "ui/look.h"
#include "ui/windows_in_front.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace preview {

namespace {
struct Geometry {
    const char* windowName;
    QSize window; // twips
    QRect text;
    QRect button;
    bool centredOnOwner;
    int linesHeld; // lines the text box holds at this size
};
constexpr Geometry kPictureWindow{"picturePropertiesWindow", {5895, 1695}, {120, 120, 5655, 1455},
                                  {4920, 1200, 735, 255}, true, 7};
constexpr Geometry kClipWindow{"clipPropertiesWindow", {5895, 2055}, {120, 120, 5655, 1815},
                               {4920, 1560, 735, 255}, false, 9};
// Each line beyond those the box holds makes the window and its box taller
// by this much, and moves the button down as much: the clip window is the
// picture window with two more lines.
constexpr int kLineTwips = (kClipWindow.window.height() - kPictureWindow.window.height())
    / (kClipWindow.linesHeld - kPictureWindow.linesHeld);

// The geometry grown for a text of so many lines.
Geometry grownFor(Geometry g, qsizetype lines)
{
    const int extra = int(std::max<qsizetype>(0, lines - g.linesHeld)) * kLineTwips;
    g.window.rheight() += extra;
    g.text.setHeight(g.text.height() + extra);
    g.button.translate(0, extra);
    return g;
}
} // namespace

PropertiesWindow::PropertiesWindow(Kind kind, const QString& text, QWidget* owner)
    : text_(text)
{
    const Geometry g = grownFor(kind == Kind::Picture ? kPictureWindow : kClipWindow,
                                text.count(QStringLiteral("\r\n")) + 1);
    ui::setUpFixedWindow(*this, {.objectName = g.windowName,
                                 .title = QStringLiteral("Detailed Properties"),
                                 .sizeTwips = g.window});

    auto* box = new QPlainTextEdit(this);
    box->setObjectName(QStringLiteral("propertiesText"));
    // The box shows data: it is read as what it says, and the window
    // carries the same words, so they are heard when it opens (the box never
    // takes the focus).
    const QString shown = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setAccessibleName(shown);
    box->setAccessibleDescription(QStringLiteral("Properties of the file"));
    setAccessibleDescription(shown);
    box->setGeometry(ui::toPixels(g.text));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFont(ui::fontFor(ui::FontRole::Properties));
    QPalette textPal = box->palette();
    textPal.setColor(QPalette::Text, ui::kCaptionColour);
    textPal.setColor(QPalette::Base, ui::kFieldColour);
    box->setPalette(textPal);
    box->setPlainText(shown);

    auto* close = new QPushButton(QStringLiteral("CLOSE"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setAccessibleName(QStringLiteral("CLOSE"));
    close->setGeometry(ui::toPixels(g.button));
    close->setFont(ui::fontFor(ui::FontRole::Button));
    close->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(192, 192, 255); border: 1px solid "
                                        "rgb(120, 120, 160); }"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    close->setFocus();

    // The picture's window opens over the window it came from; the clip's
    // stays where the set-up put it, in the middle of the screen.
    if (g.centredOnOwner && owner) {
        QRect frame = frameGeometry();
        frame.moveCenter(owner->frameGeometry().center());
        move(frame.topLeft());
    }
}

PropertiesWindows::PropertiesWindows(const model::Listing& listing, platform::FileSystem& fs,
                                     platform::MediaPlayer& player, ui::WindowsInFront& windowsInFront,
                                     ui::WindowSet& windowSet)
    : listing_(listing),
      fs_(fs),
      player_(player),
      windowsInFront_(windowsInFront),
      pictureWindow_(windowSet),
      clipWindow_(windowSet)
{
}

void PropertiesWindows::closeAll()
{
    pictureWindow_.close();
    clipWindow_.close();
}

void PropertiesWindows::show(PropertiesWindow::Kind kind, const QString& text)
{
    // Opened from the main window's list or from the full-screen viewer.
    QWidget* owner = windowsInFront_.frontWindow();
    auto* window = new PropertiesWindow(kind, text, owner);
    (kind == PropertiesWindow::Kind::Picture ? pictureWindow_ : clipWindow_).adopt(window, owner);
    ui::showInFront(window);
}

QString PropertiesWindows::currentPath() const
{
    return core::joinPath(listing_.folder(), listing_.currentName());
}

void PropertiesWindows::showPictureProperties()
{
    closeAll();
    const QString path = currentPath();
    PictureFacts facts;
    facts.name = listing_.currentName();
    facts.folder = listing_.folder();
    facts.file = fs_.facts(path);
    if (const std::optional<platform::Picture> picture = platform::loadPicture(path)) {
        facts.dimensions = picture->naturalSize();
        facts.storedSize = picture->storedSize();
        facts.orientation = picture->orientation();
        facts.format = {picture->bitsPerChannel(), picture->frameCount(), picture->camera()};
    }
    show(PropertiesWindow::Kind::Picture, pictureProperties(facts));
}

void PropertiesWindows::showForCurrentFile()
{
    closeAll();
    const std::optional<core::FileKind> kind = core::kindOf(listing_.currentName());
    if (kind == core::FileKind::Picture) {
        showPictureProperties();
    } else if (kind) {
        ClipFacts facts{listing_.currentName(),
                        listing_.folder(),
                        fs_.facts(currentPath()),
                        player_.mediaInformation(platform::MediaPlayer::Title),
                        player_.mediaInformation(platform::MediaPlayer::Author),
                        player_.duration()};
        show(PropertiesWindow::Kind::Clip, clipProperties(facts));
    }
}

} // namespace preview
