/*
 * Moves one camera rig along a ring of sub-scenes and keeps the current one and its two neighbours
 * loaded. Sub-scenes load additively and register themselves by index; their registrations give
 * the places the rig glides to. A slide announces itself, then starts two coroutines side by side:
 * one glides the rig, the other unloads far scenes and loads near ones. Two flags, one for each
 * coroutine, keep a new slide out until both are done. A running number lets a newer glide stop an
 * older one, and the rig's x is turned back into a ring position for the progress listeners.
 */
#include "hub/carousel/transition_system.h"

#include <cmath>
#include <limits>

#include "app/scenes/i_scene_loading_service.h"
#include "app/scenes/scene_loader.h"
#include "core/geometry/geometry_classes.h"
#include "core/navigation/i_navigation_service.h"
#include "core/services/service_container.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "hub/carousel/transition_data.h"

namespace Tamblin::Hub {

namespace {
constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();
}

float TransitionSystem::NowSeconds() {
    return engine::Time::time();
}

void TransitionSystem::Awake() {
    SetInstance(this, this);
    const int count = SceneCount();
    // Sized before a sub-scene can register: RegisterData indexes this by any number below
    // SceneCount without looking at its size.
    transitions_.assign(count, {});
    loadHandles_.assign(count, {});
    currentTransitionIndex_ = 0;
    if (count == 0)
        engine::Debug::LogError("TransitionSystem on '" + sceneObject()->name() +
                                "' has no sub-scenes; the carousel stays still");
    else if (static_cast<int>(sceneNames.size()) < count)
        engine::Debug::LogError("TransitionSystem on '" + sceneObject()->name() + "' has " +
                                std::to_string(count) + " sub-scenes but " +
                                std::to_string(sceneNames.size()) +
                                " names; a sub-scene without a name is never the active scene");
}

void TransitionSystem::Start() {
    mainCamera_ = engine::Camera::main();
    // Read before a glide has changed it; TargetFov falls back on this value for sub-scenes
    // without an override.
    if (mainCamera_) defaultFOV_ = mainCamera_->fieldOfView();
    if (SceneCount() > 0) StartCoroutine(InitLoadCoroutine());
}

void TransitionSystem::OnDestroy() {
    ClearInstance(this);
    // Nothing waits for these; a load still under way is released with its scene's unload.
    for (auto& handle : loadHandles_)
        if (handle.IsDone()) engine::Addressables::UnloadSceneAsync(handle);
    loadHandles_.clear();
}

// Any index may be asked for. One off the ring and one whose sub-scene has not registered both
// give null, so callers need a single test.
TransitionData* TransitionSystem::Registration(int index) const {
    if (index < 0 || index >= static_cast<int>(transitions_.size())) return nullptr;
    return transitions_[index].get();
}

int TransitionSystem::LoadedSceneCount() const {
    int loaded = 0;
    // A valid handle may still be loading, so loads under way are counted too.
    for (const auto& handle : loadHandles_) loaded += handle.IsValid() ? 1 : 0;
    return loaded;
}

void TransitionSystem::RegisterData(TransitionData* data) {
    if (!data) return;
    const int index = data->SceneIndex();
    if (index < 0 || index >= SceneCount()) {
        engine::Debug::LogError(
            "TransitionSystem on '" + sceneObject()->name() + "': the sub-scene '" +
            data->sceneObject()->scene().name() + "' registers index " + std::to_string(index) +
            ", off the ring of " + std::to_string(SceneCount()) + "; it is refused");
        return;
    }
    transitions_[index] = data;
    // A new registration adds a known camera place, which can change the ring position even though
    // the rig has not moved.
    UpdateFloatTransitionValue();
}

void TransitionSystem::LeftArrowPointerUp() {
    // Only a short press slides; one held for kArrowPressSeconds or longer is let go without
    // effect.
    if (NowSeconds() - arrowPointerDownTime_ < kArrowPressSeconds) TransitionLeft();
}

void TransitionSystem::RightArrowPointerUp() {
    if (NowSeconds() - arrowPointerDownTime_ < kArrowPressSeconds) TransitionRight();
}

void TransitionSystem::NavigateHome() {
    OnActivityExited.Invoke();
    auto* navigation = Quillmoth::Core::ServiceContainer::GetService<UI::INavigationService>();
    if (navigation && navigation->Count() > 0) {
        navigation->PopNavigationCommand();
        return;
    }
    // Opened with no step to go back to (a host's direct load): home is the main menu, loaded
    // as a scene step of the menu would load it.
    if (auto* loading = Quillmoth::Core::ServiceContainer::GetService<ISceneLoadingService>())
        loading->LoadScene(SceneLoader::MainMenuSceneName, false, false, nullptr);
}

void TransitionSystem::ResetTransition(int target) {
    // The glide starts first and makes target the current index; the loading then runs beside it.
    ResetGlide(target);
    StartCoroutine(UnloadAndLoadSubscenesCoroutine(target));
}

void TransitionSystem::ResetGlide(int target) {
    StartCoroutine(AnimateTransitionCoroutine(target));
}

bool TransitionSystem::IsInTheActiveScene(const engine::SceneObject* object) const {
    // With an empty ring index 0 is already off it, so everything counts as active.
    if (currentTransitionIndex_ < 0 || currentTransitionIndex_ >= SceneCount()) return true;
    if (!object || currentTransitionIndex_ >= static_cast<int>(sceneNames.size())) return false;
    return object->scene().name() == sceneNames[currentTransitionIndex_];
}

void TransitionSystem::Slide(int direction) {
    // A slide asked for during a load or a glide is dropped, not queued.
    if (loadingScenesInProgress_ || transitionInProgress_ || SceneCount() == 0) return;
    OnSceneChanged.Invoke();
    onTransitionStart_.Invoke();
    OnTransitionStartCalls.Invoke();
    // The departing scene stops its loops before the arriving one starts its own, as both may use
    // the same audio player.
    if (auto* current = Registration(currentTransitionIndex_)) current->HandleTransitionAway();
    const int last = SceneCount() - 1;
    const bool wraps =
        direction < 0 ? currentTransitionIndex_ == 0 : currentTransitionIndex_ == last;
    int target = currentTransitionIndex_ + direction;
    // On a ring of five, right from 4 goes to 0 and left from 0 goes to 4.
    if (wraps) target = direction < 0 ? last : 0;
    if (auto* next = Registration(target)) next->HandleTransitionIn();
    OnTransitionTo.Invoke(target);
    // A wrap needs its own glide: the plain one would run the rig back past every scene in
    // between.
    StartCoroutine(wraps ? LoopTransitionCoroutine(target) : AnimateTransitionCoroutine(target));
    // The scene being left is a neighbour of the target, so it stays loaded while the camera
    // glides away from it.
    StartCoroutine(UnloadAndLoadSubscenesCoroutine(target));
    // This counts on the glide having already set the current index to target, so the scene just
    // left lies one step back. Going left from 2, current is 1 and previous becomes 2; going left
    // from 0 on a ring of five, current is 4 and 4 + 1 wraps to 0.
    if (direction < 0)
        previousTransitionIndex_ =
            currentTransitionIndex_ + 1 > last ? 0 : currentTransitionIndex_ + 1;
    else
        previousTransitionIndex_ =
            currentTransitionIndex_ - 1 < 0 ? last : currentTransitionIndex_ - 1;
}

float TransitionSystem::CameraX(int index) const {
    return CameraTarget(index).x;
}

engine::Vector3 TransitionSystem::CameraTarget(int index) const {
    const auto* data = Registration(index);
    // An unregistered target gives the rig's own place, so a glide to it has no distance to cover.
    if (!data || !data->CameraRef())
        return cameraWraperTransform ? cameraWraperTransform->position() : engine::Vector3{};
    // Without a camera the wide aspect applies, which means no pull-back.
    const float aspect = mainCamera_ ? mainCamera_->aspect() : TransitionData::kWideAspect;
    return data->GetCamRefPosOffsetByScreenRatio(aspect);
}

engine::Vector3 TransitionSystem::PivotTarget(int index) const {
    const auto* data = Registration(index);
    if (!data || !data->GyroPivotRef())
        return gyroPivotTransform ? gyroPivotTransform->position() : engine::Vector3{};
    return data->GyroPivotRef()->position();
}

float TransitionSystem::TargetFov(int index) const {
    const auto* data = Registration(index);
    // Zero, the field's default, or less means no override.
    return data && data->OverrideFOV() > 0.0f ? data->OverrideFOV() : defaultFOV_;
}

// Turns the rig's x into a ring position: whole numbers on the scenes, fractions between them. It
// relies on camera x growing with the index.
void TransitionSystem::UpdateFloatTransitionValue() {
    const int count = SceneCount();
    if (count == 0 || !cameraWraperTransform) return;
    const int last = count - 1;
    int first = -1;
    int lastRegistered = -1;
    for (int i = 0; i < count; ++i)
        if (Registration(i)) {
            if (first < 0) first = i;
            lastRegistered = i;
        }
    if (first < 0) return;
    const float x = cameraWraperTransform->position().x;
    const float gap = loopTransitionDistance;
    float& value = floatTransitionValue_;
    // Outside the ring's true ends one loop distance counts as one step: with a distance of 10, a
    // rig 5 left of scene 0 is at -0.5, and 5 right of scene 4 at 4.5.
    if (Registration(0) && x <= CameraX(0)) {
        value = (x - CameraX(0)) / gap;
    } else if (Registration(last) && x >= CameraX(last)) {
        value = (x - CameraX(last)) / gap + static_cast<float>(last);
    } else if (x <= CameraX(first)) {
        value = static_cast<float>(first);
    } else if (x >= CameraX(lastRegistered)) {
        value = static_cast<float>(lastRegistered);
    } else {
        for (int k = first; k < lastRegistered; ++k) {
            // A gap in the registrations has no known places to measure between; a rig inside one
            // keeps its former value.
            if (!Registration(k) || !Registration(k + 1)) continue;
            const float from = CameraX(k);
            const float to = CameraX(k + 1);
            if (from < x && x <= to) {
                value = static_cast<float>(k) +
                        GeometryClasses::GetNormalizedProgressValue(x, from, to, true);
                break;
            }
        }
    }
    // The current index is already the target during a glide, so listeners see the nearness climb:
    // from 0 to 1, position 0.25 gives 0.25, and arrival gives 1.
    if (Registration(currentTransitionIndex_))
        OnTransitionProgress.Invoke(TransitionData::TransitionValueToNormalizedProximity(
            value, currentTransitionIndex_, last));
}

// Moves the rig by one frame and returns true while the glide goes on. False means it has arrived,
// there is no rig, or a newer glide has taken the number.
bool TransitionSystem::GlideStep(int id, const engine::Vector3& wrapperTarget,
                                 const engine::Vector3& pivotTarget, float fovTarget) {
    if (!cameraWraperTransform || id != animateTransitionCoroutineID_) return false;
    const bool wrapperAway =
        (cameraWraperTransform->position() - wrapperTarget).sqrMagnitude() > kArrivedSqrDistance;
    const bool pivotAway =
        gyroPivotTransform &&
        (gyroPivotTransform->position() - pivotTarget).sqrMagnitude() > kArrivedSqrDistance;
    // Wrapper and pivot alone decide the arrival; the field of view only follows along. The rig
    // stops within the arrival distance and is not snapped to the target.
    if (!wrapperAway && !pivotAway) return false;
    transitionInProgress_ = true;
    const float dt = engine::Time::deltaTime();
    // The velocities are members, so speed carries over from frame to frame and into a glide that
    // replaces this one.
    cameraWraperTransform->SetPosition(
        engine::Vector3::SmoothDamp(cameraWraperTransform->position(), wrapperTarget,
                                    wraperVelocity_, transitionSmoothTime, kNoSpeedLimit, dt));
    if (gyroPivotTransform)
        gyroPivotTransform->SetPosition(
            engine::Vector3::SmoothDamp(gyroPivotTransform->position(), pivotTarget, gyroVelocity_,
                                        transitionSmoothTime, kNoSpeedLimit, dt));
    if (mainCamera_)
        mainCamera_->SetFieldOfView(
            engine::Mathf::SmoothDamp(mainCamera_->fieldOfView(), fovTarget, fovChangeVelocity_,
                                      transitionSmoothTime, kNoSpeedLimit, dt));
    UpdateFloatTransitionValue();
    return true;
}

void TransitionSystem::EndGlide(int id, int startIndex) {
    // A replaced glide announces nothing; the newer one reports the arrival.
    if (id == animateTransitionCoroutineID_) {
        UpdateFloatTransitionValue();
        // A glide back to the scene that was already current is no scene change and stays
        // unannounced.
        if (currentTransitionIndex_ != startIndex) {
            if (auto* data = Registration(currentTransitionIndex_))
                data->HandleTransitionInComplete();
            OnSceneChangeCompleted.Invoke();
        }
    }
    transitionInProgress_ = false;
}

engine::Routine TransitionSystem::AnimateTransitionCoroutine(int target) {
    // Taking a new number makes any glide still running fail its next GlideStep and end.
    const int id = ++animateTransitionCoroutineID_;
    // Targets are read once, so a scene that registers during the glide does not bend its path.
    const engine::Vector3 wrapperTarget = CameraTarget(target);
    const engine::Vector3 pivotTarget = PivotTarget(target);
    const float fovTarget = TargetFov(target);
    const int startIndex = currentTransitionIndex_;
    // Set before the rig moves: the arriving scene counts as active for the whole glide.
    currentTransitionIndex_ = target;
    while (GlideStep(id, wrapperTarget, pivotTarget, fovTarget)) co_await engine::NextFrame{};
    EndGlide(id, startIndex);
}

// Glides over the ring's seam: the rig first heads for a point one loop distance outside the ring,
// jumps to the other end halfway, and finishes at the target's real place.
engine::Routine TransitionSystem::LoopTransitionCoroutine(int target) {
    const int id = ++animateTransitionCoroutineID_;
    const int last = SceneCount() - 1;
    const float gap = loopTransitionDistance;
    // On a wrap a higher target means going left from scene 0, a lower one going right from the
    // last.
    const float step = currentTransitionIndex_ < target ? -gap : gap;
    engine::Vector3 wrapperTarget = CameraTarget(target);
    // Height and depth come from the target, x from the scene being left: with scene 0 at x 0 and
    // a distance of 10, the rig heads for -10.
    wrapperTarget.x = CameraX(currentTransitionIndex_) + step;
    engine::Vector3 pivotTarget = PivotTarget(target);
    pivotTarget.x = PivotTarget(currentTransitionIndex_).x + step;
    const float fovTarget = TargetFov(target);
    const int startIndex = currentTransitionIndex_;
    currentTransitionIndex_ = target;
    bool looped = false;
    for (;;) {
        // The halfway point is -0.5 on the left and last + 0.5 on the right, 4.5 on a ring of
        // five.
        if (!looped && cameraWraperTransform && id == animateTransitionCoroutineID_ &&
            ((floatTransitionValue_ < -0.5f && step < 0.0f) ||
             (floatTransitionValue_ > static_cast<float>(last + 1) - 0.5f && step > 0.0f))) {
            // Across the ring: the rig moves by the ring's length, velocities unchanged.
            const float side = step < 0.0f ? 1.0f : -1.0f;
            auto wrapper = cameraWraperTransform->position();
            // With scenes from x 0 to 40 and a distance of 10 the ring is 50 long: a rig at -5.1
            // lands on 44.9. It had 4.9 left to -10 and has 4.9 left to 40, so the motion runs on
            // unbroken, and the nearness stays 0.51.
            wrapper.x += side * (CameraX(last) + gap - CameraX(0));
            cameraWraperTransform->SetPosition(wrapper);
            if (gyroPivotTransform) {
                auto pivot = gyroPivotTransform->position();
                // The pivot jumps by its own ring length, since pivots need not be spaced as the
                // cameras are.
                pivot.x += side * (PivotTarget(last).x + gap - PivotTarget(0).x);
                gyroPivotTransform->SetPosition(pivot);
            }
            // The point outside the ring has served; from here the glide aims at the target's real
            // place.
            wrapperTarget = CameraTarget(target);
            pivotTarget = PivotTarget(target);
            looped = true;
        }
        if (!GlideStep(id, wrapperTarget, pivotTarget, fovTarget)) break;
        co_await engine::NextFrame{};
    }
    EndGlide(id, startIndex);
}

engine::Routine TransitionSystem::LoadSubscene(int index) {
    if (index >= static_cast<int>(sceneReferences.size()) ||
        !sceneReferences[index].RuntimeKeyIsValid()) {
        engine::Debug::LogError("TransitionSystem on '" + sceneObject()->name() + "': sub-scene " +
                                std::to_string(index) +
                                " has no scene reference; it stays unloaded");
        co_return;
    }
    auto handle = engine::Addressables::LoadSceneAsync(
        sceneReferences[index].RuntimeKey(), engine::LoadSceneMode::Additive, true, 100, true);
    // Stored before the wait, so that other code sees the slot as taken while the scene is still
    // loading.
    loadHandles_[index] = handle;
    co_await handle;
}

engine::Routine TransitionSystem::UnloadAndLoadSubscenesCoroutine(int target) {
    loadingScenesInProgress_ = true;
    const int count = SceneCount();
    const int last = count - 1;
    // Neighbours wrap round: on a ring of five, target 0 keeps 4, 0 and 1. The wrapping needs at
    // least one sub-scene; Slide and Start turn an empty ring away.
    int left = target - 1;
    while (left < 0) left += count;
    int right = target + 1;
    while (right > last) right -= count;
    const auto isNeighbour = [&](int i) { return i == left || i == target || i == right; };
    if (unloadScenesOnTransitions) {
        for (int i = 0; i < count; ++i) {
            // By its handle: a loaded sub-scene that refused to register goes too.
            if (isNeighbour(i) || !loadHandles_[i].IsDone()) continue;
            auto unload = engine::Addressables::UnloadSceneAsync(loadHandles_[i]);
            // Emptied before the wait, so OnDestroy cannot unload the same handle again and the
            // slot is free for a later load.
            loadHandles_[i] = {};
            if (unload) co_await unload;
        }
        // Unused assets go after the unloads and before the loads, so old and new scenes overlap
        // less in memory.
        auto release = engine::Resources::UnloadUnusedAssetsAsync();
        co_await release;
    }
    for (int i = 0; i < count; ++i) {
        // A scene loaded or loading is not loaded twice, even when it never registered.
        if (Registration(i) || !isNeighbour(i) || loadHandles_[i].IsValid()) continue;
        // One at a time in index order; slides stay blocked until the last one is in.
        co_await LoadSubscene(i);
    }
    loadingScenesInProgress_ = false;
}

// Brings up scene 0 alone, then its neighbours, and only then announces the arrival. Both flags
// are raised at once so that no slide can start before that; the glide and the loading started by
// ResetTransition lower them.
engine::Routine TransitionSystem::InitLoadCoroutine() {
    loadingScenesInProgress_ = true;
    transitionInProgress_ = true;
    co_await LoadSubscene(0);
    OnTransitionTo.Invoke(currentTransitionIndex_);
    ResetTransition(currentTransitionIndex_);
    while (loadingScenesInProgress_) co_await engine::NextFrame{};
    // The first glide starts and ends on the same index and so reports no arrival; it is reported
    // here. If the scene failed to register, its handlers are skipped but the change still counts
    // as completed.
    if (auto* data = Registration(currentTransitionIndex_)) {
        data->HandleTransitionIn();
        data->HandleTransitionInComplete();
    }
    OnSceneChangeCompleted.Invoke();
}

}  // namespace Tamblin::Hub

// The name OnTransitionStart stands for the member OnTransitionStartCalls; onTransitionStart_,
// which Slide invokes just before it, is not listed here.
ENGINE_REGISTER(
    Tamblin::Hub::TransitionSystem, engine::GameBehaviour, "Tamblin.Hub.TransitionSystem",
    t.Field("cameraWraperTransform", &Tamblin::Hub::TransitionSystem::cameraWraperTransform);
    t.Field("gyroPivotTransform", &Tamblin::Hub::TransitionSystem::gyroPivotTransform);
    t.Field("transitionSmoothTime", &Tamblin::Hub::TransitionSystem::transitionSmoothTime);
    t.Field("sceneNames", &Tamblin::Hub::TransitionSystem::sceneNames);
    t.Field("sceneReferences", &Tamblin::Hub::TransitionSystem::sceneReferences);
    t.Field("loopTransitionDistance", &Tamblin::Hub::TransitionSystem::loopTransitionDistance);
    t.Field("unloadScenesOnTransitions",
            &Tamblin::Hub::TransitionSystem::unloadScenesOnTransitions);
    t.Field("OnTransitionStart", &Tamblin::Hub::TransitionSystem::OnTransitionStartCalls);
    t.Method("TransitionLeft", &Tamblin::Hub::TransitionSystem::TransitionLeft);
    t.Method("TransitionRight", &Tamblin::Hub::TransitionSystem::TransitionRight);
    t.Method("LeftArrowPointerDown", &Tamblin::Hub::TransitionSystem::LeftArrowPointerDown);
    t.Method("RightArrowPointerDown", &Tamblin::Hub::TransitionSystem::RightArrowPointerDown);
    t.Method("LeftArrowPointerUp", &Tamblin::Hub::TransitionSystem::LeftArrowPointerUp);
    t.Method("RightArrowPointerUp", &Tamblin::Hub::TransitionSystem::RightArrowPointerUp);
    t.Method("NavigateHome", &Tamblin::Hub::TransitionSystem::NavigateHome);
    t.Method("Settle", &Tamblin::Hub::TransitionSystem::Settle))
