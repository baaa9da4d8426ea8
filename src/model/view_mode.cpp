/*
 * Stores the shown view and announces it on every setView call.
 */
#include "model/view_mode.h"

namespace model {

void ViewMode::setView(View view)
{
    view_ = view;
    emit changed(view);
}

} // namespace model
