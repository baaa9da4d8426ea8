/*
 * Builds the Copy to and Move to dialog: a heading, a drive list and a folder tree placed in
 * twips, with OK and STOP buttons. Picking a place moves the tree to that place's current folder,
 * and clicking a folder opens it. OK, or a confirm key in the tree, hands the main list's selected
 * names to copyFilesTo or moveFilesTo, with the tree's folder as the target. DestinationCommands
 * keeps at most one dialog of each kind in its OneOfAKind holders and raises an open one rather
 * than making another.
 */
#include "fileops/destination_dialog.h"

#include "fileops/dialog_button.h"
#include "fileops/file_steps.h"
#include "model/folder_browser.h"
#include "model/listing.h"
#include "model/selection.h"
#include "platform/file_copy.h"
#include "platform/places.h"
#include "ui/drive_list.h"
#include "ui/fixed_window.h"
#include "ui/folder_tree.h"
#include "ui/fonts.h"
#include "ui/look.h"
#include "ui/windows_in_front.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <array>

namespace fileops {

namespace {
using ui::toPixels;

// The window's size and its controls' places, in twips.
constexpr QSize kClientTwips{4080, 3435};
constexpr QRect kHeadingPlace{360, 120, 3255, 255};
constexpr QRect kDriveListPlace{240, 360, 3015, 315};
constexpr QRect kFolderTreePlace{240, 720, 3015, 2565};
constexpr QRect kOkPlace{3360, 2400, 495, 375};
constexpr QRect kStopPlace{3360, 2880, 495, 375};

// The frame, open at the top where the caption sits.
constexpr std::array kFrame{
    QLine{120, 3360, 3960, 3360}, QLine{120, 240, 120, 3360}, QLine{3960, 240, 3960, 3360},
    QLine{3120, 240, 3960, 240},  QLine{120, 240, 840, 240},
};

// windowName becomes the dialog's object name and title its caption; there is one pair per Kind.
struct Texts {
    const char* windowName;
    const char* title;
};
constexpr Texts kCopyTo{"copyToDialog", "Copy to"};
constexpr Texts kMoveTo{"moveToDialog", "D\u00e9placer vers"};
const Texts& textsOf(DestinationDialog::Kind kind)
{
    // Any kind other than CopyTo gets the move texts.
    return kind == DestinationDialog::Kind::CopyTo ? kCopyTo : kMoveTo;
}

// Both Base and Button take the field colour, so the colour shows whichever of the two roles the
// widget paints its face with.
void paintField(QWidget* w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, ui::kFieldColour);
    pal.setColor(QPalette::Button, ui::kFieldColour);
    w->setPalette(pal);
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, const QRect& place)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setAccessibleName(QString::fromUtf8(caption));
    button->setGeometry(toPixels(place));
    styleDialogButton(button);
    return button;
}

// Enter on either keyboard, or the keypad's separator key.
bool isConfirmKey(const QKeyEvent* key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return true;
    // A comma counts only when it carries the keypad modifier, so a comma typed on the main
    // keyboard is passed on to the tree.
    return key->key() == Qt::Key_Comma && (key->modifiers() & Qt::KeypadModifier);
}
} // namespace

DestinationDialog::DestinationDialog(const FileOpsParts& parts, Kind kind) : parts_(parts), kind_(kind)
{
    const Texts& texts = textsOf(kind);
    ui::setUpFixedWindow(*this, {.objectName = texts.windowName,
                                 .title = QString::fromUtf8(texts.title),
                                 .sizeTwips = kClientTwips});

    auto* heading = new QLabel(QStringLiteral("Select destination folder"), this);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setGeometry(toPixels(kHeadingPlace));
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(ui::fontFor(ui::FontRole::Header));

    driveList_ = new ui::DriveList(parts_.places, this);
    driveList_->setObjectName(QStringLiteral("driveList"));
    driveList_->setAccessibleName(QStringLiteral("Destination place"));
    driveList_->setGeometry(toPixels(kDriveListPlace));
    paintField(driveList_);

    folderTree_ = new ui::FolderTree(parts_.fs, this);
    folderTree_->setObjectName(QStringLiteral("folderTree"));
    folderTree_->setAccessibleName(QStringLiteral("Destination folder"));
    folderTree_->setGeometry(toPixels(kFolderTreePlace));
    folderTree_->followHiddenSwitchOf(&parts_.listing);
    paintField(folderTree_);
    // The dialog watches the tree's keys, so that Enter in the tree confirms; see eventFilter.
    folderTree_->installEventFilter(this);

    QPushButton* okButton = makeButton(this, "okButton", "OK", kOkPlace);
    QPushButton* stopButton = makeButton(this, "stopButton", "STOP", kStopPlace);

    connect(driveList_, &ui::DriveList::driveChanged, this, [this] { driveChange(); });
    connect(folderTree_, &ui::FolderTree::folderClicked, this, [this](const QString& path) { openFolder(path); });
    connect(okButton, &QPushButton::clicked, this, [this] { confirm(); });
    // STOP closes the dialog without touching any file.
    connect(stopButton, &QPushButton::clicked, this, &QWidget::close);

    // The dialog opens on the main window's place and folder.
    const platform::Place place = parts_.folderBrowser.currentPlace();
    // The tree is set on the next line to the browser's own folder, not to the place's current
    // folder that driveChange would pick.
    driveList_->setDrive(place, /*silently=*/true);
    folderTree_->setFolder(parts_.folderBrowser.currentFolder(), place.root);
    folderTree_->setFocus();
}

QString DestinationDialog::destination() const
{
    return folderTree_->folder();
}

void DestinationDialog::driveChange()
{
    const platform::Places& places = parts_.places;
    const platform::Place place = driveList_->drive();
    // A place that went away leaves the tree where it was.
    if (places.isReady(place))
        folderTree_->setFolder(places.currentFolder(place), place.root);
}

void DestinationDialog::openFolder(const QString& folder)
{
    // The tree stays rooted at the drive list's current place, whatever folder is opened in it.
    folderTree_->setFolder(folder, driveList_->drive().root);
}

void DestinationDialog::confirm()
{
    const QString target = destination();
    const QString current = parts_.listing.folder();
    // Compared as folders on the disk, so that a linked path to the current
    // folder is the current folder: a move onto itself would lose files.
    const bool here = target.isEmpty() || platform::sameEntry(target, current);
    FailureReport report;
    if (kind_ == Kind::CopyTo) {
        if (!here)
            copyFilesTo(parts_.trash, current, model::selectedNames(parts_.selection, parts_.listing), target, report);
        close();
    } else {
        if (!here)
            moveFilesTo(parts_.trash, current, model::selectedNames(parts_.selection, parts_.listing), target, report);
        close();
        parts_.folderBrowser.reloadListing();
    }
    // The report is shown once, after the dialog has closed; an empty report shows nothing.
    showFailures(parts_.boxes, report);
}

void DestinationDialog::paintEvent(QPaintEvent* event)
{
    // The base class paints first; then the frame lines are drawn on top in one-pixel black,
    // converted from twips.
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    for (const QLine& line : kFrame)
        p.drawLine(toPixels(line));
}

bool DestinationDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == folderTree_ && event->type() == QEvent::KeyPress && isConfirmKey(static_cast<QKeyEvent*>(event))) {
        // The highlighted folder is the one the user sees chosen: open it
        // first when the arrows moved there without opening it.
        const QString highlighted = ui::FolderTree::pathOf(folderTree_->currentItem());
        // pathOf gives an empty path when nothing is highlighted; the folder already shown is then
        // the one confirmed.
        if (!highlighted.isEmpty() && highlighted != folderTree_->folder())
            openFolder(highlighted);
        confirm();
        // Returning true consumes the key, so the tree does not also act on it.
        return true;
    }
    // Every other key moves through the tree as usual.
    return QWidget::eventFilter(watched, event);
}

DestinationCommands::DestinationCommands(const FileOpsParts& parts, ui::OneOfAKind<DestinationDialog>& copyTo,
                                         ui::OneOfAKind<DestinationDialog>& moveTo)
    : parts_(parts), copyTo_(copyTo), moveTo_(moveTo)
{
}

DestinationDialog* DestinationCommands::open(DestinationDialog::Kind kind)
{
    ui::OneOfAKind<DestinationDialog>& holder = kind == DestinationDialog::Kind::CopyTo ? copyTo_ : moveTo_;
    // An open dialog is returned as it is, keeping its folder, rather than a fresh one on the
    // browser's folder.
    if (DestinationDialog* open = holder.raiseOpen())
        return open;
    // The holder takes the new dialog together with the window now in front, which the dialog is
    // to stay above.
    auto* dialog = holder.adopt(new DestinationDialog(parts_, kind), parts_.windowsInFront.frontWindow());
    ui::showInFront(dialog);
    return dialog;
}

const ui::OneOfAKind<DestinationDialog>& DestinationCommands::dialog(DestinationDialog::Kind kind) const
{
    return kind == DestinationDialog::Kind::CopyTo ? copyTo_ : moveTo_;
}

} // namespace fileops
