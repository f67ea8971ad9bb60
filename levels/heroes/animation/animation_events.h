#pragma once
// The heroes' gadgets and effects shown by animation events. The clips call the events
// component on the hero model by operation name, passing a gadget or effect name; states
// carrying a DisableGadgetOn...Behavior ask it to hide every gadget. The operation, gadget and
// effect names are the contract with the animation content, compared exactly. A name the
// component does not know is a content error: engine::NotImplementedException, raised before
// any object changes.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class ParticleSystem;
class ParticleSystemRenderer;
class SceneObject;
}  // namespace engine

namespace Tamblin::Levels::Characters::Animation {

// What the three share: while enabled, every disabling behaviour of the animator hides all
// gadgets.
class AnimationEventsBase : public engine::GameBehaviour {
    ENGINE_OBJECT(AnimationEventsBase, engine::GameBehaviour)
public:
    void OnEnable() override;
    void OnDisable() override;

    virtual void DisableAllGadgets() {}

    void SetAnimator(engine::Animator* animator) { _animator = animator; }

protected:
    engine::Ref<engine::Animator> _animator;

private:
    // The animator's gadget-disabling states, heard while enabled.
    std::vector<engine::Subscription> gadgetRequestSubscriptions_;
};

class AnimationEventsZinni : public AnimationEventsBase {
    ENGINE_OBJECT(AnimationEventsZinni, AnimationEventsBase)
public:
    static constexpr float kJetpackFadeSeconds = 0.5f;

    void OnEnable() override;

    // Once until the gadgets are hidden: the jetpacks fade in.
    void StartFlyingIdle();
    // Both jetpacks play and fade in with the left one's colour.
    void EnableJetPack();
    void DisableJetpacks();
    void DisableAllGadgets() override;
    bool IsFlyingIdle() const { return isFlyingIdle; }

    void SetJetpacks(engine::ParticleSystem* left, engine::ParticleSystem* right,
                     engine::ParticleSystemRenderer* leftRenderer,
                     engine::ParticleSystemRenderer* rightRenderer);

private:
    engine::Ref<engine::ParticleSystem> _leftJetpack;
    engine::Ref<engine::ParticleSystem> _rightJetpack;
    engine::Ref<engine::ParticleSystemRenderer> _leftJetpackRenderer;
    engine::Ref<engine::ParticleSystemRenderer> _rightJetpackRenderer;
    bool isFlyingIdle = false;
};

class AnimationEventsBunjo : public AnimationEventsBase {
    ENGINE_OBJECT(AnimationEventsBunjo, AnimationEventsBase)
public:
    // "hammer" or "springs".
    void EnableGadget(const std::string& gadgetName);
    void DisableGadget(const std::string& gadgetName);
    void DisableAllGadgets() override;

    void SetGadgets(engine::SceneObject* hammer, engine::SceneObject* springs);

private:
    engine::SceneObject* Gadget(const std::string& gadgetName) const;

    engine::Ref<engine::SceneObject> _hammer;
    engine::Ref<engine::SceneObject> _springs;
};

class AnimationEventsPibbo : public AnimationEventsBase {
    ENGINE_OBJECT(AnimationEventsPibbo, AnimationEventsBase)
public:
    // Hidden from the start.
    void Awake() override;

    void EnableGadget(const std::string& gadgetName);
    void DisableGadget(const std::string& gadgetName);
    // The gadget parent (when set) first, then the named gadgets: "canon", "drill", "skating"
    // (skates and helmet), "bubbleWand", "toothbrush", "spraycan", "laser" (helmet and laser),
    // "hook".
    void SetState(const std::string& gadgetName, bool state);
    void EnableSkates();
    // "bubbles" or "confetti": the effect's object is activated and the effect played.
    void PlayVFX(const std::string& vfxName);
    void DisableAllGadgets() override;
    bool IsSkating() const { return isSkating; }

    struct Gadgets {
        engine::SceneObject* gadgetsParent = nullptr;
        engine::SceneObject* bubbleWand = nullptr;
        engine::SceneObject* canon = nullptr;
        engine::SceneObject* drill = nullptr;
        engine::SceneObject* hook = nullptr;
        engine::SceneObject* laser = nullptr;
        engine::SceneObject* sprayCan = nullptr;
        engine::SceneObject* toothbrush = nullptr;
        engine::SceneObject* skates = nullptr;
        engine::SceneObject* helmet = nullptr;
        engine::ParticleSystem* bubbleVFX = nullptr;
        engine::ParticleSystem* confettiVFX = nullptr;
    };
    void SetGadgets(const Gadgets& gadgets);

private:
    engine::Ref<engine::SceneObject> _gadgetsParent;
    engine::Ref<engine::SceneObject> _bubbleWand;
    engine::Ref<engine::SceneObject> _canon;
    engine::Ref<engine::SceneObject> _drill;
    engine::Ref<engine::SceneObject> _hook;
    engine::Ref<engine::SceneObject> _laser;
    engine::Ref<engine::SceneObject> _sprayCan;
    engine::Ref<engine::SceneObject> _toothbrush;
    engine::Ref<engine::SceneObject> _skates;
    engine::Ref<engine::SceneObject> _helmet;
    engine::Ref<engine::ParticleSystem> _bubbleVFX;
    engine::Ref<engine::ParticleSystem> _confettiVFX;
    bool isSkating = false;
};

}  // namespace Tamblin::Levels::Characters::Animation
