#include "settings/dialog_support.h"

#include "ui/fixed_window.h"
#include "ui/fonts.h"
#include "ui/look.h"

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

} // namespace settings
