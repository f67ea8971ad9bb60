/*
 * Each update turns the screen's width-to-height ratio into a clamped position t, and the scale
 * and the optional offset are both interpolated from it. The intermediate results stay in fields.
 */
#include "ui/widgets/ratio_to_scale_component.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"

void RatioToScaleComponent::Start() {
    // Offsets are added to this fixed start position, so they do not pile up from frame to frame.
    _originPosition = transform()->localPosition();
}

void RatioToScaleComponent::Update() {
    const float height = static_cast<float>(engine::Screen::height());
    _ratio = height > 0 ? static_cast<float>(engine::Screen::width()) / height : 0.0f;
    const float span = _ratioMinMax.y - _ratioMinMax.x;
    // With the default ranges, a 2000 x 1000 screen has ratio 2, so t is 0.5 and the scale 1 + 99
    // * 0.5 = 50.5. Ends given in descending order work too, as the signs cancel.
    const float t = span == 0 ? 0.0f : std::clamp((_ratio - _ratioMinMax.x) / span, 0.0f, 1.0f);
    _ratioT = t;
    _calculatedScale = _scaleMinMax.x + (_scaleMinMax.y - _scaleMinMax.x) * t;
    if (_updatePosition)
        transform()->SetLocalPosition(
            _originPosition + (_positionOffsetMin + (_positionOffsetMax - _positionOffsetMin) * t));
    transform()->SetLocalScale(engine::Vector3::one() * _calculatedScale);
}

ENGINE_REGISTER(RatioToScaleComponent, engine::GameBehaviour, "RatioToScaleComponent",
                t.Field("_scaleMinMax", &RatioToScaleComponent::_scaleMinMax);
                t.Field("_positionOffsetMin", &RatioToScaleComponent::_positionOffsetMin);
                t.Field("_positionOffsetMax", &RatioToScaleComponent::_positionOffsetMax);
                t.Field("_ratioMinMax", &RatioToScaleComponent::_ratioMinMax);
                t.Field("_updatePosition", &RatioToScaleComponent::_updatePosition))
