/*
 * Keeps an on/off control, its graphic and its group in step. Both public setters lead to
 * Toggle::Set, which stores the value, lets the group overrule or spread it, fades the graphic and
 * then raises the callback. The group changes its members through those same setters, so control
 * passes back and forth between the two classes. That works because a toggle stores its value
 * before it calls the group, and because setting an unchanged value returns at once.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/ui/graphic.h"

namespace engine {

template <>
struct EnumNames<Toggle::ToggleTransition> {
    static const std::vector<std::pair<Toggle::ToggleTransition, const char*>>& Get() {
        static const std::vector<std::pair<Toggle::ToggleTransition, const char*>> names = {
            {Toggle::ToggleTransition::None, "None"}, {Toggle::ToggleTransition::Fade, "Fade"}};
        return names;
    }
};

namespace {
constexpr float kToggleFade = 0.1f;
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (m_Group.get() == group) return;
    if (auto* old = m_Group.get(); old && isActiveAndEnabled()) old->UnregisterToggle(this);
    m_Group = group;
    if (group && isActiveAndEnabled()) {
        // Registering can itself change m_IsOn through EnsureValidState, so the flag is read only
        // afterwards. In an active group that already has a toggle on, a newcomer that is on gets
        // turned off silently here and the notification is skipped.
        group->RegisterToggle(this);
        if (m_IsOn) group->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool value, bool sendCallback) {
    if (m_IsOn == value) return;
    m_IsOn = value;
    ToggleGroup* group = m_Group.get();
    if (group && isActiveAndEnabled()) {
        // The new value is already stored, so AnyTogglesOn counts it. Turning off the only toggle
        // that is on finds none left and puts it back on; with another one on, the value stays
        // false and the group is not called.
        if (m_IsOn || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            m_IsOn = true;
            group->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(m_ToggleTransition == ToggleTransition::None);
    if (sendCallback) m_OnValueChanged.Invoke(m_IsOn);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = m_Graphic.get();
    if (!g) return;
    g->CrossFadeAlpha(m_IsOn ? 1.0f : 0.0f, instant ? 0.0f : kToggleFade, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_IsOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Registering comes before the effect, so a value the group changes on joining is shown at
    // once.
    if (auto* group = m_Group.get()) group->RegisterToggle(this);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (auto* group = m_Group.get()) group->UnregisterToggle(this);
    Selectable::OnDisable();
}

// ---- group ------------------------------------------------------------------------------------

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    for (const auto& t : toggles_)
        if (t.get() == toggle) return;
    toggles_.emplace_back(toggle);
    EnsureValidState();
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Dead references are dropped along the way. The remaining toggles keep their values, even if
    // the one leaving was on.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // The loop runs over a copy of the list, so a callback that registers or unregisters a toggle
    // does not disturb it.
    for (Toggle* t : toggles()) {
        if (t == toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (auto* p = t.get()) out.push_back(p);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = m_AllowSwitchOff;
    // Without this, Set would turn the last toggle straight back on.
    m_AllowSwitchOff = true;
    for (Toggle* t : toggles()) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    m_AllowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (!isActiveAndEnabled()) return;
    auto all = toggles();
    if (!m_AllowSwitchOff && !AnyTogglesOn() && !all.empty()) {
        all.front()->SetIsOn(true);
        NotifyToggleOn(all.front());
    }
    auto on = ActiveToggles();
    // Starts at 1 to keep the earliest registered: with A and C on, C goes off and its callback is
    // not called.
    for (std::size_t i = 1; i < on.size(); ++i) on[i]->SetIsOnWithoutNotify(false);
}

}  // namespace engine

ENGINE_REGISTER(engine::Toggle, engine::Selectable, "Engine.UI.Toggle",
                t.Field("m_IsOn", &engine::Toggle::m_IsOn);
                t.Field("m_Group", &engine::Toggle::m_Group);
                t.Field("m_Graphic", &engine::Toggle::m_Graphic);
                t.Field("toggleTransition", &engine::Toggle::m_ToggleTransition);
                t.Field("m_OnValueChanged", &engine::Toggle::m_OnValueChanged))
ENGINE_REGISTER(engine::ToggleGroup, engine::GameBehaviour, "Engine.UI.ToggleGroup",
                t.Field("m_AllowSwitchOff", &engine::ToggleGroup::m_AllowSwitchOff))
