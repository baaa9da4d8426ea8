#pragma once
// What the File types and Advanced dialogs share: their look.
#include <QFont>
#include <QSize>
#include <QString>

class QWidget;

namespace settings {

// A fixed dialog in the program's colour, with no maximise or minimise
// button, of a size in twips, writing in the dialog font; Escape closes it.
void setUpDialog(QWidget* dialog, const char* windowName, const QString& caption, QSize sizeTwips);
// The font of the dialogs' labels and check boxes.
QFont dialogFont();
// A child control painted in the program's colour.
void paintInProgramColour(QWidget* control);

} // namespace settings
