#pragma once
// A grid of buttons whose rows (or columns) shift a little further each, so the cells stand in
// a slanted staircase. The shift per step is at most maxSkewDistance and never more than the
// room the rectangle has left, so the whole staircase fits; with no shift it is the plain grid.
// Horizontal skew moves each row further right; vertical skew moves each column further down
// (up with invertY).
#include "engine/math/vector2.h"
#include "engine/ui/layout_group.h"

namespace QXV::UI::Coloring {

class PaintingCustomGridLayoutGroup : public engine::GridLayoutGroup {
    ENGINE_OBJECT(PaintingCustomGridLayoutGroup, engine::GridLayoutGroup)
public:
    Axis skewAxis() const { return _skewAxis; }
    void SetSkewAxis(Axis value) { SetProperty(_skewAxis, value); }
    engine::Vector2 maxSkewDistance() const { return _maxSkewDistance; }
    void SetMaxSkewDistance(const engine::Vector2& value) { SetProperty(_maxSkewDistance, value); }
    bool invertY() const { return _invertY; }
    void SetInvertY(bool value) { SetProperty(_invertY, value); }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    Axis _skewAxis = Axis::Horizontal;
    engine::Vector2 _maxSkewDistance;
    bool _invertY = false;
};

}  // namespace QXV::UI::Coloring
