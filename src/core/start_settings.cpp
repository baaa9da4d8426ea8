#include "core/start_settings.h"

namespace core {

namespace {
bool positionIs(const QString& value, int position, char c)
{
    return value.size() >= position && value[position - 1] == QLatin1Char(c);
}
} // namespace

SlideShowSettings slideShowFromValue(const QString& value)
{
    SlideShowSettings s;
    if (positionIs(value, 1, '1'))
        s.forward = true;
    else if (positionIs(value, 1, '2'))
        s.forward = false;
    for (const IntervalCode& code : kIntervalCodes) {
        if (positionIs(value, 2, code.code))
            s.intervalMs = code.milliseconds;
    }
    return s;
}

void applyAdvancedValue(const QString& value, std::optional<qint64> fileSize, AdvancedSettings& settings)
{
    if (!value.isEmpty()) {
        settings.showSystemFiles = positionIs(value, 1, '1');
        settings.showHiddenFiles = positionIs(value, 2, '1');
        settings.askBeforeDelete = !positionIs(value, 3, '1');
        settings.showStartupScreen = !positionIs(value, 4, '1');
    }
    // An empty file gives the defaults. So does a file whose value is empty
    // (say a lone pair of quotes): left as it was, it would switch off the
    // question before deleting, which nobody asked for.
    if (fileSize.value_or(0) == 0 || value.isEmpty()) {
        settings.askBeforeDelete = true;
        settings.showStartupScreen = true;
    }
}

AdvancedBoxes advancedBoxesFromValue(const QString& value)
{
    AdvancedBoxes boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = positionIs(value, int(i) + 1, '1');
    return boxes;
}

QString advancedValue(const AdvancedBoxes& boxes)
{
    QString value;
    for (bool checked : boxes)
        value.append(checked ? u'1' : u'0');
    return value;
}

} // namespace core
