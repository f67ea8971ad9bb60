/*
 * Picks and plays the hero's steps along the path: rules look at the next tile, and the state
 * entered for it moves the hero. Each Enter starts its work and returns a completed task at once,
 * so a state ends later, when a callback or a coroutine calls MoveToNextState with true to end the
 * run or false to go on. The states share one path index, moved by path->UpdateIndex and read
 * through pathInfo, so a step's target and direction must be read before the index moves on.
 * Running tweens and coroutines are held in members, which lets BeforeReset cancel a step halfway.
 */
#include "activities/coding/character/states.h"

#include "activities/coding/audio/audio_manager.h"
#include "activities/coding/character/character.h"
#include "activities/coding/coding/program.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_shortcuts.h"
#include "levels/heroes/animation/looking_controller.h"

namespace Game::Levels::Activities::VorboCoding::Coding::Character::StateMachine {

using ::Core::Util::GDebug::GDebug;

namespace {
// Distance at which HitSwitchState counts the hero as already standing on the tile's centre and
// skips the last short walk.
constexpr float kCenterTolerance = 0.1f;

// Walkable at all: common, or an obstacle or switch that is open.
bool Walkable(TileType type) {
    // Looks at the type alone; whether an obstacle or switch is open is tested apart, through
    // NextTileIsBlocked.
    return type == TileType::Common || type == TileType::Obstacle || type == TileType::Switch;
}
}  // namespace

// ---- Rules ----

bool WalkRule::IsValid() {
    // HasNextTile comes first because the other questions are about that tile. An opened switch
    // passes here, while a blocked one fails and satisfies BumpBlockedTileRule instead.
    return pathInfo && pathInfo->HasNextTile() && Walkable(pathInfo->GetNextTileType()) &&
           !pathInfo->NextTileIsBlocked();
}

// With no path provider the answer is false, so a missing injection isn't taken for the board's
// edge.
bool BumpEdgeRule::IsValid() {
    return pathInfo && !pathInfo->HasNextTile();
}

// Ignores the tile's type, so it can hold together with a NextTileTypeRule for the same tile; the
// choice between them isn't made here.
bool BumpBlockedTileRule::IsValid() {
    return pathInfo && pathInfo->HasNextTile() && pathInfo->NextTileIsBlocked();
}

// Blocked or not makes no difference here: a closed switch still matches a target type of Switch.
bool NextTileTypeRule::IsValid() {
    return pathInfo && pathInfo->HasNextTile() && pathInfo->GetNextTileType() == nextTileTargetType;
}

// A matching mode isn't enough: at the end of the board, with no next tile, the rule is false in
// every mode.
bool ChallengeStatusRule::IsValid() {
    return pathInfo && pathInfo->HasNextTile() && modeTracker &&
           modeTracker->CurrentMode() == selectedStatus;
}

// ---- The shared part ----

CharacterAnimator* CodingState::Anim() const {
    // Null while the state has no hero, so callers test the result before each trigger.
    auto* hero = Character();
    return hero ? hero->Animator() : nullptr;
}

CharacterMovement* CodingState::Movement() const {
    auto* hero = Character();
    return hero ? hero->Movement() : nullptr;
}

// Falls back to Bunjo without a hero, which gives the audio calls a valid type to work with.
CharacterType CodingState::HeroType() const {
    auto* hero = Character();
    return hero ? hero->Character() : CharacterType::Bunjo;
}

// Tells the listener about the step and leaves the path index alone. Bumps pass true and don't
// advance the index; completed steps pass false and advance it separately.
void CodingState::Report(bool failed) {
    if (progress) progress->MoveToNextTile(failed);
}

// The direction is read from the path at the moment of the call, so callers turn the hero before
// UpdateIndex; after it, the direction would belong to the following step.
void CodingState::RotateToNext() {
    if (auto* movement = Movement(); movement && pathInfo)
        movement->Rotate(pathInfo->GetNextRotateDirection());
}

void CodingState::PlayAtState(const std::string& key) {
    if (audioManager) audioManager->PlayAtTransform(key, transform());
}

// Null covers three cases alike: no path, no next tile, or a tile whose component is of another
// kind.
template <class T>
T* CodingState::NextPart() const {
    Tile* tile = path ? path->GetNextTile() : nullptr;
    return tile ? dynamic_cast<T*>(tile->InteractiveComponent.get()) : nullptr;
}

// On null the failed end of the run is already scheduled, so the caller has just to return without
// starting its own movement.
template <class T>
T* CodingState::RequirePart(const char* name) {
    T* part = NextPart<T>();
    if (!part) FailForMissingPart(name);
    return part;
}

// The error text copes with a missing tile as well as a missing part. The sequence holds nothing
// but a callback, which moves the end of the run out of the caller's Enter.
void CodingState::FailForMissingPart(const char* part) {
    Tile* tile = path ? path->GetNextTile() : nullptr;
    GDebug::LogError(fmt::format("[{}] The tile {} has no {}", GetType().name,
                                 tile ? tile->sceneObject()->name() : "(none)", part));
    // A failure still pending from an earlier entry is dropped first, so the run can't be ended
    // twice.
    Kill(failing_);
    engine::Ref<CodingState> self = this;
    auto seq = engine::Tween::NewSequence();
    seq->AppendCallback([self] {
        if (self) self->EndRunFailed();
    });
    failing_ = seq;
}

// Takes the handle by reference and clears it, so a second call on the same member does nothing.
void CodingState::Kill(engine::TweenPtr& tween) {
    if (tween) tween->Kill();
    tween.reset();
}

// ---- Waiting ----

void WaitingState::SetInactionController(PlayerInactionController* controller) {
    // Handing over the same controller again leaves its subscription and its running time
    // untouched.
    if (inactionController.get() == controller) return;
    // Dropped before the swap, or the previous controller could still make the hero point.
    hinted_.Reset();
    inactionController = controller;
    // When the hero isn't waiting yet, storing the controller is enough: Enter subscribes and
    // starts the timer.
    if (!waiting_ || !controller) return;
    // Handed over while the hero already waits: listen and time from now.
    hinted_ = controller->OnFinished.Subscribe([this] { Point(); });
    controller->RestartTimer();
}

// Completing at once doesn't end the wait; the state stays until OnModeUpdated sees Run. The idle
// hints and the looking controller work in the meantime.
engine::Task<> WaitingState::Enter() {
    waiting_ = true;
    if (auto* anim = Anim()) anim->TriggerIdle();
    if (modeProvider)
        modeUpdated_ =
            modeProvider->OnModeUpdated.Subscribe([this](GameMode mode) { OnModeUpdated(mode); });
    if (inactionController) {
        hinted_ = inactionController->OnFinished.Subscribe([this] { Point(); });
        inactionController->RestartTimer();
    }
    if (lookingController) lookingController->SetEnabled(true);
    return engine::Task<>::CompletedTask();
}

engine::Task<> WaitingState::Exit() {
    waiting_ = false;
    if (lookingController) lookingController->SetEnabled(false);
    return engine::Task<>::CompletedTask();
}

// Transition silences the hints while the hero still stands waiting. Run drops the mode
// subscription before moving on, so a repeated Run update can't trigger a second move.
void WaitingState::OnModeUpdated(GameMode mode) {
    if (mode == GameMode::Transition) {
        if (inactionController) inactionController->StopTimer();
        hinted_.Reset();
    } else if (mode == GameMode::Run) {
        modeUpdated_.Reset();
        MoveToNextState(false);
    }
}

// The tap counts as activity, so the next hint is a full timer period away again.
void WaitingState::OnTap() {
    if (auto* anim = Anim()) anim->TriggerWaveUp();
    if (inactionController) inactionController->RestartTimer();
    if (audioManager) audioManager->OnCharacterWave(HeroType());
}

// Every second hint is silent. The flag starts false, so the first call speaks and sets it to
// true, the second just points and sets it back, and the third speaks again. True therefore means
// that the last hint spoke.
void WaitingState::Point() {
    if (auto* anim = Anim()) anim->TriggerPoint();
    const bool spoke = playAudio;
    playAudio = !playAudio;
    if (!spoke && audioManager) audioManager->OnInactionHint(HeroType());
}

// Clearing waiting_ also keeps a controller handed over after the reset from starting its timer
// before the next Enter.
void WaitingState::BeforeReset() {
    waiting_ = false;
    if (inactionController) inactionController->StopTimer();
}

// The subscribed lambdas hold a plain this pointer, so they must be released before the state goes
// away. The base call then runs BeforeReset, which stops the timer.
void WaitingState::OnDestroy() {
    modeUpdated_.Reset();
    hinted_.Reset();
    CodingState::OnDestroy();
}

// ---- Walking and bumping ----

engine::Task<> WalkState::Enter() {
    // One walk covers a whole list of positions, and the callback fires for each tile on the way,
    // so the index and the reports keep pace with the hero.
    if (auto* anim = Anim()) anim->TriggerWalk();
    auto* movement = Movement();
    if (!movement || !pathInfo) return engine::Task<>::CompletedTask();
    engine::Ref<WalkState> self = this;
    auto seq = movement->Walk(pathInfo->GetWalkPositions(), [self] {
        if (self) self->OnEachTileStarted();
    });
    // By now the index has followed the hero, so PathEnded tells whether the run ends here or the
    // rules get to choose a state for the next tile.
    seq->OnComplete([self] {
        if (self) self->MoveToNextState(self->pathInfo->PathEnded());
    });
    walk = seq;
    return engine::Task<>::CompletedTask();
}

// Turn first, then advance, then report: the turn needs the direction of the step about to be
// made. The guard keeps the index from moving past the last tile.
void WalkState::OnEachTileStarted() {
    if (!pathInfo || !path || pathInfo->PathEnded() || !pathInfo->HasNextTile()) return;
    RotateToNext();
    path->UpdateIndex();
    Report(false);
}

// The hero goes halfway towards a tile that doesn't exist, and the sound comes from the movement's
// callback. The index stays put because no tile is reached, and the run ends here whatever the
// path still holds.
engine::Task<> BumpEdgeState::Enter() {
    auto* movement = Movement();
    if (!movement || !pathInfo) return engine::Task<>::CompletedTask();
    engine::Ref<BumpEdgeState> self = this;
    auto seq = movement->Bump(pathInfo->GetNextHalfwayPosition(), [self] {
        if (self && self->audioManager) self->audioManager->OnBump();
    });
    seq->OnStart([self] {
        if (!self) return;
        if (auto* anim = self->Anim()) anim->TriggerWalk();
        self->Report(true);
        self->RotateToNext();
    });
    seq->OnComplete([self] {
        if (self) self->MoveToNextState(true);
    });
    bump = seq;
    return engine::Task<>::CompletedTask();
}

engine::Task<> BumpObstacleState::Enter() {
    auto* movement = Movement();
    if (!movement || !pathInfo) return engine::Task<>::CompletedTask();
    // May be null, since the rule that detects a blocked tile doesn't ask for a BoardObstacle. The
    // bump then plays without the push.
    obstacle = NextPart<BoardObstacle>();
    const float near =
        AnimationSettings() ? AnimationSettings()->bump.nearObstaclePositionOffset : 0.0f;
    engine::Vector3 stop;
    // Picks which offset argument holds the gap and with what sign. With a gap of 0.3, Up passes
    // (-0.3, 0), Down passes (0.3, 0) and the remaining directions pass (0, -0.3). Without
    // settings the gap is 0.
    switch (pathInfo->GetNextTilePositionDirection()) {
        case TileNeighbourDirection::Up:
            stop = pathInfo->GetNextPositionWithOffset(-near, 0, true);
            break;
        case TileNeighbourDirection::Down:
            stop = pathInfo->GetNextPositionWithOffset(near, 0, true);
            break;
        default:
            stop = pathInfo->GetNextPositionWithOffset(0, -near, true);
            break;
    }
    engine::Ref<BumpObstacleState> self = this;
    auto seq = engine::Tween::NewSequence();
    seq->Append(movement->HalfwayMove(stop, [self] {
        if (self) self->OnHitObstacle();
    }));
    seq->OnStart([self] {
        if (!self) return;
        if (auto* anim = self->Anim()) anim->TriggerWalk();
        self->Report(true);
        self->RotateToNext();
    });
    bump = seq;
    return engine::Task<>::CompletedTask();
}

// Runs from inside the approach. That sequence is killed and its handle reused for the pause, so a
// reset during either phase cancels the right one.
void BumpObstacleState::OnHitObstacle() {
    if (audioManager) {
        audioManager->OnBump();
        audioManager->OnCharacterBumpedTheObstacle(HeroType());
    }
    if (auto* anim = Anim()) anim->TriggerBlocked();
    if (obstacle) obstacle->Push();
    Kill(bump);
    // Time for the blocked animation to show before the run ends; without settings the pause is
    // zero and the end still goes through the sequence.
    const float linger = AnimationSettings() ? AnimationSettings()->bump.bumpAnimationDuration : 0;
    engine::Ref<BumpObstacleState> self = this;
    auto seq = engine::Tween::NewSequence();
    seq->AppendInterval(linger);
    seq->AppendCallback([self] {
        if (self) self->MoveToNextState(true);
    });
    bump = seq;
}

// ---- Switches ----

void HitSwitchState::ShowTool(bool shown) {
    if (actionTool) actionTool->SetActive(shown);
}

// Three stages follow each other through callbacks: a walk to the halfway point, the hit with the
// tool, then the rest of the way to the tile once the button has been pressed.
engine::Task<> HitSwitchState::Enter() {
    RotateToNext();
    if (auto* anim = Anim()) anim->TriggerWalk();
    button = RequirePart<BoardButton>("switch");
    auto* movement = Movement();
    if (!button || !movement || !pathInfo) return engine::Task<>::CompletedTask();
    // Kept now because the walk's OnStart advances the index, after which the next position would
    // belong to the tile beyond the switch. MoveToCenter needs this one much later.
    endPosition = pathInfo->GetNextPosition();
    engine::Ref<HitSwitchState> self = this;
    moveTween = movement->HalfwayMove(pathInfo->GetNextHalfwayPosition(), [self] {
        if (self) self->SwitchOff();
    });
    moveTween->OnStart([self] {
        if (!self) return;
        self->Report(false);
        if (self->path) self->path->UpdateIndex();
    });
    return engine::Task<>::CompletedTask();
}

void HitSwitchState::SwitchOff() {
    if (auto* anim = Anim()) anim->TriggerSwitch();
    ShowTool(true);
    for (const auto& key : onActionStartedSounds) PlayAtState(key);
    // A leftover routine would press the button a second time.
    if (animationCoroutine.running()) StopCoroutine(animationCoroutine);
    animationCoroutine = StartCoroutine(SwitchRoutine());
}

// The second wait is the rest of the animation after the hit, so switchHitTiming must not exceed
// animationDuration. With the defaults of 1 and 1.13, the hit sounds at 1 s, and 0.13 s later the
// tool is hidden and the button pressed.
engine::Routine HitSwitchState::SwitchRoutine() {
    if (auto* anim = Anim()) anim->TriggerSwitch();
    co_await engine::WaitForSeconds(switchHitTiming);
    PlayAtState(onSwitchHitSound);
    co_await engine::WaitForSeconds(animationDuration - switchHitTiming);
    ShowTool(false);
    engine::Ref<HitSwitchState> self = this;
    if (button)
        button->Press(
            [self] {
                if (self) self->MoveToCenter();
            },
            0);
}

// A hero 0.05 from the stored position finishes at once, while one 0.5 away walks there first. A
// missing hero or movement also finishes at once, so the run isn't left hanging.
void HitSwitchState::MoveToCenter() {
    auto* movement = Movement();
    auto* hero = Character();
    if (!movement || !hero ||
        (hero->transform()->position() - endPosition).magnitude() <= kCenterTolerance) {
        OnTileUnblock();
        return;
    }
    Kill(moveTween);
    engine::Ref<HitSwitchState> self = this;
    moveTween = movement->HalfwayMove(endPosition, [self] {
        if (self) self->OnTileUnblock();
    });
    moveTween->OnStart([self] {
        if (self && self->Anim()) self->Anim()->TriggerWalk();
    });
}

// The index already stands on the switch tile, so PathEnded asks whether the switch was the last
// step.
void HitSwitchState::OnTileUnblock() {
    if (auto* anim = Anim()) anim->TriggerIdle();
    MoveToNextState(pathInfo && pathInfo->PathEnded());
}

// The tool is hidden here because stopping the routine also skips the line in it that hides the
// tool.
void HitSwitchState::BeforeReset() {
    ShowTool(false);
    Kill(moveTween);
    Kill(failing_);
    if (animationCoroutine.running()) StopCoroutine(animationCoroutine);
}

// The jump tween and the routine run side by side. The jump has no completion callback; the
// routine's timing and the button decide when the state ends.
engine::Task<> JumpOnSwitchState::Enter() {
    RotateToNext();
    if (auto* anim = Anim()) anim->TriggerIdle();
    if (auto* anim = Anim()) anim->TriggerSwitch();
    button = RequirePart<BoardButton>("switch");
    auto* movement = Movement();
    if (!button || !movement || !pathInfo) return engine::Task<>::CompletedTask();
    // Read before OnStart advances the index, so that the jump lands on the switch and not beyond
    // it.
    const engine::Vector3 target = pathInfo->GetNextPosition();
    if (animationCoroutine.running()) StopCoroutine(animationCoroutine);
    animationCoroutine = StartCoroutine(JumpRoutine());
    engine::Ref<JumpOnSwitchState> self = this;
    moveTween = movement->Jump(target, nullptr);
    moveTween->OnStart([self] {
        if (!self) return;
        self->Report(false);
        if (self->path) self->path->UpdateIndex();
        for (const auto& key : self->onActionStartedSounds) self->PlayAtState(key);
    });
    return engine::Task<>::CompletedTask();
}

engine::Routine JumpOnSwitchState::JumpRoutine() {
    for (auto& particles : actionParticles)
        if (particles) particles->Play();
    co_await engine::WaitForSeconds(groundHitTiming);
    StopParticles();
    engine::Ref<JumpOnSwitchState> self = this;
    if (actionDurationIsLongerThanObstacleUnlockDuration) {
        if (button) button->Press(nullptr, onCompleteDelay);
        co_await engine::WaitForSeconds(actionAnimationDuration - groundHitTiming);
        OnTileUnblock();
    } else if (button) {
        button->Press(
            [self] {
                if (self) self->OnTileUnblock();
            },
            onCompleteDelay);
    }
}

void JumpOnSwitchState::OnTileUnblock() {
    MoveToNextState(pathInfo && pathInfo->PathEnded());
}

void JumpOnSwitchState::StopParticles() {
    for (auto& particles : actionParticles)
        if (particles) particles->Stop();
}

// Stopping the routine during its first wait would leave the particles playing, so they are
// stopped here as well.
void JumpOnSwitchState::BeforeReset() {
    StopParticles();
    Kill(moveTween);
    Kill(failing_);
    if (animationCoroutine.running()) StopCoroutine(animationCoroutine);
}

// ---- Portals ----

engine::Task<> TeleportationState::Enter() {
    RotateToNext();
    if (auto* anim = Anim()) anim->TriggerWalk();
    auto* movement = Movement();
    if (!RequirePart<BoardPortal>("portal") || !movement || !pathInfo)
        return engine::Task<>::CompletedTask();
    engine::Ref<TeleportationState> self = this;
    auto walkIn = engine::Tween::NewSequence();
    walkIn->Append(movement->Walk(pathInfo->GetNextPosition(), [self] {
        if (self) self->Teleport();
    }));
    walkIn->OnStart([self] {
        if (self) self->Report(false);
    });
    seq = walkIn;
    return engine::Task<>::CompletedTask();
}

// Relies on Teleport having advanced the index, which makes the portal the hero walked into the
// current tile. The spin is triggered even when no portal is found there.
void TeleportationState::InteractWithCurrentPortal(bool entering) {
    Tile* tile = path ? path->GetCurrentTile() : nullptr;
    if (auto* portal =
            tile ? dynamic_cast<BoardPortal*>(tile->InteractiveComponent.get()) : nullptr)
        portal->Interact(entering);
    if (auto* anim = Anim()) anim->TriggerSpin();
}

// The index moves twice in a passage: here, so that the next position is the exit, and again after
// the spin, when the hero has come out. The path must therefore hold the two portals as
// neighbouring steps.
void TeleportationState::Teleport() {
    if (audioManager) audioManager->OnFootStepsMute(HeroType());
    if (path) path->UpdateIndex();
    Kill(seq);
    auto* movement = Movement();
    if (!movement || !pathInfo) return;
    engine::Ref<TeleportationState> self = this;
    auto spin = movement->Spin(
        pathInfo->GetNextPosition(),
        [self] {
            if (self) self->InteractWithCurrentPortal(false);
        },
        [self] {
            if (!self) return;
            // Turns by the direction of the step just made, so it has to come before the index
            // moves to the exit.
            self->RotateToNext();
            if (self->path) self->path->UpdateIndex();
            self->MoveToNextState(self->pathInfo->PathEnded());
        });
    spin->OnStart([self] {
        if (self) self->InteractWithCurrentPortal(true);
    });
    seq = spin;
}

// ---- The prize ----

void WinState::SetItemNewRoot(engine::Transform* root) {
    itemNewRoot = root;
}

// The spot behind the prize and the approach direction are worked out here, while the prize is
// still the next tile. Missing settings give default win values and a move duration of 1.
engine::Task<> WinState::Enter() {
    prize = RequirePart<BoardPrize>("prize");
    auto* movement = Movement();
    if (!prize || !movement || !pathInfo) return engine::Task<>::CompletedTask();
    const WinAnimationSettings win =
        AnimationSettings() ? AnimationSettings()->win : WinAnimationSettings{};
    const float d = AnimationSettings() ? AnimationSettings()->move.duration : 1.0f;
    behindPrizePosition =
        pathInfo->GetNextPositionWithOffset(win.behindPrizePositionOffset, 0, true);
    engine::Ref<WinState> self = this;
    auto pickUp = [self] {
        if (self) self->PickUpStarted();
    };
    auto seq = engine::Tween::NewSequence();
    // From any direction but Up the hero can walk straight to the spot behind the prize.
    if (pathInfo->GetNextTilePositionDirection() != TileNeighbourDirection::Up) {
        seq->Append(movement->Walk(behindPrizePosition, pickUp));
    } else {
        // The prize stands in the way: the hero passes beside it while it slides aside and back.
        const int side = engine::Random::Range(0, 2);
        const engine::Vector3 sidePoint =
            pathInfo->GetNextPositionWithOffset(0, win.nearPrizePositionOffset, side == 1);
        // The prize moves by the opposite sign for side 1, and sidePoint is chosen with the same
        // flag. With the prize at x 2 and an offset of 0.4, side 1 sends it to 1.6 and the other
        // side to 2.4.
        const float push = side == 1 ? -win.prizePushOffset : win.prizePushOffset;
        const engine::Vector3 p = prize->transform()->position();
        const float r = prize->RepositionOffsetOnRun;
        seq->Append(movement->HalfwayMove(sidePoint, nullptr));
        // Joined to the move just appended, so prize and hero move together. Each push lasts half
        // the move duration, 0.5 s for a duration of 1.
        seq->Join(prize->Push({p.x + push, p.y, p.z - r}, d * 0.5f));
        seq->Append(movement->HalfwayMove(behindPrizePosition, pickUp));
        // The sideways shift is undone but the offset r is kept, so the prize doesn't end exactly
        // where it stood.
        seq->Join(prize->Push(p - engine::Vector3::forward() * r, d * 0.5f));
    }
    // Once this has run, the prize's tile is the current one, which is why PickUpStarted asks for
    // the current position.
    seq->OnStart([self] {
        if (!self) return;
        if (auto* anim = self->Anim()) anim->TriggerWalk();
        self->RotateToNext();
        self->Report(false);
        if (self->path) self->path->UpdateIndex();
    });
    winSeq = seq;
    return engine::Task<>::CompletedTask();
}

void WinState::PickUpStarted() {
    if (audioManager) audioManager->OnCharacterItemNotice(HeroType());
    const WinAnimationSettings win =
        AnimationSettings() ? AnimationSettings()->win : WinAnimationSettings{};
    engine::Ref<WinState> self = this;
    auto seq = engine::Tween::NewSequence();
    // A prize that can't be picked up gets no move to the centre; the sequence then goes straight
    // to CollectStep.
    if (prize && prize->CanBePickedUp)
        if (auto* movement = Movement(); movement && pathInfo)
            seq->Append(movement->MoveToCenterOnWin(pathInfo->GetCurrentPosition(), nullptr));
    seq->AppendCallback([self] {
        if (self) self->CollectStep();
    });
    seq->SetDelay(win.prizeCollectDelay);
    seq->OnStart([self] {
        if (!self) return;
        self->RotateToCamera();
        if (auto* anim = self->Anim()) anim->TriggerCelebrate();
    });
    winSeq = seq;
}

// The prize is collected before OnPrizeCollected fires, so listeners hear of it after the fact.
// Its own interaction follows after the delay, and the run ends when that interaction calls back,
// without asking whether the path has more steps.
void WinState::CollectStep() {
    if (audioManager) audioManager->OnPickUp();
    if (prize) prize->Collect(itemNewRoot.get());
    if (auto* hero = Character()) hero->OnPrizeCollected.Invoke();
    if (audioManager) audioManager->OnCharacterItemPicked(HeroType());
    const float delay = AnimationSettings() ? AnimationSettings()->win.prizeInteractDelay : 0;
    engine::Ref<WinState> self = this;
    auto seq = engine::Tween::NewSequence();
    seq->AppendInterval(delay);
    seq->AppendCallback([self] {
        if (!self || !self->prize) return;
        self->prize->Interact([self] {
            if (self) self->MoveToNextState(true);
        });
    });
    winSeq = seq;
}

}  // namespace Game::Levels::Activities::VorboCoding::Coding::Character::StateMachine

namespace st = Game::Levels::Activities::VorboCoding::Coding::Character::StateMachine;
// Turns the class name into text and joins it to the namespace, so renaming a class here also
// changes the name it is registered under.
#define CODING_STATE_NAME(Name) \
    "Game.Levels.Activities.VorboCoding.Coding.Character.StateMachine." #Name

// Optional injections may stay null, which is why the code above tests them before use. Members
// registered on a base class, such as pathInfo, aren't repeated for the classes derived from it.
ENGINE_REGISTER(st::PathRule, st::Core::Rule, CODING_STATE_NAME(PathRule),
                t.InjectOptional("pathInfo", &st::PathRule::pathInfo))
ENGINE_REGISTER(st::WalkRule, st::PathRule, CODING_STATE_NAME(WalkRule))
ENGINE_REGISTER(st::BumpEdgeRule, st::PathRule, CODING_STATE_NAME(BumpEdgeRule))
ENGINE_REGISTER(st::BumpBlockedTileRule, st::PathRule, CODING_STATE_NAME(BumpBlockedTileRule))
ENGINE_REGISTER(st::NextTileTypeRule, st::PathRule, CODING_STATE_NAME(NextTileTypeRule),
                t.Field("nextTileTargetType", &st::NextTileTypeRule::nextTileTargetType))
ENGINE_REGISTER(st::ChallengeStatusRule, st::PathRule, CODING_STATE_NAME(ChallengeStatusRule),
                t.InjectOptional("modeTracker", &st::ChallengeStatusRule::modeTracker);
                t.Field("selectedStatus", &st::ChallengeStatusRule::selectedStatus))
ENGINE_REGISTER(st::CodingState, st::Core::State, CODING_STATE_NAME(CodingState),
                t.InjectOptional("pathInfo", &st::CodingState::pathInfo);
                t.InjectOptional("path", &st::CodingState::path);
                t.InjectOptional("progress", &st::CodingState::progress);
                t.InjectOptional("audioManager", &st::CodingState::audioManager))
ENGINE_REGISTER(st::WaitingState, st::CodingState, CODING_STATE_NAME(WaitingState),
                t.InjectOptional("modeProvider", &st::WaitingState::modeProvider);
                t.Field("inactionController", &st::WaitingState::inactionController);
                t.Field("lookingController", &st::WaitingState::lookingController))
ENGINE_REGISTER(st::WalkState, st::CodingState, CODING_STATE_NAME(WalkState))
ENGINE_REGISTER(st::BumpEdgeState, st::CodingState, CODING_STATE_NAME(BumpEdgeState))
ENGINE_REGISTER(st::BumpObstacleState, st::CodingState, CODING_STATE_NAME(BumpObstacleState))
ENGINE_REGISTER(st::HitSwitchState, st::CodingState, CODING_STATE_NAME(HitSwitchState),
                t.Field("animationDuration", &st::HitSwitchState::animationDuration);
                t.Field("switchHitTiming", &st::HitSwitchState::switchHitTiming);
                t.Field("actionTool", &st::HitSwitchState::actionTool);
                t.Field("onActionStartedSounds", &st::HitSwitchState::onActionStartedSounds);
                t.Field("onSwitchHitSound", &st::HitSwitchState::onSwitchHitSound))
ENGINE_REGISTER(st::JumpOnSwitchState, st::CodingState, CODING_STATE_NAME(JumpOnSwitchState),
                t.Field("actionParticles", &st::JumpOnSwitchState::actionParticles);
                t.Field("actionAnimationDuration", &st::JumpOnSwitchState::actionAnimationDuration);
                t.Field("groundHitTiming", &st::JumpOnSwitchState::groundHitTiming);
                t.Field("onCompleteDelay", &st::JumpOnSwitchState::onCompleteDelay);
                t.Field("actionDurationIsLongerThanObstacleUnlockDuration",
                        &st::JumpOnSwitchState::actionDurationIsLongerThanObstacleUnlockDuration);
                t.Field("onActionStartedSounds", &st::JumpOnSwitchState::onActionStartedSounds))
ENGINE_REGISTER(st::TeleportationState, st::CodingState, CODING_STATE_NAME(TeleportationState))
ENGINE_REGISTER(st::WinState, st::CodingState, CODING_STATE_NAME(WinState),
                t.Field("itemNewRoot", &st::WinState::itemNewRoot))
