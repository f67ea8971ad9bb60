#pragma once
// An on/off control. A left click while interactable (and enabled on an active object) flips
// isOn. A change calls onValueChanged with the new value (the WithoutNotify form calls nothing)
// and shows the graphic (the check mark) at full alpha when on, hidden when off, fading over
// 0.1 s unscaled (at once when the object is inactive and on enable). Setting the value it has
// does nothing.
//
// In a toggle group only one toggle is on: turning one on turns the group's others off (each
// with its own callback, unless without notify). Turning off the last one on, in a group that
// does not allow switching off, leaves it on and still calls onValueChanged(true).
#include "engine/events/persistent_call_list.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_OBJECT(Toggle, Selectable)
public:
    enum class ToggleTransition { None = 0, Fade = 1 };

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const;
    // Leaves the old group and joins the new one (while the toggle is enabled).
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return m_Graphic.get(); }
    void SetGraphic(Graphic* graphic) { m_Graphic = graphic; }
    ToggleTransition toggleTransition() const { return m_ToggleTransition; }
    void SetToggleTransition(ToggleTransition value) { m_ToggleTransition = value; }

    // The calls set in content (one taking the new bool), then the listeners added in code.
    PersistentCallListOf<bool>& onValueChanged() { return m_OnValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void PlayEffect(bool instant);

    bool m_IsOn = false;
    Ref<ToggleGroup> m_Group;
    Ref<Graphic> m_Graphic;
    ToggleTransition m_ToggleTransition = ToggleTransition::Fade;
    PersistentCallListOf<bool> m_OnValueChanged;
};

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff). Toggles join it while
// they are enabled. On enable, and when a toggle joins, it makes the state valid: when none is
// on and switching off is not allowed the first toggle turns on; when several are on, all but
// the first turn off.
class ToggleGroup : public GameBehaviour {
    ENGINE_OBJECT(ToggleGroup, GameBehaviour)
public:
    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_AllowSwitchOff = value; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // `toggle` turned on: every other toggle of the group turns off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    // The toggles that are on, in registration order.
    std::vector<Toggle*> ActiveToggles() const;
    // The first toggle that is on, or null.
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    void EnsureValidState();
    // The registered toggles, in registration order.
    std::vector<Toggle*> toggles() const;

    void OnEnable() override { EnsureValidState(); }

private:
    bool m_AllowSwitchOff = false;
    std::vector<Ref<Toggle>> toggles_;
};

inline ToggleGroup* Toggle::group() const {
    return m_Group.get();
}

}  // namespace engine
