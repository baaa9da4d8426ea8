/*
 * Turns the layout and menu tables into live widgets for the main window. buildMainWindow sets a
 * painted control area as the central widget and creates each control in table order under its
 * named parent. It records the controls the program reaches directly in the window's controls
 * struct, and binds each button and menu item to its command id and to runCommand. The menus come
 * next: those of the menu bar, then two right-click menus kept by the window. Tab order is set
 * last, once every control and button exists.
 */
#include "app/main_window_builder.h"

#include "app/command_table.h"
#include "app/main_window.h"
#include "app/main_window_layout.h"
#include "model/listing.h"
#include "platform/media_player.h"
#include "preview/sound_animation.h"
#include "ui/drive_list.h"
#include "ui/file_list_box.h"
#include "ui/folder_tree.h"
#include "ui/fonts.h"
#include "ui/picture_box.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

namespace app {

namespace {

// What the builder fills in and what the controls are made from.
struct Site {
    // The window being built; bind and runCommand are reached through it.
    MainWindow& form;
    // The window's own controls struct, filled in as controls are made.
    MainWindowControls& c;
    platform::FileSystem& fs;
    platform::Places& places;
    platform::MediaPlayer& player;
    model::Listing& listing;
};

// The control area paints the window's lines (the top rule and the frame
// of the column headers) under the controls.
class ControlArea : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Each line's twips are converted to pixels and drawn with a flat cap, so the line does not
    // reach past its end points.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (const LineSpec& l : mainWindowLines()) {
            p.setPen(QPen(Qt::black, l.width, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(ui::toPixels(l.twips));
        }
    }
};

// The other shades come from the face colour through QColor::darker, which divides the colour's
// value by factor/100. The factors are 160 for the border, 115 when pressed and 170 for disabled
// text. For the orange face (255, 192, 128), the border's value falls from 255 to about 159.
QString buttonStyle(const QColor& face)
{
    return QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2; padding: 0px; }"
                          "QPushButton:pressed { background-color: %3; }"
                          "QPushButton:disabled { color: %4; }"
                          "QPushButton:focus { border: 1px dotted black; }")
        .arg(face.name(), face.darker(160).name(), face.darker(115).name(), face.darker(170).name());
}

// Creates one control of the spec's kind under the given parent and stores it in the controls
// struct when the program needs it directly. Picture boxes and plain labels are left for
// buildControls to pick out by name.
QWidget* makeControl(Site& site, const ControlSpec& spec, QWidget* parent)
{
    switch (spec.kind) {
    case ControlKind::DriveList:
        return site.c.driveList = new ui::DriveList(site.places, parent);
    case ControlKind::FolderTree:
        site.c.folderTree = new ui::FolderTree(site.fs, parent);
        site.c.folderTree->followHiddenSwitchOf(&site.listing);
        return site.c.folderTree;
    case ControlKind::PictureBox: {
        auto* box = new ui::PictureBox(parent);
        box->setBackground(spec.background);
        return box;
    }
    case ControlKind::Animation:
        return site.c.soundAnimation = new preview::SoundAnimation(parent);
    case ControlKind::MediaSurface:
        // The player draws its video into its own surface; the window only
        // places it.
        site.c.videoSurface = site.player.videoSurface();
        // The surface is reparented so that it is placed and shown inside the preview box.
        site.c.videoSurface->setParent(parent);
        return site.c.videoSurface;
    case ControlKind::Label: {
        auto* label = new QLabel(QString::fromUtf8(spec.caption), parent);
        label->setAlignment(Qt::AlignCenter);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, spec.text);
        label->setPalette(pal);
        return label;
    }
    case ControlKind::Slider: {
        auto* slider = new QSlider(Qt::Horizontal, parent);
        // The slider has eleven positions, 0 to 10, and starts in the middle. One page step equals
        // one position, the same step the window's keypad filter uses.
        slider->setRange(0, 10);
        slider->setPageStep(1);
        slider->setValue(5);
        slider->setTickPosition(QSlider::TicksBelow);
        return site.c.volumeSlider = slider;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(QString::fromUtf8(spec.caption), parent);
        button->setStyleSheet(buttonStyle(spec.background));
        button->setFlat(true);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::ListBox: {
        auto* list = new ui::FileListBox(parent);
        // Extended selection lets several files be picked with Shift and Ctrl.
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setUniformItemSizes(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        return site.c.fileList = list;
    }
    case ControlKind::ScrollBar: {
        auto* bar = new QScrollBar(Qt::Vertical, parent);
        // The scroll bar's range is not set here, only its single and page steps.
        bar->setSingleStep(4);
        bar->setPageStep(16);
        return site.c.pageScrollBar = bar;
    }
    case ControlKind::ProgressBar:
        return site.c.thumbnailProgress = new QProgressBar(parent);
    }
    // This line is reached only for a kind that the switch does not list.
    return new QWidget(parent);
}

// Applies the spec's name, place, accessibility text, tooltip, font, colours and flags to a
// control just made. The place is in twips from the parent's top left.
void styleControl(QWidget* w, const ControlSpec& spec)
{
    w->setObjectName(QString::fromUtf8(spec.name));
    w->setGeometry(ui::toPixels(spec.left), ui::toPixels(spec.top),
                   ui::toPixels(spec.width), ui::toPixels(spec.height));
    // Inside a picture box, places count from its drawing area.
    if (auto* box = qobject_cast<ui::PictureBox*>(w->parentWidget()))
        w->move(w->pos() + box->drawingOrigin());
    if (showsData(spec)) {
        // A line that shows data is read as what it shows: with no fixed
        // name, its accessible name is its text, and assistive tools hear of
        // each change. The table's name says what the line is for.
        static_cast<QLabel*>(w)->setTextFormat(Qt::PlainText);
        w->setAccessibleDescription(QString::fromUtf8(spec.accessibleName));
    } else {
        w->setAccessibleName(QString::fromUtf8(spec.accessibleName));
    }
    // An empty tooltip leaves the control with none.
    if (*spec.tooltip)
        w->setToolTip(QString::fromUtf8(spec.tooltip));
    // FontRole::System keeps the inherited font.
    if (spec.font != ui::FontRole::System)
        w->setFont(ui::fontFor(spec.font));
    // Buttons take their face from the style sheet and picture boxes from setBackground in
    // makeControl, so only the other kinds get palette colours. Base, Window and Button cover the
    // roles that different widgets fill their backgrounds from.
    if (spec.hasBackground && spec.kind != ControlKind::Button && spec.kind != ControlKind::PictureBox) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Base, spec.background);
        pal.setColor(QPalette::Window, spec.background);
        pal.setColor(QPalette::Button, spec.background);
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
    w->setEnabled(spec.enabled);
    // A child hidden explicitly here stays hidden when its parent is shown later, as the video
    // surface does inside the preview box.
    w->setVisible(spec.visible);
}

// Makes the controls in table order, so a row's parent must appear earlier in the table; otherwise
// made.at throws std::out_of_range. Later siblings are stacked above earlier ones.
void buildControls(Site& site, QWidget* area)
{
    std::map<QString, QWidget*> made;
    for (const ControlSpec& spec : mainWindowControls()) {
        QWidget* parent = *spec.parent ? made.at(QString::fromUtf8(spec.parent)) : area;
        QWidget* w = makeControl(site, spec, parent);
        styleControl(w, spec);
        made[QString::fromUtf8(spec.name)] = w;
        // A button both follows its command's enabled state, through bind, and runs its action on
        // a click, tagged as coming from a button.
        if (spec.kind == ControlKind::Button) {
            auto* button = static_cast<QPushButton*>(w);
            site.form.bind(spec.cmd, button);
            const model::Action action = spec.action;
            QObject::connect(button, &QPushButton::clicked, &site.form,
                             [form = &site.form, action] { form->runCommand(action, model::Origin::Button); });
        }
    }
    // Picture boxes and the two captionless labels were not stored by makeControl, so they are
    // found here by their table names.
    auto box = [&](const char* name) { return static_cast<ui::PictureBox*>(made.at(QString::fromUtf8(name))); };
    site.c.previewBox = box("previewBox");
    site.c.thumbnailGrid = box("thumbnailGrid");
    site.c.previewCaption = static_cast<QLabel*>(made.at(QStringLiteral("previewCaption")));
    site.c.countLine = static_cast<QLabel*>(made.at(QStringLiteral("countLine")));
    // The two information lines sit over other controls; keep them on top.
    site.c.countLine->raise();
    // The count line (top 10600, height 255) covers the thumbnail progress bar (top 10620, height
    // 170) over the same columns, 5520 wide 9495.
    site.c.previewCaption->raise();
}

// Adds one menu row. A separator gets no name, binding or handler. Any other row becomes an action
// bound to its command id that runs its action with the menu as origin.
QAction* makeAction(Site& site, QMenu* menu, const MenuRow& row)
{
    if (row.isSeparator()) {
        return menu->addSeparator();
    }
    QAction* a = menu->addAction(QString::fromUtf8(row.caption));
    a->setObjectName(QString::fromUtf8(row.name));
    if (*row.shortcut) {
        a->setShortcut(QKeySequence(QString::fromUtf8(row.shortcut)));
        // WindowShortcut limits the key to the window that the action's widgets belong to.
        a->setShortcutContext(Qt::WindowShortcut);
    }
    // The table's enabled flag is only the starting state; the constructor's showCommandStates
    // pass overwrites it for every bound action.
    a->setEnabled(row.enabled);
    site.form.bind(row.id, a);
    const model::Action action = row.action;
    QObject::connect(a, &QAction::triggered, &site.form, [form = &site.form, action] { form->runCommand(action, model::Origin::Menu); });
    return a;
}

// Builds the menus of a table: each title row starts a menu, the rows after
// it are its items. Menu-bar menus go into the bar.
QMenu* buildMenus(Site& site, std::span<const MenuRow> rows, QMenuBar* bar)
{
    // The table must begin with a title row; until one is read, menu is null.
    QMenu* menu = nullptr;
    for (const MenuRow& row : rows) {
        if (row.isMenuTitle()) {
            // With a bar, the menu belongs to the bar; without one, it is a separate popup owned
            // by the window.
            menu = bar ? bar->addMenu(QString::fromUtf8(row.caption)) : new QMenu(QString::fromUtf8(row.caption), &site.form);
            menu->setObjectName(QString::fromUtf8(row.name));
            // The accessible name drops the '&' mnemonic markers, so "&File" is read as "File".
            menu->setAccessibleName(QString(QString::fromUtf8(row.caption)).remove(u'&'));
            menu->menuAction()->setObjectName(QString::fromUtf8(row.name));
            menu->menuAction()->setEnabled(row.enabled);
            // The title's menu action is bound as well, so a whole menu can be enabled or disabled
            // through its command id.
            site.form.bind(row.id, menu->menuAction());
            continue;
        }
        makeAction(site, menu, row);
    }
    // Returns the last menu the table started.
    return menu;
}

} // namespace

// Reaches the window's private controls_ directly, which the friend declaration in MainWindow
// allows.
void buildMainWindow(MainWindow& window, platform::FileSystem& fs, platform::Places& places,
                     platform::MediaPlayer& player, model::Listing& listing)
{
    Site site{window, window.controls_, fs, places, player, listing};
    auto* area = new ControlArea(&site.form);
    area->setObjectName(QStringLiteral("controlArea"));
    area->setAccessibleName(QStringLiteral("Main window"));
    // The area gets the layout's full size, 15165 by 10950 twips. finishSetUp gives the window the
    // same size plus the menu bar.
    area->setFixedSize(ui::toPixels(kControlAreaWidth), ui::toPixels(kControlAreaHeight));
    site.form.setCentralWidget(area);
    // The controls come first, so the buttons are bound before the tab-order pass reads them back
    // through button().
    buildControls(site, area);

    site.form.menuBar()->setAccessibleName(QStringLiteral("Menu bar"));
    buildMenus(site, menuBarRows(), site.form.menuBar());
    site.c.fileListMenu = buildMenus(site, fileListMenuRows(), nullptr);
    site.c.folderTreeMenu = buildMenus(site, folderTreeMenuRows(), nullptr);

    // Tab order follows the eye: places, folders, files, then the buttons.
    QWidget* order[] = {site.c.driveList, site.c.folderTree, site.c.fileList, site.c.volumeSlider};
    // Chains the drive list, folder tree, file list and volume slider, each Tab moving to the
    // next.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // The buttons follow the slider in the order the table lists them, from STOP through VIEW.
    QWidget* previous = site.c.volumeSlider;
    for (const ControlSpec& spec : mainWindowControls()) {
        if (spec.kind == ControlKind::Button) {
            QWidget* b = site.form.button(spec.cmd);
            QWidget::setTabOrder(previous, b);
            previous = b;
        }
    }
}

} // namespace app
