#include "settings/dialog_support.h"

#include "app/main_window.h"
#include "app/program.h"
#include "core/settings_file.h"
#include "ui/fixed_window.h"
#include "ui/fonts.h"
#include "ui/look.h"
#include "ui/messages.h"

#include <QHash>
#include <QKeyEvent>
#include <QWidget>

namespace settings {

namespace {
// Escape closes the dialog as its close box does (the choice is saved): the
// dialogs have no button of their own to close them, and keyboard users
// expect Escape to leave a settings window.
class EscapeCloses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        static_cast<QWidget*>(watched)->close();
        return true;
    }
};

// Choices that could not be written, by file path. It lives as a child of the
// main window, so it lasts exactly one run.
class UnsavedChoices : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QHash<QString, QString> values;

    static UnsavedChoices& of(app::Program& program)
    {
        if (auto* existing = program.window().findChild<UnsavedChoices*>(QString(), Qt::FindDirectChildrenOnly))
            return *existing;
        return *new UnsavedChoices(&program.window());
    }
};
} // namespace

void setUpDialog(QWidget* dialog, const char* windowName, const QString& caption, QSize sizeTwips)
{
    ui::setUpFixedWindow(*dialog, {.objectName = windowName, .title = caption, .sizeTwips = sizeTwips});
    // The Button role too, which the check boxes fill their background from.
    paintInProgramColour(dialog);
    dialog->setFont(dialogFont());
    dialog->installEventFilter(new EscapeCloses(dialog));
}

QFont dialogFont()
{
    // The dialogs write in the family of the list headings, in its regular
    // weight: the toolkit's own font is too wide for the boxes' sizes.
    QFont font = ui::fontFor(ui::FontRole::Header);
    font.setWeight(QFont::Normal);
    return font;
}

void paintInProgramColour(QWidget* control)
{
    QPalette pal = control->palette();
    pal.setColor(QPalette::Window, ui::kWindowColour);
    // Buttons and check boxes fill their background from the Button role.
    pal.setColor(QPalette::Button, ui::kWindowColour);
    control->setPalette(pal);
    control->setAutoFillBackground(true);
}

QString readChoice(app::Program& program, const QString& path)
{
    core::SettingsFiles files(program.services().fs);
    const QString value = files.read(path);
    const UnsavedChoices& unsaved = UnsavedChoices::of(program);
    const auto it = unsaved.values.constFind(path);
    return it != unsaved.values.cend() ? *it : value;
}

bool writeChoice(app::Program& program, const QString& path, const QString& value)
{
    core::SettingsFiles files(program.services().fs);
    UnsavedChoices& unsaved = UnsavedChoices::of(program);
    if (files.write(path, value)) {
        unsaved.values.remove(path);
        return true;
    }
    unsaved.values.insert(path, value);
    return false;
}

void tellNotSaved(app::Program& program, const QString& what)
{
    ui::warn(program.services().boxes, what + QStringLiteral(" could not be saved ! They apply until you quit."));
}

void returnToSortedList(app::Program& program)
{
    program.listing().setThumbnailsOutOfDate(false);
    program.viewMode().setView(model::ViewMode::View::SortedList);
    program.folderBrowser().rebuildListing();
}

} // namespace settings

#include "dialog_support.moc"
