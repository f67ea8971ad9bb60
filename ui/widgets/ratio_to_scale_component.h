#pragma once
// Scales (and optionally shifts) its object by the screen's aspect ratio, every frame: t is the
// ratio's place in _ratioMinMax (clamped, 0 when both ends are equal), the scale runs over
// _scaleMinMax and the offset from the start position over the two offsets.
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

class RatioToScaleComponent : public engine::GameBehaviour {
    ENGINE_OBJECT(RatioToScaleComponent, engine::GameBehaviour)
public:
    engine::Vector2 _scaleMinMax{1, 100};
    engine::Vector3 _positionOffsetMin;
    engine::Vector3 _positionOffsetMax;
    engine::Vector2 _ratioMinMax{1, 3};
    bool _updatePosition = false;

    float _ratio = 0;
    float _ratioT = 0;
    float _calculatedScale = 0;
    engine::Vector3 _originPosition;

protected:
    void Start() override;
    void Update() override;
};
