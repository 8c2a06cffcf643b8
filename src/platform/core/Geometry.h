/*
 * Small value types with inline arithmetic, whose equality compares the fields exactly, with no
 * tolerance for rounding. A Rect stores an origin and a size and derives its edges from them on
 * each call. Transforms combine by multiplication, outer one on the left, so a parent's transform
 * times its child's maps a point of the child's space outward, and inverse() maps it back.
 */
#pragma once
// Points, sizes, rectangles, colours and the 2D affine transform that places a node in its
// parent. Positions are in points with y upward; pixels are points times the content scale.

#include <cmath>
#include <cstdint>

namespace mokt {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float s) const { return {x * s, y * s}; }
    constexpr Point operator/(float s) const { return {x / s, y / s}; }
    Point& operator+=(Point o) { return *this = *this + o; }
    Point& operator-=(Point o) { return *this = *this - o; }
    constexpr bool operator==(const Point&) const = default;

    // hypot does not overflow on the squares of large values; (3, 4) gives 5.
    float length() const { return std::hypot(x, y); }
    float distance(Point o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size&) const = default;
};

// Nothing here normalises a negative size: a width of -5 puts maxX() below minX(), and contains()
// then finds no point inside.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}
    constexpr Rect(float x, float y, float w, float h) : origin{x, y}, size{w, h} {}

    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width / 2; }
    float midY() const { return origin.y + size.height / 2; }
    // All four edges count as inside, so a point on an edge that two rectangles share is in both.
    bool contains(Point p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Touching is enough: {0, 0, 10, 10} and {10, 0, 5, 5} intersect along x = 10.
    bool intersects(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    // The smallest rectangle that holds both.
    Rect unite(const Rect& o) const;
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

namespace colors {
inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};
}  // namespace colors

// x' = a x + c y + tx, y' = b x + d y + ty
struct Transform {
    // The defaults are the identity. (a, b) is where the unit x vector lands, (c, d) where the
    // unit y vector lands, and (tx, ty) where the origin goes.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform identity() { return {}; }
    static Transform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

    // The transform that applies `inner` first and then this one.
    Transform operator*(const Transform& inner) const {
        // The order matters: translation(10, 0) times a scale by 2 takes x = 1 to 12, while the
        // scale times the translation takes it to 22.
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Rect apply(const Rect& r) const;
    Transform inverse() const;
};

inline float degreesToRadians(float degrees) { return degrees * float(M_PI) / 180.0f; }

}  // namespace mokt
