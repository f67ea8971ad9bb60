/*
 * Shows and hides gadget objects and particle effects when animation clips call in by name. The
 * base class listens to the animator's disabling behaviours between OnEnable and OnDisable and
 * answers each request with the virtual DisableAllGadgets, which each hero overrides. Zinni fades
 * two jetpacks in through their materials, Bunjo switches two objects, and Pibbo looks names up in
 * a table whose rows can switch two objects at once. isFlyingIdle and isSkating remember what is
 * already shown, so repeated start events do not restart it; hiding all gadgets clears them.
 */
#include "levels/heroes/animation/animation_events.h"

#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/core/not_implemented_exception.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_material.h"
#include "levels/heroes/animation/disable_gadget_behaviors.h"

namespace Tamblin::Levels::Characters::Animation {

namespace {
// An unset reference is skipped, so a hero model may lack a gadget without its events failing.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool state) {
    if (auto* o = object.get()) o->SetActive(state);
}
void SetActive(const engine::Ref<engine::ParticleSystem>& system, bool state) {
    if (auto* s = system.get()) s->sceneObject()->SetActive(state);
}
}  // namespace

// ---- common ----------------------------------------------------------------------------------

void AnimationEventsBase::OnEnable() {
    auto* animator = _animator.get();
    // The behaviours are looked up only here, so an animator set later is heard from the next
    // enable on.
    if (!animator) return;
    // The member pointer names the base method, but the call through it is virtual and reaches the
    // hero's own override.
    for (auto* behaviour : animator->GetBehaviours<DisableGadgetOnExitBehavior>())
        gadgetRequestSubscriptions_.push_back(behaviour->OnDisableGadgetRequested.Subscribe(
            {this, &AnimationEventsBase::DisableAllGadgets}));
    for (auto* behaviour : animator->GetBehaviours<DisableGadgetOnEntryBehavior>())
        gadgetRequestSubscriptions_.push_back(behaviour->OnDisableGadgetRequested.Subscribe(
            {this, &AnimationEventsBase::DisableAllGadgets}));
}

void AnimationEventsBase::OnDisable() {
    // Dropping the handles ends the subscriptions; without this, enabling again would add a second
    // set and each request would arrive twice.
    gadgetRequestSubscriptions_.clear();
}

// ---- Zinni -----------------------------------------------------------------------------------

void AnimationEventsZinni::SetJetpacks(engine::ParticleSystem* left, engine::ParticleSystem* right,
                                       engine::ParticleSystemRenderer* leftRenderer,
                                       engine::ParticleSystemRenderer* rightRenderer) {
    _leftJetpack = left;
    _rightJetpack = right;
    _leftJetpackRenderer = leftRenderer;
    _rightJetpackRenderer = rightRenderer;
}

// Each enable starts from hidden jetpacks and a cleared flag, whatever state the component was
// disabled in.
void AnimationEventsZinni::OnEnable() {
    AnimationEventsBase::OnEnable();
    DisableJetpacks();
    isFlyingIdle = false;
}

void AnimationEventsZinni::StartFlyingIdle() {
    if (isFlyingIdle) return;
    isFlyingIdle = true;
    EnableJetPack();
}

// Reads the colour, activates and plays both systems, ends old fades, then starts new ones from
// transparent. It does not touch isFlyingIdle, so each direct call restarts the fade.
void AnimationEventsZinni::EnableJetPack() {
    auto* leftRenderer = _leftJetpackRenderer.get();
    auto* rightRenderer = _rightJetpackRenderer.get();
    engine::Material* left = leftRenderer ? leftRenderer->material() : nullptr;
    engine::Material* right = rightRenderer ? rightRenderer->material() : nullptr;
    // Only red, green and blue are used, since alpha is replaced below. A left colour of (0.2,
    // 0.4, 1, 0.3) takes both materials from (0.2, 0.4, 1, 0) to (0.2, 0.4, 1, 1) in 0.5 seconds;
    // white serves when the left has no material.
    const engine::Color color = left ? left->color() : engine::Color::white();
    for (auto* jetpack : {_leftJetpack.get(), _rightJetpack.get()}) {
        if (!jetpack) continue;
        jetpack->sceneObject()->SetActive(true);
        jetpack->Play();
    }
    // A fade left running by an earlier call would go on changing the colour against the new one,
    // so it is ended before the alpha is set back to 0.
    for (auto* material : {left, right})
        if (material) engine::Tween::KillTweens(material);
    engine::Color clear = color;
    clear.a = 0.0f;
    engine::Color opaque = color;
    opaque.a = 1.0f;
    for (auto* material : {left, right}) {
        if (!material) continue;
        material->SetColor(clear);
        engine::TweenBlendableColor(material, opaque, kJetpackFadeSeconds);
    }
}

// Leaves isFlyingIdle as it is; DisableAllGadgets clears it as well, which lets StartFlyingIdle
// run again.
void AnimationEventsZinni::DisableJetpacks() {
    SetActive(_leftJetpack, false);
    SetActive(_rightJetpack, false);
}

void AnimationEventsZinni::DisableAllGadgets() {
    DisableJetpacks();
    isFlyingIdle = false;
}

// ---- Bunjo -----------------------------------------------------------------------------------

void AnimationEventsBunjo::SetGadgets(engine::SceneObject* hammer, engine::SceneObject* springs) {
    _hammer = hammer;
    _springs = springs;
}

// Returns null for a known gadget that is not assigned and throws for an unknown name, so callers
// check only for null.
engine::SceneObject* AnimationEventsBunjo::Gadget(const std::string& gadgetName) const {
    if (gadgetName == "hammer") return _hammer.get();
    if (gadgetName == "springs") return _springs.get();
    throw engine::NotImplementedException("Unrecognized Gadget: " + gadgetName);
}

void AnimationEventsBunjo::EnableGadget(const std::string& gadgetName) {
    if (auto* gadget = Gadget(gadgetName)) gadget->SetActive(true);
}

void AnimationEventsBunjo::DisableGadget(const std::string& gadgetName) {
    if (auto* gadget = Gadget(gadgetName)) gadget->SetActive(false);
}

void AnimationEventsBunjo::DisableAllGadgets() {
    SetActive(_hammer, false);
    SetActive(_springs, false);
}

// ---- Pibbo -----------------------------------------------------------------------------------

void AnimationEventsPibbo::SetGadgets(const Gadgets& g) {
    _gadgetsParent = g.gadgetsParent;
    _bubbleWand = g.bubbleWand;
    _canon = g.canon;
    _drill = g.drill;
    _hook = g.hook;
    _laser = g.laser;
    _sprayCan = g.sprayCan;
    _toothbrush = g.toothbrush;
    _skates = g.skates;
    _helmet = g.helmet;
    _bubbleVFX = g.bubbleVFX;
    _confettiVFX = g.confettiVFX;
}

void AnimationEventsPibbo::Awake() {
    DisableAllGadgets();
}

void AnimationEventsPibbo::EnableGadget(const std::string& gadgetName) {
    SetState(gadgetName, true);
}

void AnimationEventsPibbo::DisableGadget(const std::string& gadgetName) {
    SetState(gadgetName, false);
}

// Serves both EnableGadget and DisableGadget. The helmet belongs to two rows, so switching off
// either "skating" or "laser" hides it.
void AnimationEventsPibbo::SetState(const std::string& gadgetName, bool state) {
    struct Row {
        const char* name;
        // Pointers to members rather than to objects let one static table serve every instance; a
        // null second means the name stands for one object.
        engine::Ref<engine::SceneObject> AnimationEventsPibbo::*first;
        engine::Ref<engine::SceneObject> AnimationEventsPibbo::*second;
    };
    static const Row kRows[] = {
        {"canon", &AnimationEventsPibbo::_canon, nullptr},
        {"drill", &AnimationEventsPibbo::_drill, nullptr},
        {"skating", &AnimationEventsPibbo::_skates, &AnimationEventsPibbo::_helmet},
        {"bubbleWand", &AnimationEventsPibbo::_bubbleWand, nullptr},
        {"toothbrush", &AnimationEventsPibbo::_toothbrush, nullptr},
        {"spraycan", &AnimationEventsPibbo::_sprayCan, nullptr},
        {"laser", &AnimationEventsPibbo::_helmet, &AnimationEventsPibbo::_laser},
        {"hook", &AnimationEventsPibbo::_hook, nullptr},
    };
    const Row* row = nullptr;
    // The match is case-sensitive: "spraycan" finds a row, "sprayCan" does not.
    for (const Row& r : kRows)
        if (gadgetName == r.name) row = &r;
    // Checked before anything changes, so a content error leaves every gadget as it was.
    if (!row) throw engine::NotImplementedException("Unrecognized Gadget: " + gadgetName);
    // The parent follows the state both ways: disabling one gadget switches it off too, and
    // enabling one switches it back on.
    SetActive(_gadgetsParent, state);
    SetActive(this->*(row->first), state);
    if (row->second) SetActive(this->*(row->second), state);
    // Only the "skating" row has the skates first, so comparing the member pointer singles it out
    // without a second string comparison.
    if (row->first == &AnimationEventsPibbo::_skates) isSkating = state;
}

void AnimationEventsPibbo::EnableSkates() {
    if (!isSkating) SetState("skating", true);
}

void AnimationEventsPibbo::PlayVFX(const std::string& vfxName) {
    engine::ParticleSystem* effect = nullptr;
    if (vfxName == "bubbles")
        effect = _bubbleVFX.get();
    else if (vfxName == "confetti")
        effect = _confettiVFX.get();
    else
        throw engine::NotImplementedException("Unrecognized VFX: " + vfxName);
    // A known effect that is not assigned is passed over quietly, unlike an unknown name.
    if (!effect) return;
    effect->sceneObject()->SetActive(true);
    effect->Play();
}

void AnimationEventsPibbo::DisableAllGadgets() {
    SetActive(_gadgetsParent, false);
    // Goes through the members and not the name table, so the shared helmet is switched once. The
    // two effects are not in the list.
    for (auto* gadget : {&_bubbleWand, &_canon, &_drill, &_hook, &_laser, &_sprayCan, &_toothbrush,
                         &_skates, &_helmet})
        SetActive(*gadget, false);
    isSkating = false;
}

// The quoted method names are what the clips call. SetState is not among them, so clips reach it
// through EnableGadget, DisableGadget and EnableSkates.
ENGINE_REGISTER(AnimationEventsBase, engine::GameBehaviour,
                "Tamblin.Levels.Characters.Animation.AnimationEventsBase",
                t.Field("_animator", &AnimationEventsBase::_animator))

ENGINE_REGISTER(AnimationEventsZinni, AnimationEventsBase,
                "Tamblin.Levels.Characters.Animation.AnimationEventsZinni",
                t.Field("_leftJetpack", &AnimationEventsZinni::_leftJetpack);
                t.Field("_rightJetpack", &AnimationEventsZinni::_rightJetpack);
                t.Field("_leftJetpackRenderer", &AnimationEventsZinni::_leftJetpackRenderer);
                t.Field("_rightJetpackRenderer", &AnimationEventsZinni::_rightJetpackRenderer);
                t.Method("StartFlyingIdle", &AnimationEventsZinni::StartFlyingIdle);
                t.Method("EnableJetPack", &AnimationEventsZinni::EnableJetPack);
                t.Method("DisableJetpacks", &AnimationEventsZinni::DisableJetpacks);
                t.Method("DisableAllGadgets", &AnimationEventsZinni::DisableAllGadgets))

ENGINE_REGISTER(AnimationEventsBunjo, AnimationEventsBase,
                "Tamblin.Levels.Characters.Animation.AnimationEventsBunjo",
                t.Field("_hammer", &AnimationEventsBunjo::_hammer);
                t.Field("_springs", &AnimationEventsBunjo::_springs);
                t.Method("EnableGadget", &AnimationEventsBunjo::EnableGadget);
                t.Method("DisableGadget", &AnimationEventsBunjo::DisableGadget);
                t.Method("DisableAllGadgets", &AnimationEventsBunjo::DisableAllGadgets))

ENGINE_REGISTER(AnimationEventsPibbo, AnimationEventsBase,
                "Tamblin.Levels.Characters.Animation.AnimationEventsPibbo",
                t.Field("_gadgetsParent", &AnimationEventsPibbo::_gadgetsParent);
                t.Field("_bubbleWand", &AnimationEventsPibbo::_bubbleWand);
                t.Field("_canon", &AnimationEventsPibbo::_canon);
                t.Field("_drill", &AnimationEventsPibbo::_drill);
                t.Field("_hook", &AnimationEventsPibbo::_hook);
                t.Field("_laser", &AnimationEventsPibbo::_laser);
                t.Field("_sprayCan", &AnimationEventsPibbo::_sprayCan);
                t.Field("_toothbrush", &AnimationEventsPibbo::_toothbrush);
                t.Field("_skates", &AnimationEventsPibbo::_skates);
                t.Field("_helmet", &AnimationEventsPibbo::_helmet);
                t.Field("_bubbleVFX", &AnimationEventsPibbo::_bubbleVFX);
                t.Field("_confettiVFX", &AnimationEventsPibbo::_confettiVFX);
                t.Method("EnableGadget", &AnimationEventsPibbo::EnableGadget);
                t.Method("DisableGadget", &AnimationEventsPibbo::DisableGadget);
                t.Method("EnableSkates", &AnimationEventsPibbo::EnableSkates);
                t.Method("PlayVFX", &AnimationEventsPibbo::PlayVFX);
                t.Method("DisableAllGadgets", &AnimationEventsPibbo::DisableAllGadgets))

}  // namespace Tamblin::Levels::Characters::Animation
