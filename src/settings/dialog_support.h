#pragma once
// What the File types and Advanced dialogs share: their look, the settings
// files as they read and write them, and the return to the sorted list when
// they close.
#include <QFont>
#include <QSize>
#include <QString>

class QWidget;

namespace app {
class Program;
}

namespace settings {

// A fixed dialog in the program's colour, with no maximise or minimise
// button, of a size in twips, writing in the dialog font; Escape closes it.
void setUpDialog(QWidget* dialog, const char* windowName, const QString& caption, QSize sizeTwips);
// The font of the dialogs' labels and check boxes.
QFont dialogFont();
// A child control painted in the program's colour.
void paintInProgramColour(QWidget* control);

// A settings file's value for a dialog that opens: what the dialog chose
// earlier in this run when that could not be saved, otherwise the file's
// value (the file is created empty when missing).
QString readChoice(app::Program& program, const QString& path);
// Writes a dialog's choice. When the file cannot be written, false, and the
// choice is kept for readChoice until the program ends, so that it stays in
// force when the dialog opens again.
bool writeChoice(app::Program& program, const QString& path, const QString& value);
// The one message for settings that apply but could not be saved.
void tellNotSaved(app::Program& program, const QString& what);

// The end of every closing: the list view comes back and the list is rebuilt
// with the settings just applied.
void returnToSortedList(app::Program& program);

} // namespace settings
