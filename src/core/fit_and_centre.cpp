#include "core/fit_and_centre.h"

#include <cmath>

namespace core {

namespace {
int floorOf(double x) { return static_cast<int>(std::floor(x)); }
} // namespace

QRect fitAndCentre(const QSize& natural, const FitConstants& c)
{
    const int W = natural.width();
    const int H = natural.height();
    const int A = c.areaWidth, B = c.areaHeight, F = c.fitWidth, G = c.fitHeight, M = c.margin;

    // The ratio is kept in single precision, capped so that very wide or
    // very tall pictures still show as a line or a strip.
    float ratio = float(W) / float(H);
    if (ratio > float(F))
        ratio = float(F);
    if (ratio < 1.0f / float(G))
        ratio = 0.005f;
    const double r = ratio;

    auto fitToWidth = [&] { return QRect(M, floorOf((B - F / r) / 2), F, floorOf(F / r)); };
    auto fitToHeight = [&](int base) { return QRect(floorOf((base - G * r) / 2), M, floorOf(G * r), G); };

    if (W > A && H > B) {
        if (W > H)
            return fitToWidth();
        if (W < H)
            return fitToHeight(A);
        return QRect(M, M, G, G);
    }
    if ((W > A && H <= B) || (W == A && H < B))
        return fitToWidth();
    if ((W <= A && H > B) || (W < A && H == B))
        return fitToHeight(F);
    return QRect(floorOf((A - W) / 2.0), floorOf((B - H) / 2.0), W, H);
}

} // namespace core
