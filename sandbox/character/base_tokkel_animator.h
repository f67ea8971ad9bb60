#pragma once
// What the figure and its states talk to instead of the engine's animator: typed parameters, one
// call per gesture trigger, the clip data play-through states time themselves by, and smooth
// blends of the two arm lifts (layer 1 the right arm, layer 2 the left).
#include <set>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace Tamblin::Character {

struct StateInfo {
    ENGINE_STRUCT(StateInfo)
public:
    bool IsLooping = false;
    float Length = 0;
    float Speed = 0;
    int NameHash = 0;
    int Layer = 0;
};

class BaseTokkelAnimator : public engine::GameBehaviour {
    ENGINE_OBJECT(BaseTokkelAnimator, engine::GameBehaviour)
public:
    static constexpr int kRightArmLayer = 1;
    static constexpr int kLeftArmLayer = 2;
    // Seconds a full lift from 0 to 1 takes.
    static constexpr float kFullLiftSeconds = 0.2f;

    // The first entry of that state on that layer; all zeros, with one warning a state, when
    // the list lacks it, so a play-through hands over at the next frame instead of hanging.
    StateInfo GetStateInfo(int stateHash, int layer = 0);

    void SetBool(int id, bool value);
    bool GetBool(int id) const;
    void SetFloat(int id, float value);
    float GetFloat(int id) const;
    void SetInteger(int id, int value);
    int GetInteger(int id) const;
    void SetLayerWeight(int layer, float weight);
    // autoReset resets the trigger after resetTime seconds (at once when 0 or less).
    void SetTrigger(int triggerHash, bool autoReset = false, float resetTime = 0.15f);

    float WalkingSpeed() const;
    void SetWalkingSpeed(float value);
    bool IsSitting() const;
    void SetIsSitting(bool value);
    bool IsDragged() const;
    void SetIsDragged(bool value);
    bool IsInAir() const;
    void SetIsInAir(bool value);
    bool IsIdle() const;
    void SetIsIdle(bool value);
    bool IsHoldingItem() const;
    void SetIsHoldingItem(bool value);

    void Fall();
    void Land();
    void StandUp();
    void Hop();
    void Jump();
    void Wave();
    void Freak();
    void Fart();
    void Laugh();
    void PickUp();
    void Eat();
    void Drink();
    void Celebrate();
    void Fret();

    // Blends the arm's lift to the value clamped to 0..1, replacing a blend of that arm under
    // way; the time is proportional to the distance left.
    void SetLeftArmLiftAmount(float value);
    void SetRightArmLiftAmount(float value);

    engine::Ref<engine::Animator> animator;
    std::vector<StateInfo> animatorStates;

private:
    engine::Routine BlendArm(int parameter, int layer, float target);

    engine::Coroutine rightArmRoutine;
    engine::Coroutine leftArmRoutine;
    std::set<std::pair<int, int>> reportedMissing_;
};

}  // namespace Tamblin::Character
