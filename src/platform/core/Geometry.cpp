/*
 * Computes bounding rectangles and inverts affine transforms.
 */
#include "platform/core/Geometry.h"

#include <algorithm>

namespace mokt {

// An empty rectangle still counts as a point: uniting a default one with {5, 5, 1, 1} gives {0, 0,
// 6, 6}.
Rect Rect::unite(const Rect& o) const {
    const float x0 = std::min(minX(), o.minX());
    const float y0 = std::min(minY(), o.minY());
    const float x1 = std::max(maxX(), o.maxX());
    const float y1 = std::max(maxY(), o.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Transform::apply(const Rect& r) const {
    // All four corners are needed, since a rotation can make a different one the extreme: a
    // quarter turn takes {0, 0, 2, 1} to {-1, 0, 1, 2}.
    const Point corners[] = {apply(r.origin), apply(Point{r.maxX(), r.minY()}),
                             apply(Point{r.minX(), r.maxY()}), apply(Point{r.maxX(), r.maxY()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Point& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Transform Transform::inverse() const {
    const float det = a * d - b * c;
    // A transform that flattens the plane, such as a scale by 0, has no inverse, so the identity
    // is returned.
    if (det == 0) {
        return {};
    }
    const float k = 1 / det;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace mokt
