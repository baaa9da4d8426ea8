/*
 * Records every request, then answers each box with the next scripted answer, or with a default
 * once the script runs out.
 */
#include "platform/message_boxes.h"

namespace platform {

BoxAnswer ScriptedMessageBoxes::ask(const BoxRequest& request)
{
    asked_.append(request);
    // Each answer is consumed once, so a test scripts one answer per box it expects.
    if (!answers_.isEmpty())
        return answers_.takeFirst();
    return request.buttons == BoxButtons::YesNo ? BoxAnswer::No : BoxAnswer::Ok;
}

} // namespace platform
