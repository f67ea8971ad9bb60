/*
 * Groups the states by how they end. Idling, the flag poses and guitar playing set no length of
 * their own and last until something replaces them. The gestures, eating and drinking derive from
 * AbstractPlayThroughState, hand it their successor on construction and set their running time on
 * entry. Handlers for items in the hands are overridden where a state needs a rule of its own.
 */
#pragma once
// The resting state, the looping poses and the gestures that play once and hand over.
#include <functional>

#include "engine/events/subscription.h"
#include "sandbox/character/states/tokkel_state.h"

namespace Tamblin::AttachPoints {
class AttachPoint;
class IAttachable;
}  // namespace Tamblin::AttachPoints
namespace Tamblin::Props {
// Incomplete types are enough here, as the header names them just through pointers, Ref and
// function signatures.
class Drink;
class Food;
}  // namespace Tamblin::Props

namespace Tamblin::Character::States {

// Also the base of the idle state with a balloon, which calls this entry, keeps this exit and
// replaces the hand and drag handlers.
class IdleState : public AbstractTokkelState {
protected:
    void HandleEnter() override;
    void HandleExit() override;
    void HandleItemDraggedOn(engine::PointerEventData*, float value) override;
    void HandleItemDraggedOff(engine::PointerEventData*, float value) override;
    // Called from the attach subscription made on entry, not as an override of a base handler.
    void HandleTokkelAttached(AttachPoints::IAttachable* item, AttachPoints::AttachPoint* point);

private:
    engine::Subscription attached_;
};

// A looping pose held by an animator flag while the state lasts.
class FlagPoseState : public AbstractTokkelState {
public:
    // Takes the hash of an animator bool's name, not the name itself.
    explicit FlagPoseState(int flag) : flagHash(flag) {}

protected:
    void HandleEnter() override;
    void HandleExit() override;
    // Open to derived poses, as DancingState clears the flag itself when a drag begins.
    int flagHash;
};

class BalancingState : public FlagPoseState {
public:
    BalancingState();
};

class DancingState : public FlagPoseState {
public:
    DancingState();

protected:
    void HandleDragBegin(engine::PointerEventData* data) override;
};

// Not a FlagPoseState, whose entry clears idle and sitting; guitar playing leaves both alone.
class PlayingGuitarState : public AbstractTokkelState {
protected:
    void HandleEnter() override;
    void HandleExit() override;
    // The empty body swallows the drag, so grabbing the figure starts no dragging state from here.
    void HandleDragBegin(engine::PointerEventData*) override {}
    void HandleItemDraggedOff(engine::PointerEventData*, float value) override;
};

// Covers both postures by choosing its length on entry, where freaking and waving have a class for
// each.
class CelebratingState : public AbstractPlayThroughState {
public:
    using AbstractPlayThroughState::AbstractPlayThroughState;

protected:
    void HandleEnter() override;
    void HandleItemDraggedOff(engine::PointerEventData*, float value) override;
};

class FartingState : public AbstractPlayThroughState {
public:
    using AbstractPlayThroughState::AbstractPlayThroughState;

protected:
    void HandleEnter() override;
};

// The creator picks between this and SittingFreakingState, as neither checks the figure's posture.
class FreakingState : public AbstractPlayThroughState {
public:
    using AbstractPlayThroughState::AbstractPlayThroughState;

protected:
    void HandleEnter() override;
};

class SittingFreakingState : public AbstractPlayThroughState {
public:
    using AbstractPlayThroughState::AbstractPlayThroughState;

protected:
    void HandleEnter() override;
};

class FrettingState : public AbstractPlayThroughState {
public:
    using AbstractPlayThroughState::AbstractPlayThroughState;

protected:
    void HandleEnter() override;
    void HandleItemDraggedOff(engine::PointerEventData*, float value) override;
};

class LaughingState : public AbstractPlayThroughState {
public:
    using AbstractPlayThroughState::AbstractPlayThroughState;

protected:
    void HandleEnter() override;
};

class WavingState : public AbstractPlayThroughState {
public:
    using AbstractPlayThroughState::AbstractPlayThroughState;

protected:
    void HandleEnter() override;
};

class SittingWavingState : public AbstractPlayThroughState {
public:
    using AbstractPlayThroughState::AbstractPlayThroughState;

protected:
    void HandleEnter() override;
};

// Handles items going into and out of the hands while the clip plays, including two-handed ones
// that set the holding flag.
class PickingUpState : public AbstractPlayThroughState {
public:
    using AbstractPlayThroughState::AbstractPlayThroughState;

protected:
    void HandleEnter() override;
    void HandleItemDraggedOn(engine::PointerEventData*, float value) override;
    void HandleItemDraggedOff(engine::PointerEventData*, float value) override;
};

class DropItemState : public AbstractPlayThroughState {
public:
    // With no successor given, null goes on to the play-through base.
    explicit DropItemState(StatePtr next = nullptr);

protected:
    void HandleEnter() override;
    void HandleItemDraggedOn(engine::PointerEventData*, float value) override;
    void HandleItemDraggedOff(engine::PointerEventData*, float value) override;

private:
    // Both hashes are worked out once, in the constructor, and used on entry.
    int droppingState_;
    int dropTrigger_;
};

// Eating and drinking: a bite every 25th frame while the animation plays; the consumer's action
// runs on exit, however the state ends.
class EatingState : public AbstractPlayThroughState {
public:
    static constexpr int kFramesPerBite = 25;
    // Either argument may be missing: with null food the head is not fed, and with an empty
    // function nothing is called on exit.
    EatingState(StatePtr next, Props::Food* food, std::function<void(Props::Food*)> foodEaten);

protected:
    void HandleEnter() override;
    void HandleUpdate(float deltaTime) override;
    void HandleExit() override;
    // Ignoring the drag keeps a meal from being cut off by picking the figure up.
    void HandleDragBegin(engine::PointerEventData*) override {}
    void HandleItemDraggedOff(engine::PointerEventData*, float value) override;

private:
    engine::Ref<Props::Food> food_;
    std::function<void(Props::Food*)> foodEaten_;
    // Counts the updates of this one meal; a new state starts again at 0.
    int biteCounter_ = 0;
};

// Mirrors EatingState step by step, so a change to the pacing or the exit call of one has to be
// made in the other to keep them alike.
class DrinkingState : public AbstractPlayThroughState {
public:
    // Measured in updates, so the time between slurps follows the frame rate.
    static constexpr int kFramesPerSlurp = 25;
    DrinkingState(StatePtr next, Props::Drink* drink,
                  std::function<void(Props::Drink*)> drinkConsumed);

protected:
    void HandleEnter() override;
    void HandleUpdate(float deltaTime) override;
    void HandleExit() override;
    void HandleDragBegin(engine::PointerEventData*) override {}
    void HandleItemDraggedOff(engine::PointerEventData*, float value) override;

private:
    engine::Ref<Props::Drink> drink_;
    std::function<void(Props::Drink*)> drinkConsumed_;
    int slurpCounter_ = 0;
};

}  // namespace Tamblin::Character::States
