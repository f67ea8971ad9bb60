#pragma once
// The settings section's on/off switches. Each shows its stored setting whenever it is enabled
// (the switch and exactly one of its two images) and stores every change at once through the
// settings service, which saves it and tells its listeners; the screens that read a setting
// apply it when they next open.
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace Tamblin::UI {

class QMToggle : public engine::GameBehaviour {
    ENGINE_OBJECT(QMToggle, engine::GameBehaviour)
public:
    void OnEnable() override;
    // Bound in content to the switch's value change; nothing in the base.
    virtual void ToggleValueChanged(bool /*value*/) {}
    // Shows the stored value; nothing in the base.
    virtual void EvaluateToggleState() {}

    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Image> toggleOnImage;
    engine::Ref<engine::Image> toggleOffImage;

protected:
    // The one switch behaviour, for the subclasses' keys.
    void Evaluate(const char* key);
    void Store(const char* key, bool value);
};

// "tamblin.settings.background.music"
class MusicToggle : public QMToggle {
    ENGINE_OBJECT(MusicToggle, QMToggle)
public:
    static constexpr const char* kKey = "tamblin.settings.background.music";
    void ToggleValueChanged(bool value) override { Store(kKey, value); }
    void EvaluateToggleState() override { Evaluate(kKey); }
};

// "tamblin.settings.english.vo"
class EnglishVOToggle : public QMToggle {
    ENGINE_OBJECT(EnglishVOToggle, QMToggle)
public:
    static constexpr const char* kKey = "tamblin.settings.english.vo";
    void ToggleValueChanged(bool value) override { Store(kKey, value); }
    void EvaluateToggleState() override { Evaluate(kKey); }
};

// "tamblin.settings.comingsoon.mainmenu"
class ComingSoonToggle : public QMToggle {
    ENGINE_OBJECT(ComingSoonToggle, QMToggle)
public:
    static constexpr const char* kKey = "tamblin.settings.comingsoon.mainmenu";
    void ToggleValueChanged(bool value) override { Store(kKey, value); }
    void EvaluateToggleState() override { Evaluate(kKey); }
};

// "tamblin.settings.crosspromo.mainmenu"
class CrossPromoVisibilityToggle : public QMToggle {
    ENGINE_OBJECT(CrossPromoVisibilityToggle, QMToggle)
public:
    static constexpr const char* kKey = "tamblin.settings.crosspromo.mainmenu";
    void ToggleValueChanged(bool value) override { Store(kKey, value); }
    void EvaluateToggleState() override { Evaluate(kKey); }
};

// Shows its own object when started; it applies no condition.
class CrossPromoButtonVisibility : public engine::GameBehaviour {
    ENGINE_OBJECT(CrossPromoButtonVisibility, engine::GameBehaviour)
public:
    void Start() override;
};

}  // namespace Tamblin::UI
