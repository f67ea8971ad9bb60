#pragma once
// The tool-size slider: its handle graphic grows with the value, from the small side at the
// minimum to the large side at the maximum (the small side when the range is empty). Every set
// of the value, also one that leaves it unchanged, resizes the handle.
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

class DynamicScaleSlider : public engine::Slider {
    ENGINE_OBJECT(DynamicScaleSlider, engine::Slider)
public:
    engine::RectTransform* scalerHandler() const { return _scalerHandler.get(); }
    void SetScalerHandler(engine::RectTransform* rect) { _scalerHandler = rect; }
    void SetHandlerSizes(float minSize, float maxSize) {
        _minHandlerSize = minSize;
        _maxHandlerSize = maxSize;
        UpdateHandle();
    }

    // The side the handle has for the value now.
    float HandleSide() const;

protected:
    void Set(float value, bool sendCallback) override;

private:
    void UpdateHandle();

    engine::Ref<engine::RectTransform> _scalerHandler;
    float _minHandlerSize = 20;
    float _maxHandlerSize = 20;
};
