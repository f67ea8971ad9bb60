/*
 * Moves and animates the coding hero and runs the effects shown while it waits. Movement methods
 * read their timing from the shared settings, build a tween or sequence and hand it back, so the
 * caller decides whether to extend or kill it. The gear and the point of interest keep their own
 * tweens instead, replacing them on each change and killing them on destruction. The view ties the
 * parts together: it starts and resets the state machine and switches the gear and the point of
 * interest together. Most parts are optional, and a missing one is skipped.
 */
#include "activities/coding/character/character.h"

#include <cmath>

#include "activities/coding/character/state_machine.h"
#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/loop/time.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_effects.h"
#include "engine/tween/tween_shortcuts.h"
#include "levels/heroes/animation/looking_controller.h"

namespace Game::Levels::Activities::VorboCoding::Coding {

namespace {
// Clearing the pointer after the kill makes a second call harmless and leaves the field ready for
// a new tween. An empty pointer is accepted.
template <class T>
void Kill(std::shared_ptr<T>& tween) {
    if (tween) tween->Kill();
    tween.reset();
}
}  // namespace

namespace Character {

// ---- Animator ----

void CharacterAnimator::SetAnimator(engine::Animator* value) {
    animator = value;
}

// Every named trigger in the header ends here, so a hero without an animator ignores them all.
void CharacterAnimator::Trigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}

void CharacterAnimator::SetAvailability(bool enabled) {
    if (animator) animator->SetEnabled(enabled);
}

// Pausing freezes the animator through its speed and leaves it enabled. Resuming sets the speed to
// 1, not to whatever it was before the pause.
void CharacterAnimator::SetPause(bool paused) {
    if (animator) animator->SetSpeed(paused ? 0.0f : 1.0f);
}

// ---- Movement ----

void CharacterMovement::SetSettings(CharacterAnimationSettings* value) {
    settings = value;
}

// Moves act on the view's transform when there is a view, so the whole hero travels and not just
// the object that holds this component.
engine::Transform* CharacterMovement::Root() const {
    return view ? view->transform() : transform();
}

// Shared by the walking, win and bump moves. The tween is returned without being kept here, so
// this class cannot stop it later.
engine::TweenPtr CharacterMovement::Move(const engine::Vector3& end, float duration,
                                         engine::Ease ease, Callback onEnd) {
    auto move = engine::TweenMove(Root(), end, duration);
    move->SetEase(ease);
    if (onEnd) move->OnComplete(std::move(onEnd));
    return move;
}

// Each position takes the full move duration however far it is: three positions at 0.5 seconds
// each take 1.5 seconds. An empty list gives an empty sequence, and the callback is never called.
engine::SequencePtr CharacterMovement::Walk(const std::vector<engine::Vector3>& positions,
                                            Callback perTile) {
    // The settings are copied when the move is built, so later edits do not alter a sequence
    // already made. Without a settings object the struct defaults apply, here one second and
    // linear; the other moves do the same.
    const MoveAnimationSettings s = settings ? settings->move : MoveAnimationSettings{};
    auto seq = engine::Tween::NewSequence();
    for (const auto& at : positions) {
        // Appended before the move, so it runs as the hero sets off for the position and not on
        // arrival.
        if (perTile) seq->AppendCallback(perTile);
        seq->Append(Move(at, s.duration, s.ease, nullptr));
    }
    return seq;
}

engine::TweenPtr CharacterMovement::Walk(const engine::Vector3& end, Callback onEnd) {
    const MoveAnimationSettings s = settings ? settings->move : MoveAnimationSettings{};
    return Move(end, s.duration, s.ease, std::move(onEnd));
}

// Only the time is halved: with a move duration of 0.6 the hero reaches `end` in 0.3 seconds. The
// caller therefore passes the halfway point itself as `end`.
engine::TweenPtr CharacterMovement::HalfwayMove(const engine::Vector3& end, Callback onEnd) {
    const MoveAnimationSettings s = settings ? settings->move : MoveAnimationSettings{};
    return Move(end, s.duration * 0.5f, s.ease, std::move(onEnd));
}

engine::TweenPtr CharacterMovement::MoveToCenterOnWin(const engine::Vector3& end, Callback onEnd) {
    const WinAnimationSettings s = settings ? settings->win : WinAnimationSettings{};
    return Move(end, s.duration, s.ease, std::move(onEnd));
}

engine::SequencePtr CharacterMovement::Jump(const engine::Vector3& end, Callback onEnd) {
    const JumpAnimationSettings s = settings ? settings->jump : JumpAnimationSettings{};
    auto seq = engine::Tween::NewSequence();
    auto jump = engine::TweenJump(Root(), end, s.jumpHeight, 1, s.duration);
    jump->SetEase(s.ease);
    seq->Append(jump);
    // Set on the sequence and not on the jump, so it also waits for anything the caller appends to
    // the returned sequence.
    if (onEnd) seq->OnComplete(std::move(onEnd));
    return seq;
}

engine::SequencePtr CharacterMovement::Bump(const engine::Vector3& end, Callback onArrival) {
    const BumpAnimationSettings s = settings ? settings->bump : BumpAnimationSettings{};
    // Read once while building, so both returns lead to the spot where the hero stood at the call.
    // Calling this while the hero is still moving would make a point on the way its home.
    const engine::Vector3 from = Root()->position();
    auto seq = engine::Tween::NewSequence();
    // Four moves of one duration each: at 0.25 seconds the whole bump takes 1 second, with
    // arrivals at 0.25 and 0.75.
    for (int leg = 0; leg < 2; ++leg) {
        seq->Append(Move(end, s.duration, s.ease, nullptr));
        // The callback is copied and not moved, because the second leg needs it too.
        if (onArrival) seq->AppendCallback(onArrival);
        seq->Append(Move(from, s.duration, s.ease, nullptr));
    }
    return seq;
}

// Moves the hero to another place out of sight, below the ground. With the root at (0, 0, 0), an
// end of (3, 0, 0) and a depth of 2, it sinks to (0, -2, 0), is set to (3, -2, 0) and rises to (3,
// 0, 0). The duration applies to the sinking and to the rise separately, after the initial delay.
engine::SequencePtr CharacterMovement::Spin(const engine::Vector3& end, Callback onRise,
                                            Callback onEnd) {
    const TeleportationAnimationSettings s =
        settings ? settings->teleport : TeleportationAnimationSettings{};
    engine::Transform* root = Root();
    const engine::Vector3 down = engine::Vector3::down() * s.depth;
    // The completion callback runs later, when the hero may be gone, so it holds a checked
    // reference in place of the raw pointer.
    engine::Ref<engine::Transform> handle = root;
    auto seq = engine::Tween::NewSequence();
    seq->AppendInterval(s.delayBeforeMoving);
    auto sink = engine::TweenMove(root, root->position() + down, s.duration);
    // The sideways change happens between the two tweens, while the hero is down. Without it the
    // rise would cross over from the old place at a slant.
    sink->OnComplete([handle, end, down] {
        if (handle) handle->SetPosition(end + down);
    });
    seq->Append(sink);
    auto rise = engine::TweenMove(root, end, s.duration);
    if (onRise) rise->OnStart(std::move(onRise));
    seq->Append(rise);
    if (onEnd) seq->OnComplete(std::move(onEnd));
    return seq;
}

void CharacterMovement::Rotate(const engine::Vector3& point) {
    engine::Transform* root = Root();
    const engine::Vector3 look = point - root->position();
    // A point at the hero's own position gives no direction to look in, so the rotation is left as
    // it is.
    if (look.sqrMagnitude() > 0)
        root->SetRotation(engine::Quaternion::LookRotation(look, engine::Vector3::up()));
}

// ---- Gear ----

void CharacterGearController::SetGear(bool active, engine::Renderer* gearRenderer,
                                      engine::Renderer* outline) {
    // Only stores the parts. Awake derives the transforms and the starting angles from them, so
    // this has to be called before Awake for the gear to turn.
    isActive = active;
    gear = gearRenderer;
    gearOutline = outline;
}

void CharacterGearController::Awake() {
    if (!isActive) return;
    gearTransform_ = gear ? gear->transform() : nullptr;
    outlineTransform_ = gearOutline ? gearOutline->transform() : nullptr;
    // The turn is added to these starting angles, which keeps the tilt given to the gear in the
    // scene. The outline has no starting angles of its own and follows the gear's.
    if (gearTransform_) initialEuler_ = gearTransform_->eulerAngles();
}

// Runs only while the gear is available. The angle is kept when it is hidden, so the next showing
// continues from there.
void CharacterGearController::LateUpdate() {
    if (!isActive || !available_) return;
    // The speed is added per frame, not scaled by it.
    gearAngle_ = std::fmod(gearAngle_ + (engine::Time::deltaTime() + rotatingGearSpeed), 360.0f);
    // Only the y angle changes. With a start of (10, 30, 0) and a gear angle of 45, both parts are
    // set to (10, 75, 0).
    const engine::Vector3 euler{initialEuler_.x, initialEuler_.y + gearAngle_, initialEuler_.z};
    if (gearTransform_) gearTransform_->SetEulerAngles(euler);
    if (outlineTransform_) outlineTransform_->SetEulerAngles(euler);
}

// Starts a fade of both renderers towards shown or hidden. The turning stops as soon as false is
// passed, while the fade-out still runs.
void CharacterGearController::SetAvailability(bool status) {
    if (!isActive) return;
    available_ = status;
    // The old fade must end first, or two sequences would write different alphas to the same
    // materials.
    Kill(fade_);
    fade_ = engine::Tween::NewSequence();
    const float target = status ? 1.0f : 0.0f;
    bool first = true;
    // A renderer or material that is missing is skipped, so either part can fade alone; with
    // neither, the sequence stays empty.
    for (auto& renderer : {gear, gearOutline}) {
        engine::Material* material = renderer ? renderer->material() : nullptr;
        if (!material) continue;
        engine::Ref<engine::Renderer> owner = renderer;
        // Starts from the present alpha, not from 0 or 1, so a change of mind does not jump: a
        // fade-in stopped at 0.4 fades out from 0.4.
        auto fade =
            engine::TweenFloat(material->color().a, target, fadeDuration, [owner](float alpha) {
                if (!owner) return;
                auto* m = owner->material();
                // The colour is read again at each step and only its alpha replaced, so a tint
                // changed during the fade is kept.
                engine::Color c = m->color();
                c.a = alpha;
                m->SetColor(c);
            });
        fade->SetEase(fadeEase);
        // The first fade found opens the sequence and the next joins it, so both run side by side.
        // The flag is used instead of the index because the gear itself may have been skipped.
        if (first)
            fade_->Append(fade);
        else
            fade_->Join(fade);
        first = false;
    }
}

// The fade is not tied to this component's life, so it is ended here along with it.
void CharacterGearController::OnDestroy() {
    Kill(fade_);
}

// ---- View ----

void CharacterView::SetParts(CharacterType type, CharacterAnimator* animatorWrapper,
                             CharacterMovement* toolkit, engine::Transform* visibleModel,
                             StateMachine::Core::StateMachine* machine) {
    // Covers the parts needed to run a hero without content; the gear, particles, point of
    // interest and looking controller are not set here. The machine has to be in place before
    // Init, which otherwise does nothing.
    character = type;
    animator = animatorWrapper;
    movement = toolkit;
    model = visibleModel;
    stateMachine = machine;
}

void CharacterView::Init() {
    if (stateMachine) stateMachine->Init(this);
}

// True starts the waiting effects: the point of interest moves up and the gear fades in. False
// sends the point back and fades the gear out.
void CharacterView::SetWaitingEffectsAvailability(bool value) {
    // The flag is inverted because Move takes whether to go back to the initial place.
    if (objectOfInterest) objectOfInterest->Move(!value);
    if (gearController) gearController->SetAvailability(value);
    // Done for both values, so the hero keeps following the point while it returns.
    if (lookingController && objectOfInterest)
        lookingController->SetObjectOfInterestIndefinitely(objectOfInterest->transform());
}

void CharacterView::ResetStates() {
    if (stateMachine) stateMachine->OnReset();
}

}  // namespace Character

// ---- Point of interest ----

void MovingObjectOfInterest::Awake() {
    // The reference for both ends of Move, so it has to be taken before the first move.
    initialPos_ = transform()->position();
}

void MovingObjectOfInterest::Move(bool toInitial) {
    // Ends the running move first, so that two tweens do not pull the point in different
    // directions.
    Kill(tween_);
    const Character::LookAtObjectAnimationSettings s =
        settings ? settings->lookAt : Character::LookAtObjectAnimationSettings{};
    // Counted from the stored position and not the present one, so repeated calls with the same
    // flag do not add up.
    const engine::Vector3 to = toInitial ? initialPos_ : initialPos_ + transform()->up() * 10.0f;
    tween_ = engine::TweenLocalMove(transform(), to, s.duration);
    tween_->SetEase(s.ease);
}

void MovingObjectOfInterest::OnDestroy() {
    Kill(tween_);
}

}  // namespace Game::Levels::Activities::VorboCoding::Coding

namespace vcc = Game::Levels::Activities::VorboCoding::Coding;
namespace ch = Game::Levels::Activities::VorboCoding::Coding::Character;

// The quoted names are written apart from the members and can differ from them, as with "Movement"
// for `movement` in CharacterView; renaming a member leaves its string as it is. The derived
// settings name AnimationSettings as their base and list only the fields they add.
ENGINE_REGISTER(ch::AnimationSettings, void,
                "Game.Levels.Activities.VorboCoding.Coding.Character.AnimationSettings",
                t.Field("duration", &ch::AnimationSettings::duration);
                t.Field("ease", &ch::AnimationSettings::ease))
ENGINE_REGISTER(ch::MoveAnimationSettings, ch::AnimationSettings,
                "Game.Levels.Activities.VorboCoding.Coding.Character.MoveAnimationSettings")
ENGINE_REGISTER(ch::JumpAnimationSettings, ch::AnimationSettings,
                "Game.Levels.Activities.VorboCoding.Coding.Character.JumpAnimationSettings",
                t.Field("jumpHeight", &ch::JumpAnimationSettings::jumpHeight))
ENGINE_REGISTER(ch::BumpAnimationSettings, ch::AnimationSettings,
                "Game.Levels.Activities.VorboCoding.Coding.Character.BumpAnimationSettings",
                t.Field("bumpAnimationDuration", &ch::BumpAnimationSettings::bumpAnimationDuration);
                t.Field("nearObstaclePositionOffset",
                        &ch::BumpAnimationSettings::nearObstaclePositionOffset))
ENGINE_REGISTER(ch::LookAtObjectAnimationSettings, ch::AnimationSettings,
                "Game.Levels.Activities.VorboCoding.Coding.Character.LookAtObjectAnimationSettings")
ENGINE_REGISTER(ch::WinAnimationSettings, ch::AnimationSettings,
                "Game.Levels.Activities.VorboCoding.Coding.Character.WinAnimationSettings",
                t.Field("behindPrizePositionOffset",
                        &ch::WinAnimationSettings::behindPrizePositionOffset);
                t.Field("nearPrizePositionOffset",
                        &ch::WinAnimationSettings::nearPrizePositionOffset);
                t.Field("prizePushOffset", &ch::WinAnimationSettings::prizePushOffset);
                t.Field("prizeCollectDelay", &ch::WinAnimationSettings::prizeCollectDelay);
                t.Field("prizeInteractDelay", &ch::WinAnimationSettings::prizeInteractDelay))
ENGINE_REGISTER(
    ch::TeleportationAnimationSettings, ch::AnimationSettings,
    "Game.Levels.Activities.VorboCoding.Coding.Character.TeleportationAnimationSettings",
    t.Field("depth", &ch::TeleportationAnimationSettings::depth);
    t.Field("delayBeforeMoving", &ch::TeleportationAnimationSettings::delayBeforeMoving))
ENGINE_REGISTER(ch::CharacterAnimationSettings, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Coding.Character.CharacterAnimationSettings",
                t.Field("move", &ch::CharacterAnimationSettings::move);
                t.Field("jump", &ch::CharacterAnimationSettings::jump);
                t.Field("bump", &ch::CharacterAnimationSettings::bump);
                t.Field("lookAt", &ch::CharacterAnimationSettings::lookAt);
                t.Field("win", &ch::CharacterAnimationSettings::win);
                t.Field("teleport", &ch::CharacterAnimationSettings::teleport))
ENGINE_REGISTER(ch::CharacterAnimator, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Coding.Character.CharacterAnimator",
                t.Field("animator", &ch::CharacterAnimator::animator))
ENGINE_REGISTER(ch::CharacterMovement, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Coding.Character.CharacterMovement",
                t.Field("view", &ch::CharacterMovement::view);
                t.Field("settings", &ch::CharacterMovement::settings))
ENGINE_REGISTER(ch::CharacterGearController, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Coding.Character.CharacterGearController",
                t.Field("isActive", &ch::CharacterGearController::isActive);
                t.Field("gear", &ch::CharacterGearController::gear);
                t.Field("gearOutline", &ch::CharacterGearController::gearOutline);
                t.Field("rotatingGearSpeed", &ch::CharacterGearController::rotatingGearSpeed);
                t.Field("fadeDuration", &ch::CharacterGearController::fadeDuration);
                t.Field("fadeEase", &ch::CharacterGearController::fadeEase))
ENGINE_REGISTER(ch::CharacterView, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Coding.Character.CharacterView",
                t.Field("Character", &ch::CharacterView::character);
                t.Field("Animator", &ch::CharacterView::animator);
                t.Field("Movement", &ch::CharacterView::movement);
                t.Field("Model", &ch::CharacterView::model);
                t.Field("RespawnParticles", &ch::CharacterView::respawnParticles);
                t.Field("stateMachine", &ch::CharacterView::stateMachine);
                t.Field("objectOfInterest", &ch::CharacterView::objectOfInterest);
                t.Field("gearController", &ch::CharacterView::gearController);
                t.Field("lookingController", &ch::CharacterView::lookingController))
ENGINE_REGISTER(vcc::MovingObjectOfInterest, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Coding.MovingObjectOfInterest",
                t.Field("settings", &vcc::MovingObjectOfInterest::settings))
