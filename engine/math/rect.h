#pragma once
// Axis-aligned 2D rectangle: (x, y) is the min corner and sizes may be negative. Compares exactly.
#include <fmt/format.h>

#include <string>

#include "engine/math/format.h"
#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Setting a min edge keeps the max edge, and the other way round.
    void SetXMin(float v) {
        float oldMax = xMax();
        x = v;
        width = oldMax - x;
    }
    void SetYMin(float v) {
        float oldMax = yMax();
        y = v;
        height = oldMax - y;
    }
    void SetXMax(float v) { width = v - x; }
    void SetYMax(float v) { height = v - y; }
    void SetMin(const Vector2& v) { SetXMin(v.x), SetYMin(v.y); }
    void SetMax(const Vector2& v) { SetXMax(v.x), SetYMax(v.y); }
    void SetPosition(const Vector2& v) { x = v.x, y = v.y; }
    void SetSize(const Vector2& v) { width = v.x, height = v.y; }
    void SetCenter(const Vector2& c) { x = c.x - width / 2.0f, y = c.y - height / 2.0f; }
    void Set(float x_, float y_, float width_, float height_) {
        *this = Rect(x_, y_, width_, height_);
    }

    // Min edges inside, max edges outside. A negative size contains nothing.
    constexpr bool Contains(const Vector2& p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    constexpr bool Contains(const Vector3& p) const { return Contains(Vector2(p.x, p.y)); }
    // With allowInverse a negative size spans back from (x, y); the (x, y) edges stay inside.
    constexpr bool Contains(const Vector3& p, bool allowInverse) const {
        if (!allowInverse) return Contains(p);
        bool inX = width < 0.0f ? (p.x <= xMin() && p.x > xMax()) : (p.x >= xMin() && p.x < xMax());
        bool inY =
            height < 0.0f ? (p.y <= yMin() && p.y > yMax()) : (p.y >= yMin() && p.y < yMax());
        return inX && inY;
    }

    // Strict: rectangles that only touch do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    constexpr bool Overlaps(const Rect& o, bool allowInverse) const {
        return allowInverse ? Ordered().Overlaps(o.Ordered()) : Overlaps(o);
    }

    std::string ToString() const {
        return fmt::format("(x:{}, y:{}, width:{}, height:{})", detail::FormatFixed(x, 2),
                           detail::FormatFixed(y, 2), detail::FormatFixed(width, 2),
                           detail::FormatFixed(height, 2));
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

private:
    // The same area with non-negative sizes.
    constexpr Rect Ordered() const {
        Rect r = *this;
        if (r.width < 0.0f) r.x += r.width, r.width = -r.width;
        if (r.height < 0.0f) r.y += r.height, r.height = -r.height;
        return r;
    }
};

}  // namespace engine
