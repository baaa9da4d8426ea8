#pragma once
// The program's message boxes, all under one caption. The texts stay with
// the features that show them.
#include "platform/message_boxes.h"

#include <QAnyStringView>

namespace ui {

inline constexpr char16_t kMessageCaption[] = u"Message Brannock";

// A refusal or a failure: the warning icon and OK.
inline void warn(platform::MessageBoxes& boxes, QAnyStringView text)
{
    boxes.ask({QString::fromUtf16(kMessageCaption), text.toString(), platform::BoxIcon::Warning,
               platform::BoxButtons::Ok});
}

// A question with no icon, Yes and No; true when the answer is Yes.
inline bool askYesNo(platform::MessageBoxes& boxes, QAnyStringView text)
{
    return boxes.ask({QString::fromUtf16(kMessageCaption), text.toString(), platform::BoxIcon::None,
                      platform::BoxButtons::YesNo})
        == platform::BoxAnswer::Yes;
}

// A question about something that cannot be undone: the warning icon, Yes
// and No; true when the answer is Yes.
inline bool askWarningYesNo(platform::MessageBoxes& boxes, QAnyStringView text)
{
    return boxes.ask({QString::fromUtf16(kMessageCaption), text.toString(), platform::BoxIcon::Warning,
                      platform::BoxButtons::YesNo})
        == platform::BoxAnswer::Yes;
}

// A notice that something went well: the information icon and OK.
inline void inform(platform::MessageBoxes& boxes, QAnyStringView text)
{
    boxes.ask({QString::fromUtf16(kMessageCaption), text.toString(), platform::BoxIcon::Information,
               platform::BoxButtons::Ok});
}

} // namespace ui
