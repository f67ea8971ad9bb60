#pragma once
// Ready-made states for a fishing scene (rod, cast, wait, bite, pull, collect, reaction) and for
// swimming (treading water, waving, splashing). Whoever builds them sets the order through each
// play-through's next state; nothing in the app builds them. The containers are components that
// only hold the animator names' hashes, each computed once.
#include "engine/math/quaternion.h"
#include "engine/scene/component.h"
#include "sandbox/character/states/basic_states.h"

namespace Tamblin::Character::States {

class FishingAnimationStates : public engine::GameBehaviour {
    ENGINE_OBJECT(FishingAnimationStates, engine::GameBehaviour)
public:
    // Flags.
    static int IsFishing();
    static int HasBite();
    static int IsHoldingFishingRod();

    // What a fishing state does on entry and clears on a drag start.
    struct Steps {
        int animatorState = 0;    // 0: not a play-through
        int trigger = 0;          // 0: none
        float resetTime = 0.15f;  // the trigger's automatic reset
        int idle = -1;            // IsIdle to set: 0, 1, or -1 to leave
        int sitting = -1;         // IsSitting likewise
        bool lookAround = false;
        int fishing = -1;             // "IsFishing" likewise
        int bite = -1;                // "HasBite" likewise
        int holdingRod = -1;          // "IsHoldingFishingRod" likewise
        bool dragClearsBite = false;  // "IsFishing" is always cleared
    };

    // Entry of the fishing states; the idle-like ones keep IdleState's exit and item rules but
    // not its entry (they neither sit nor follow attach events).
    class FishingIdleBase : public IdleState {
    public:
        explicit FishingIdleBase(Steps steps) : steps_(steps) {}

    protected:
        void HandleEnter() override;
        void HandleDragBegin(engine::PointerEventData* data) override;

    private:
        Steps steps_;
    };

    class FishingPlayThrough : public AbstractPlayThroughState {
    public:
        FishingPlayThrough(Steps steps, StatePtr next)
            : AbstractPlayThroughState(std::move(next)), steps_(steps) {}

    protected:
        void HandleEnter() override;
        void HandleDragBegin(engine::PointerEventData* data) override;
        Steps steps_;
    };

    class FishingHoldingRodIdle : public FishingIdleBase {
    public:
        FishingHoldingRodIdle();
    };
    class FishingHoldingCatchIdle : public FishingIdleBase {
    public:
        FishingHoldingCatchIdle();
    };
    class FishingIdle : public FishingIdleBase {
    public:
        FishingIdle();
    };
    class FishingHasBiteLoop : public AbstractTokkelState {
    protected:
        void HandleEnter() override;
        void HandleDragBegin(engine::PointerEventData* data) override;
    };
    class FishingPickUpRod : public FishingPlayThrough {
    public:
        explicit FishingPickUpRod(StatePtr next = nullptr);
    };
    class FishingCastOff : public FishingPlayThrough {
    public:
        explicit FishingCastOff(StatePtr next = nullptr);
    };
    class FishingHasBite : public FishingPlayThrough {
    public:
        explicit FishingHasBite(StatePtr next = nullptr);
    };
    class FishingBiteTimeout : public FishingPlayThrough {
    public:
        explicit FishingBiteTimeout(StatePtr next = nullptr);
    };
    class FishingCollect : public FishingPlayThrough {
    public:
        explicit FishingCollect(StatePtr next = nullptr);
    };
    class FishingSurprised : public FishingPlayThrough {
    public:
        explicit FishingSurprised(StatePtr next = nullptr);
    };
    class FishingDisgusted : public FishingPlayThrough {
    public:
        explicit FishingDisgusted(StatePtr next = nullptr);
    };
    class FishingCelebrate : public FishingPlayThrough {
    public:
        explicit FishingCelebrate(StatePtr next = nullptr);
    };

    // Pulling in: hands over after the clip plus a fifth of it; the action runs on exit only
    // when the pull finished.
    class FishingPullCatch : public FishingPlayThrough {
    public:
        explicit FishingPullCatch(StatePtr next = nullptr, std::function<void()> doOnComplete = {});
        bool DidComplete() const { return didComplete_; }

    protected:
        FishingPullCatch(Steps steps, StatePtr next, std::function<void()> doOnComplete);
        void HandleEnter() override;
        void HandleUpdate(float deltaTime) override;
        void HandleExit() override;

    private:
        std::function<void()> doOnComplete_;
        bool didComplete_ = false;
        float time_ = 0;
        float startTime_ = 0;
    };
    class FishingPullCatchEmpty : public FishingPullCatch {
    public:
        explicit FishingPullCatchEmpty(StatePtr next = nullptr,
                                       std::function<void()> doOnComplete = {});
    };
};

class SwimmingAnimationStates : public engine::GameBehaviour {
    ENGINE_OBJECT(SwimmingAnimationStates, engine::GameBehaviour)
public:
    static int IsSwimming();
    static int IsInAir();

    class SwimmingIdleState : public IdleState {
    public:
        static constexpr float smoothRotationRate = 0.5f;

    protected:
        void HandleEnter() override;
        void HandleUpdate(float deltaTime) override;
        void HandleDragBegin(engine::PointerEventData* data) override;

    private:
        engine::Quaternion targetRotation_ = engine::Quaternion::identity();
        float rotationVelocity_ = 0;
    };

    class SwimmingWavingState : public AbstractPlayThroughState {
    public:
        explicit SwimmingWavingState(StatePtr next = nullptr);

    protected:
        void HandleEnter() override;

    private:
        int waveState_;
    };

    class SwimmingSplashState : public AbstractPlayThroughState {
    public:
        explicit SwimmingSplashState(StatePtr next = nullptr);

    protected:
        void HandleEnter() override;

    private:
        int splashState_;
        int splashTrigger_;
    };
};

}  // namespace Tamblin::Character::States
