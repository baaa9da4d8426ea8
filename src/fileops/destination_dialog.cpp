#include "fileops/destination_dialog.h"

#include "browser/drive_list.h"
#include "browser/file_list.h"
#include "browser/folder_tree.h"
#include "browser/recalcul.h"
#include "fileops/clipboard_commands.h"
#include "fileops/dialog_button.h"
#include "fileops/file_steps.h"
#include "platform/file_copy.h"
#include "platform/places.h"
#include "shell/fonts.h"
#include "shell/form1.h"
#include "shell/main_window_layout.h"
#include "shell/window_look.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <array>

namespace fileops {

namespace {
using shell::toPixels;

// A control's place in twips: left, top, width, height.
struct Twips {
    int left, top, width, height;
    QRect pixels() const { return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)}; }
};
constexpr QSize kClientTwips{4080, 3435};
constexpr Twips kLabel1{360, 120, 3255, 255};
constexpr Twips kDrive1{240, 360, 3015, 315};
constexpr Twips kDir1{240, 720, 3015, 2565};
constexpr Twips kCommand1{3360, 2400, 495, 375};
constexpr Twips kCommand2{3360, 2880, 495, 375};

// The frame, open at the top where the caption sits.
struct Line {
    int x1, y1, x2, y2;
};
constexpr std::array kFrame{
    Line{120, 3360, 3960, 3360}, Line{120, 240, 120, 3360}, Line{3960, 240, 3960, 3360},
    Line{3120, 240, 3960, 240},  Line{120, 240, 840, 240},
};

struct Texts {
    const char* formName;
    const char* title;
};
constexpr Texts kCopyTo{"Form8", "Copy to"};
constexpr Texts kMoveTo{"Form9", "D\u00e9placer vers"};
const Texts& textsOf(DestinationDialog::Kind kind)
{
    return kind == DestinationDialog::Kind::CopyTo ? kCopyTo : kMoveTo;
}

QColor colourOf(const shell::Rgb& c) { return QColor(c.r, c.g, c.b); }

void paintField(QWidget* w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, colourOf(shell::kFieldColour));
    pal.setColor(QPalette::Button, colourOf(shell::kFieldColour));
    w->setPalette(pal);
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, const Twips& place)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setAccessibleName(QString::fromUtf8(caption));
    button->setGeometry(place.pixels());
    styleDialogButton(button);
    return button;
}

// Enter on either keyboard, or the keypad's separator key.
bool isConfirmKey(const QKeyEvent* key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return true;
    return key->key() == Qt::Key_Comma && (key->modifiers() & Qt::KeypadModifier);
}
} // namespace

DestinationDialog::DestinationDialog(shell::Form1& form, Kind kind)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      form_(form), kind_(kind)
{
    const Texts& texts = textsOf(kind);
    setObjectName(QString::fromUtf8(texts.formName));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(texts.title));
    setFixedSize(toPixels(kClientTwips.width()), toPixels(kClientTwips.height()));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colourOf(shell::kWindowColour));
    setPalette(pal);
    setAutoFillBackground(true);

    Label1 = new QLabel(QStringLiteral("Select destination folder"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(kLabel1.pixels());
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(shell::fontFor(shell::FontRole::Header));

    Drive1 = new browser::DriveList(form.services().places, this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setAccessibleName(QStringLiteral("Destination place"));
    Drive1->setGeometry(kDrive1.pixels());
    paintField(Drive1);

    Dir1 = new browser::FolderTree(form.services().fs, this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setAccessibleName(QStringLiteral("Destination folder"));
    Dir1->setGeometry(kDir1.pixels());
    Dir1->followHiddenSwitchOf(form.File1);
    paintField(Dir1);
    Dir1->installEventFilter(this);

    Command1 = makeButton(this, "Command1", "OK", kCommand1);
    Command2 = makeButton(this, "Command2", "STOP", kCommand2);

    connect(Drive1, &browser::DriveList::driveChanged, this, [this] { driveChange(); });
    connect(Dir1, &browser::FolderTree::folderClicked, this, [this](const QString& path) { openFolder(path); });
    connect(Command1, &QPushButton::clicked, this, [this] { confirm(); });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    // The dialog opens on the main window's place and folder.
    const platform::Place place = form.Drive1->drive();
    Drive1->setDrive(place, /*silently=*/true);
    Dir1->setFolder(form.Dir1->folder(), place.root);
    Dir1->setFocus();
    shell::centreOnScreen(this);
}

QString DestinationDialog::destination() const
{
    return Dir1->folder();
}

void DestinationDialog::driveChange()
{
    const platform::Places& places = form_.services().places;
    const platform::Place place = Drive1->drive();
    // A place that went away leaves the tree where it was.
    if (places.isReady(place))
        Dir1->setFolder(places.currentFolder(place), place.root);
}

void DestinationDialog::openFolder(const QString& folder)
{
    Dir1->setFolder(folder, Drive1->drive().root);
}

void DestinationDialog::confirm()
{
    shell::Form1& form = form_;
    const QString target = destination();
    const QString current = form.File1->folder();
    // Compared as folders on the disk, so that a linked path to the current
    // folder is the current folder: a move onto itself would lose files.
    const bool here = target.isEmpty() || platform::sameEntry(target, current);
    FailureReport report;
    if (kind_ == Kind::CopyTo) {
        if (!here)
            copyFilesTo(current, selectedFileNames(form), target, report);
        close();
    } else {
        if (!here)
            moveFilesTo(current, selectedFileNames(form), target, report);
        close();
        rebuildList(form);
    }
    showFailures(form.services().boxes, report);
}

void DestinationDialog::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    for (const Line& l : kFrame)
        p.drawLine(toPixels(l.x1), toPixels(l.y1), toPixels(l.x2), toPixels(l.y2));
}

bool DestinationDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Dir1 && event->type() == QEvent::KeyPress && isConfirmKey(static_cast<QKeyEvent*>(event))) {
        // The highlighted folder is the one the user sees chosen: open it
        // first when the arrows moved there without opening it.
        const QString highlighted = browser::FolderTree::pathOf(Dir1->currentItem());
        if (!highlighted.isEmpty() && highlighted != Dir1->folder())
            openFolder(highlighted);
        confirm();
        return true;
    }
    // Every other key moves through the tree as usual.
    return QWidget::eventFilter(watched, event);
}

DestinationDialog* openDestinationDialog(shell::Form1& form, DestinationDialog::Kind kind)
{
    const QString name = QString::fromUtf8(textsOf(kind).formName);
    if (auto* open = qobject_cast<DestinationDialog*>(form.form(name))) {
        shell::showInFront(open);
        return open;
    }
    auto* dialog = new DestinationDialog(form, kind);
    form.adopt(name, dialog);
    shell::showInFront(dialog);
    return dialog;
}

void wireCopyAndMove(shell::Form1& form)
{
    form.setCommand(shell::Action::CopyTo, [&form](shell::Origin) {
        openDestinationDialog(form, DestinationDialog::Kind::CopyTo);
    });
    form.setCommand(shell::Action::MoveTo, [&form](shell::Origin) {
        openDestinationDialog(form, DestinationDialog::Kind::MoveTo);
    });
}

} // namespace fileops
