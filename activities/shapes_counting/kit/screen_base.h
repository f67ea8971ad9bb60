#pragma once
// The base of every screen of a canvas game: keeps an inner safe rectangle anchored to the
// device's safe area, re-anchoring it only when that area changes. Screens that override the
// enable or per-frame hook call the base's first.
#include "activities/shapes_counting/kit/kit_game.h"
#include "engine/app/screen.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::ShapesCounting::Kit {

template <class G>
class ScreenBase : public engine::GameBehaviour {
    ENGINE_OBJECT(ScreenBase, engine::GameBehaviour)
public:
    bool _pUseSafeArea() const { return static_cast<bool>(_screenSafeRect); }
    engine::RectTransform* _pScreenSafeRect() const { return _screenSafeRect.get(); }
    const engine::Rect& lastSafeArea() const { return _lastSafeArea; }

    void OnEnable() override;
    void Update() override;
    // The safe area to fit, in screen pixels with the origin bottom left.
    virtual engine::Rect GetScreenSpaceSafeArea() const;

    void RefeshScreenSafe();
    void ApplySafeArea(const engine::Rect& rect);

    static void Describe(engine::TypeBuilder<ScreenBase>& t);

protected:
    engine::Ref<engine::RectTransform> _screenSafeRect;
    engine::Rect _lastSafeArea{0, 0, 0, 0};
};

// --- definitions ---

CANVAS_KIT_TYPE(ScreenBase, engine::GameBehaviour, "Screens.ScreenBase")

template <class G>
void ScreenBase<G>::Describe(engine::TypeBuilder<ScreenBase>& t) {
    t.Field("_screenSafeRect", &ScreenBase::_screenSafeRect);
    t.Method("RefeshScreenSafe", &ScreenBase::RefeshScreenSafe);
}

template <class G>
void ScreenBase<G>::OnEnable() {
    if (_pUseSafeArea()) RefeshScreenSafe();
}

template <class G>
void ScreenBase<G>::Update() {
    if (_pUseSafeArea()) RefeshScreenSafe();
}

template <class G>
engine::Rect ScreenBase<G>::GetScreenSpaceSafeArea() const {
    return engine::Screen::safeArea();
}

template <class G>
void ScreenBase<G>::RefeshScreenSafe() {
    engine::Rect area = GetScreenSpaceSafeArea();
    if (area.x == _lastSafeArea.x && area.y == _lastSafeArea.y &&
        area.width == _lastSafeArea.width && area.height == _lastSafeArea.height)
        return;
    ApplySafeArea(area);
}

template <class G>
void ScreenBase<G>::ApplySafeArea(const engine::Rect& rect) {
    engine::RectTransform* safe = _screenSafeRect.get();
    if (!safe) return;
    _lastSafeArea = rect;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    if (w <= 0 || h <= 0) return;
    safe->SetAnchorMin({rect.x / w, rect.y / h});
    safe->SetAnchorMax({(rect.x + rect.width) / w, (rect.y + rect.height) / h});
}
}  // namespace Tamblin::Activities::ShapesCounting::Kit
