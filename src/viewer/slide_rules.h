#pragma once
// The rules the full-screen viewer and the slide show share: how they step
// through the folder, what each entry is shown as, the text that stands in
// for a file that is not a picture, and the slide show's timer interval.
#include <QPoint>
#include <QSize>
#include <QString>

namespace viewer {

// The drawing area of both windows' picture box, in pixels.
inline constexpr QSize kViewerArea{991, 719};

// The next entry after current among count, from the last back to the first;
// the previous one, from the first round to the last. With no entry, or no
// current entry (-1), the current entry stays as it is.
int nextEntry(int current, int count);
int previousEntry(int current, int count);

// The slide show's entry before its first tick: one step against its
// direction, so that the first tick comes back to the launch entry. With no
// current entry the show starts from the first entry in its direction.
int entryBeforeFirstSlide(int current, int count, bool forwards);
// The step of one tick.
inline int slideStep(int current, int count, bool forwards)
{
    return forwards ? nextEntry(current, count) : previousEntry(current, count);
}

enum class ShownAs {
    Animation,  // played at its natural size (full-screen viewer only)
    Picture,    // scaled by the fit-and-centre rule
    NotAPicture // the line of text
};
// Whether the entry may be an animation: a GIF, a WebP or an AVIF.
bool mayAnimate(const QString& name);
// How an entry is shown; an empty name (no current entry) is not a picture.
// Where animations play, a GIF is always played, a WebP or an AVIF only
// when it has more than one frame (frames: as its file says).
ShownAs shownAs(const QString& name, bool animate, int frames = 1);

// "<name>   is not an image file !"
QString notAnImageText(const QString& name);
// A picture file that cannot be decoded: "<name>   cannot be displayed !"
QString undecodableText(const QString& name);

// Where an animation of its natural size sits in the area: centred, the
// halves taken down to whole pixels (below zero too), so a large one is
// cut off on every side.
QPoint animationPosition(const QSize& natural);

// Captions of the two windows for the current file.
QString fullScreenCaption(const QString& name);
QString slideCaption(const QString& name);

// The slide show's timer interval: the milliseconds rounded to a whole
// number, a half going to the even neighbour, and at least 1.
int timerInterval(float milliseconds);

} // namespace viewer
