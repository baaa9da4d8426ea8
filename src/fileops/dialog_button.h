#pragma once
// The look of every file-operation dialog's buttons: flat, in the dialogs'
// button colour and font, a dotted border when focused.
class QPushButton;

namespace fileops {

void styleDialogButton(QPushButton* button);

} // namespace fileops
