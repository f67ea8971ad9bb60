/*
 * Drives a human face by moving a marker and reading it back, and animal parts by setting animator
 * triggers at random intervals. Pushing and popping expressions changes a stack and one shared
 * timer; LateUpdate puts the top entry on the marker and turns a resting marker into a decal
 * offset. Blink and flick loops run from OnEnable to OnDisable, while the tail has no loop: each
 * wag schedules the next.
 */
#include "sandbox/character/tokkel_faces.h"

#include <cmath>

#include "core/extensions/misc_extensions.h"
#include "core/extensions/tamblin_utils.h"
#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/random/random.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "sandbox/materials/klemm_plastic_material.h"

namespace Tamblin::Character {

using engine::Vector3;

namespace {

// Whether a decal coordinate lies on the atlas grid of that step, within 0.0001.
bool OnGrid(float value, float step) {
    // A value just under a multiple leaves a remainder close to the step, so both ends count. With
    // a step of 0.25, 0.49999 leaves 0.24999 and passes, while 0.3 leaves 0.05 and fails. The
    // absolute value treats negative coordinates alike, as fmod keeps their sign.
    const float r = std::abs(std::fmod(value, step));
    return r < 0.0001f || r > step - 0.0001f;
}

}  // namespace

// --- human face ---

void TokkelHumanFace::Start() {
    if (faceRenderer)
        plasticMaterial_ =
            faceRenderer->sceneObject()->GetComponent<Materials::KlemmPlasticMaterial>();
}

void TokkelHumanFace::OnEnable() {
    // Entries still on the stack survive this; the next LateUpdate moves the marker back to the
    // top one.
    SetDefaultExpression(defaultExpression);
    blinkRoutine_ = StartCoroutine(BlinkLoop());
}

void TokkelHumanFace::OnDisable() {
    MiscExtensions::Stop(blinkRoutine_, this);
}

void TokkelHumanFace::MoveMarker(const Vector3& to) {
    if (faceExpressionTracker) faceExpressionTracker->SetLocalPosition(to);
}

void TokkelHumanFace::SetDefaultExpression(const Vector3& value) {
    MoveMarker(value);
    defaultExpression = value;
    // Makes the marker count as at rest, so with an empty stack the next LateUpdate can already
    // show the new default instead of waiting a frame.
    prevFaceExpressionTrackerPos_ = value;
}

void TokkelHumanFace::StopTimer() {
    MiscExtensions::Stop(expressionRoutine_, this);
}

void TokkelHumanFace::StartTimer(float seconds) {
    expressionRoutine_ = StartCoroutine(PopAfter(seconds));
}

engine::Routine TokkelHumanFace::PopAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    PopExpression();
}

void TokkelHumanFace::PushExpression(const Vector3& expression, float duration,
                                     bool overwriteAllPrevious) {
    // One timer serves the whole stack and belongs to the top entry, so the time of a covered
    // entry stands still.
    StopTimer();
    if (overwriteAllPrevious) expressionStack_.clear();
    expressionStack_.push_back({expression, duration});
    StartTimer(duration);
}

void TokkelHumanFace::PopExpression() {
    StopTimer();
    if (!expressionStack_.empty()) expressionStack_.pop_back();
    if (expressionStack_.empty())
        MoveMarker(defaultExpression);
    else
        StartTimer(expressionStack_.back().Duration);
}

void TokkelHumanFace::ClearExpressions() {
    StopTimer();
    expressionStack_.clear();
    MoveMarker(defaultExpression);
}

void TokkelHumanFace::BlinkEyes() {
    StartCoroutine(Blink());
}

void TokkelHumanFace::ShowFace(engine::Texture* texture) {
    if (!faceRenderer) return;
    if (auto* material = faceRenderer->material()) material->SetMainTexture(texture);
}

engine::Routine TokkelHumanFace::Blink() {
    ShowFace(eyesClosedTexture.get());
    co_await engine::WaitForSeconds{kBlinkSeconds};
    ShowFace(eyesOpenTexture.get());
}

engine::Routine TokkelHumanFace::BlinkLoop() {
    for (;;) {
        co_await engine::WaitForSeconds{engine::Random::Range(2.0f, 4.0f)};
        // The blink runs as its own routine, and its 0.15 s fit well within the shortest wait of 2
        // s, so blinks from this loop do not overlap.
        BlinkEyes();
    }
}

void TokkelHumanFace::LateUpdate() {
    if (!faceExpressionTracker) return;
    // Written every frame, so a pushed expression overrides whatever else moved the marker since.
    // With an empty stack the marker can be moved from outside and the decal follows it.
    if (!expressionStack_.empty()) MoveMarker(expressionStack_.back().Expression);
    const Vector3 marker = faceExpressionTracker->localPosition();
    // Only a marker at rest since the last frame picks a cell: never an in-between one.
    if ((marker - prevFaceExpressionTrackerPos_).sqrMagnitude() < 1e-10f) {
        // A hundredth of a local unit is one decal unit, with x mirrored. A marker at (-0.005,
        // 0.00125) gives (0.5, 0.125), which is on the grid; x = -0.004 gives 0.4, which is not,
        // and the decal keeps its last cell.
        const float u = -100.0f * marker.x;
        const float v = 100.0f * marker.y;
        if (plasticMaterial_ && OnGrid(u, 0.25f) && OnGrid(v, 0.125f))
            plasticMaterial_->SetDecalOffset({u, v});
    }
    // Stored even when no cell was picked. A pushed expression thus needs two frames: the first
    // moves the marker, the second finds it at rest.
    prevFaceExpressionTrackerPos_ = marker;
}

// --- animal parts ---

void TokkelAnimalEars::Awake() {
    animator_ = GetComponent<engine::Animator>();
    flickEar_ = engine::Animator::StringToHash("FlickEar");
}
void TokkelAnimalEars::OnEnable() {
    flickRoutine_ = StartCoroutine(FlickLoop());
}
void TokkelAnimalEars::OnDisable() {
    MiscExtensions::Stop(flickRoutine_, this);
}
void TokkelAnimalEars::FlickEar() {
    if (animator_) animator_->SetTrigger(flickEar_);
}
engine::Routine TokkelAnimalEars::FlickLoop() {
    for (;;) {
        co_await engine::WaitForSeconds{engine::Random::Range(4.0f, 10.0f)};
        // FlickEar is virtual, so a derived class changes what the loop does without touching its
        // timing.
        FlickEar();
    }
}

void TokkelAnimalFace::Awake() {
    eyesOpenId_ = engine::Animator::StringToHash("EyesOpen");
    eyesBlinkTrigger_ = engine::Animator::StringToHash("EyeBlink");
}
void TokkelAnimalFace::OnEnable() {
    blinkRoutine_ = StartCoroutine(BlinkLoop());
}
void TokkelAnimalFace::OnDisable() {
    MiscExtensions::Stop(blinkRoutine_, this);
}
void TokkelAnimalFace::OpenEyes() {
    if (animator) animator->SetBool(eyesOpenId_, true);
}
void TokkelAnimalFace::CloseEyes() {
    if (animator) animator->SetBool(eyesOpenId_, false);
}
void TokkelAnimalFace::BlinkEyes() {
    if (animator) animator->SetTrigger(eyesBlinkTrigger_);
}
engine::Routine TokkelAnimalFace::BlinkLoop() {
    for (;;) {
        co_await engine::WaitForSeconds{engine::Random::Range(2.0f, 4.0f)};
        BlinkEyes();
    }
}

void TokkelAnimalTail::Awake() {
    animator_ = GetComponent<engine::Animator>();
    tailWag_ = engine::Animator::StringToHash("TailWag");
}
void TokkelAnimalTail::Start() {
    ScheduleWag();
}
void TokkelAnimalTail::ScheduleWag() {
    // Dropping the pending wag keeps a single one scheduled, so a call to Wag from outside
    // restarts the wait of 4 to 8 s.
    MiscExtensions::Stop(nextWag_, this);
    nextWag_ = StartCoroutine(Utils::DoAfter(engine::Random::Range(4.0f, 8.0f), [this] { Wag(); }));
}
void TokkelAnimalTail::Wag() {
    // Comes before the animator check, so the chain goes on even while there is no animator.
    ScheduleWag();
    if (!animator_) return;
    animator_->SetTrigger(tailWag_);
    // Clears the trigger after 0.3 s, so one that no transition took up does not cause a late wag.
    StartCoroutine(Utils::ResetTrigger(animator_.get(), tailWag_, kResetSeconds));
}
void TokkelAnimalTail::SetLayerWeight(int layer, float weight) {
    if (animator_) animator_->SetLayerWeight(layer, weight);
}

// The quoted names are independent of the C++ identifiers. Ears and tail register no fields, as
// they look up their animator on their own object in Awake; the animal face has its animator
// assigned.
ENGINE_REGISTER(TokkelHumanFace, engine::GameBehaviour, "Tamblin.Character.TokkelHumanFace",
                t.Field("eyesOpenTexture", &TokkelHumanFace::eyesOpenTexture);
                t.Field("eyesClosedTexture", &TokkelHumanFace::eyesClosedTexture);
                t.Field("faceRenderer", &TokkelHumanFace::faceRenderer);
                t.Field("faceExpressionTracker", &TokkelHumanFace::faceExpressionTracker);
                t.Field("defaultExpression", &TokkelHumanFace::defaultExpression))
ENGINE_REGISTER(TokkelAnimalEars, engine::GameBehaviour, "Tamblin.Character.TokkelAnimalEars")
ENGINE_REGISTER(TokkelAnimalFace, engine::GameBehaviour, "Tamblin.Character.TokkelAnimalFace",
                t.Field("animator", &TokkelAnimalFace::animator))
ENGINE_REGISTER(TokkelAnimalTail, engine::GameBehaviour, "Tamblin.Character.TokkelAnimalTail")

}  // namespace Tamblin::Character
