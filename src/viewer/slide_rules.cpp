/*
 * Free functions with no shared state: they step an index round a listing in either direction,
 * sort a name into animation, picture or text, build the window captions and message texts, centre
 * an animation in the viewer area, and turn a float interval into whole timer milliseconds.
 */
#include "viewer/slide_rules.h"

#include "core/file_kinds.h"

#include <cmath>
#include <limits>

namespace viewer {

int nextEntry(int current, int count)
{
    // An index outside 0..count-1 is handed back unchanged, so -1 stays -1 and the caller still
    // sees no current entry.
    if (count <= 0 || current < 0 || current >= count)
        return current;
    return current == count - 1 ? 0 : current + 1;
}

int previousEntry(int current, int count)
{
    if (count <= 0 || current < 0 || current >= count)
        return current;
    return current == 0 ? count - 1 : current - 1;
}

int entryBeforeFirstSlide(int current, int count, bool forwards)
{
    if (count <= 0)
        return -1;
    // E.g. count 5, forwards, current -1: current becomes 0, one backward step gives 4, and the
    // first forward tick comes back to 0.
    if (current < 0 || current >= count)
        current = forwards ? 0 : count - 1;
    return slideStep(current, count, !forwards);
}

bool mayAnimate(const QString& name)
{
    const QString extension = core::extensionOf(name);
    return extension == u"gif" || extension == u"webp" || extension == u"avif";
}

ShownAs shownAs(const QString& name, bool animate, int frames)
{
    if (name.isEmpty() || !core::isPicture(name))
        return ShownAs::NotAPicture;
    if (animate && mayAnimate(name) && (frames > 1 || core::extensionOf(name) == u"gif"))
        return ShownAs::Animation;
    return ShownAs::Picture;
}

QString notAnImageText(const QString& name)
{
    return name + QStringLiteral("   is not an image file !");
}

QString undecodableText(const QString& name)
{
    return name + QStringLiteral("   cannot be displayed !");
}

namespace {
int floorHalf(int n)
{
    // Rounds toward minus infinity, where C++ division rounds toward zero: -3 gives -2, not -1,
    // while 3 gives 1.
    return n >= 0 ? n / 2 : -((-n + 1) / 2);
}
} // namespace

QPoint animationPosition(const QSize& natural)
{
    return QPoint(floorHalf(kViewerArea.width() - natural.width()), floorHalf(kViewerArea.height() - natural.height()));
}

QString fullScreenCaption(const QString& name)
{
    return QStringLiteral(" Mode plein écran : ") + name;
}

QString slideCaption(const QString& name)
{
    return QStringLiteral(" Diaporama : ") + name;
}

int timerInterval(float milliseconds)
{
    if (!std::isfinite(milliseconds) || milliseconds < 1)
        return 1;
    // A float at or above the int range cannot be converted by int() without overflow, so it is
    // capped first.
    if (milliseconds >= float(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    // nearbyint rounds in the default mode: to nearest, halves to even.
    return int(std::nearbyint(double(milliseconds)));
}

} // namespace viewer
