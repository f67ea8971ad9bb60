#pragma once
// The coding hero's rules and states: waiting while the child builds the program, walking the
// walkable stretch of the path, bumping at the board's edge or into a closed obstacle, pressing
// a switch (hit with a tool or jumped on), passing a pair of portals and taking the prize. Each
// state reports every step, moves the hero through its movement toolkit and ends by telling the
// machine whether the run ends there.
#include <memory>
#include <string>
#include <vector>

#include "activities/coding/character/state_machine.h"
#include "activities/coding/coding/board.h"
#include "activities/coding/coding/play.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine
namespace Tamblin::Levels::Characters::Animation {
class LookingController;
}

namespace Game::Levels::Activities::VorboCoding {
class IPathInfoProvider;
class IPathProvider;
class ICharacterProgressInvoker;
namespace Audio {
class AudioManager;
}
namespace Coding {
class PlayerInactionController;
namespace Character {
class CharacterAnimator;
class CharacterMovement;
}  // namespace Character
}  // namespace Coding
}  // namespace Game::Levels::Activities::VorboCoding

namespace Game::Levels::Activities::VorboCoding::Coding::Character::StateMachine {

// A rule about the step after the current one.
class PathRule : public Core::Rule {
    ENGINE_OBJECT(PathRule, Core::Rule)
protected:
    std::shared_ptr<IPathInfoProvider> pathInfo;
};

class WalkRule : public PathRule {
    ENGINE_OBJECT(WalkRule, PathRule)
public:
    bool IsValid() override;
};

class BumpEdgeRule : public PathRule {
    ENGINE_OBJECT(BumpEdgeRule, PathRule)
public:
    bool IsValid() override;
};

class BumpBlockedTileRule : public PathRule {
    ENGINE_OBJECT(BumpBlockedTileRule, PathRule)
public:
    bool IsValid() override;
};

class NextTileTypeRule : public PathRule {
    ENGINE_OBJECT(NextTileTypeRule, PathRule)
public:
    bool IsValid() override;
    void SetTargetType(TileType type) { nextTileTargetType = type; }

private:
    TileType nextTileTargetType = TileType::Common;
};

class ChallengeStatusRule : public PathRule {
    ENGINE_OBJECT(ChallengeStatusRule, PathRule)
public:
    bool IsValid() override;

private:
    std::shared_ptr<IGameModeProvider> modeTracker;
    GameMode selectedStatus = GameMode::Run;
};

// What every coding state reads and calls.
class CodingState : public Core::State {
    ENGINE_OBJECT(CodingState, Core::State)
public:
    void OnDestroy() override { BeforeReset(); }

protected:
    CharacterAnimator* Anim() const;
    CharacterMovement* Movement() const;
    CharacterType HeroType() const;
    // One step reported, when someone listens.
    void Report(bool failed);
    void RotateToNext();
    // The tile lacks the part the state needs: an error naming it, and the run ends failed on
    // the next frame (a completion inside the entry would be dropped).
    void FailForMissingPart(const char* part);
    void PlayAtState(const std::string& key);
    template <class T>
    T* NextPart() const;
    // The next tile's part, or none after `FailForMissingPart`.
    template <class T>
    T* RequirePart(const char* name);
    static void Kill(engine::TweenPtr& tween);

    std::shared_ptr<IPathInfoProvider> pathInfo;
    std::shared_ptr<IPathProvider> path;
    std::shared_ptr<ICharacterProgressInvoker> progress;
    engine::Ref<Audio::AudioManager> audioManager;
    engine::TweenPtr failing_;
};

class WaitingState : public CodingState, public IPlayerInputListener {
    ENGINE_OBJECT(WaitingState, CodingState)
public:
    engine::Task<> Enter() override;
    engine::Task<> Exit() override;
    void BeforeReset() override;
    void OnTap() override;
    void OnDestroy() override;

    // The challenge's timer, handed over when the hero is placed on its board.
    void SetInactionController(PlayerInactionController* controller);

private:
    void OnModeUpdated(GameMode mode);
    void Point();

    std::shared_ptr<IGameModeProvider> modeProvider;
    engine::Ref<PlayerInactionController> inactionController;
    engine::Ref<Tamblin::Levels::Characters::Animation::LookingController> lookingController;
    bool playAudio = false;
    bool waiting_ = false;
    engine::Subscription modeUpdated_, hinted_;
};

class WalkState : public CodingState {
    ENGINE_OBJECT(WalkState, CodingState)
public:
    engine::Task<> Enter() override;
    void BeforeReset() override { Kill(walk); }

private:
    void OnEachTileStarted();
    engine::TweenPtr walk;
};

class BumpEdgeState : public CodingState {
    ENGINE_OBJECT(BumpEdgeState, CodingState)
public:
    engine::Task<> Enter() override;
    void BeforeReset() override { Kill(bump); }

private:
    engine::TweenPtr bump;
};

class BumpObstacleState : public CodingState {
    ENGINE_OBJECT(BumpObstacleState, CodingState)
public:
    engine::Task<> Enter() override;
    void BeforeReset() override { Kill(bump); }

private:
    void OnHitObstacle();
    engine::TweenPtr bump;
    engine::Ref<BoardObstacle> obstacle;
};

class HitSwitchState : public CodingState {
    ENGINE_OBJECT(HitSwitchState, CodingState)
public:
    engine::Task<> Enter() override;
    void BeforeReset() override;

private:
    void SwitchOff();
    engine::Routine SwitchRoutine();
    void MoveToCenter();
    void OnTileUnblock();
    void ShowTool(bool shown);

    float animationDuration = 1.13f;
    float switchHitTiming = 1;
    engine::Ref<engine::SceneObject> actionTool;
    std::vector<std::string> onActionStartedSounds;
    std::string onSwitchHitSound;
    engine::Ref<BoardButton> button;
    engine::TweenPtr moveTween;
    engine::Coroutine animationCoroutine;
    engine::Vector3 endPosition;
};

class JumpOnSwitchState : public CodingState {
    ENGINE_OBJECT(JumpOnSwitchState, CodingState)
public:
    engine::Task<> Enter() override;
    void BeforeReset() override;

private:
    engine::Routine JumpRoutine();
    void OnTileUnblock();
    void StopParticles();

    std::vector<engine::Ref<engine::ParticleSystem>> actionParticles;
    float actionAnimationDuration = 1.1f;
    float groundHitTiming = 0;
    float onCompleteDelay = 0.5f;
    bool actionDurationIsLongerThanObstacleUnlockDuration = false;
    std::vector<std::string> onActionStartedSounds;
    engine::Ref<BoardButton> button;
    engine::TweenPtr moveTween;
    engine::Coroutine animationCoroutine;
};

class TeleportationState : public CodingState {
    ENGINE_OBJECT(TeleportationState, CodingState)
public:
    engine::Task<> Enter() override;
    void BeforeReset() override {
        Kill(seq);
        Kill(failing_);
    }

private:
    void Teleport();
    void InteractWithCurrentPortal(bool entering);
    engine::TweenPtr seq;
};

class WinState : public CodingState {
    ENGINE_OBJECT(WinState, CodingState)
public:
    engine::Task<> Enter() override;
    void BeforeReset() override {
        Kill(winSeq);
        Kill(failing_);
    }

    void SetItemNewRoot(engine::Transform* root);

private:
    void PickUpStarted();
    void CollectStep();

    engine::Ref<engine::Transform> itemNewRoot;
    engine::TweenPtr winSeq;
    engine::Vector3 behindPrizePosition;
    engine::Ref<BoardPrize> prize;
};

}  // namespace Game::Levels::Activities::VorboCoding::Coding::Character::StateMachine
