/*
 * Sizes a slider's handle from its value. A set passes through the base slider first, then
 * HandleSide maps the stored value linearly to a side length and UpdateHandle applies it as a
 * square.
 */
#include "coloring/screen/dynamic_scale_slider.h"

#include <algorithm>

#include "engine/content/field_codec.h"

void DynamicScaleSlider::Set(float value, bool sendCallback) {
    // The base goes first because HandleSide reads value() back rather than using the argument.
    engine::Slider::Set(value, sendCallback);
    UpdateHandle();
}

float DynamicScaleSlider::HandleSide() const {
    const float range = maxValue() - minValue();
    // With sizes 20 and 60 and a range of 0 to 10, value 2.5 gives t = 0.25 and a side of 30.
    const float t = range == 0 ? 0.0f : std::clamp((value() - minValue()) / range, 0.0f, 1.0f);
    return _minHandlerSize + t * (_maxHandlerSize - _minHandlerSize);
}

void DynamicScaleSlider::UpdateHandle() {
    if (auto* handle = _scalerHandler.get()) {
        const float side = HandleSide();
        handle->SetSizeDelta({side, side});
    }
}

ENGINE_REGISTER(DynamicScaleSlider, engine::Slider, "DynamicScaleSlider",
                t.Field("_scalerHandler", &DynamicScaleSlider::_scalerHandler);
                t.Field("_minHandlerSize", &DynamicScaleSlider::_minHandlerSize);
                t.Field("_maxHandlerSize", &DynamicScaleSlider::_maxHandlerSize))
