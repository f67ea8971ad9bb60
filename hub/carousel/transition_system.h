#pragma once
// The hub's carousel: sub-scenes side by side along world x, closed into a ring. The carousel
// slides its camera rig to a neighbour (across the wrap without a visible jump) and keeps only
// the current sub-scene and its two ring neighbours loaded. Each sub-scene registers through its
// TransitionData. Only scene content creates a carousel; Instance() is null without one, which
// every caller tests first.
#include <string>
#include <vector>

#include "engine/addressables/addressables.h"
#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/events/persistent_call_list.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "interaction/gestures/i_transition_system.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine

namespace Tamblin::Hub {

class TransitionData;

class TransitionSystem : public engine::GameBehaviour, public ITransitionSystem {
    ENGINE_OBJECT(TransitionSystem, engine::GameBehaviour)
public:
    static constexpr float kArrowPressSeconds = 1.0f;
    static constexpr float kArrivedSqrDistance = 0.0001f;

    // The carousel of the loaded scenes, or null.
    static TransitionSystem* Instance() {
        return dynamic_cast<TransitionSystem*>(ITransitionSystem::Instance());
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Stores the registration at its index and recomputes the ring position. An index off the
    // ring is refused with an error.
    void RegisterData(TransitionData* data);

    // Ignored while loading or gliding.
    void TransitionLeft() { Slide(-1); }
    void TransitionRight() { Slide(+1); }
    // Bound to the arrow buttons: a release within a second of the last press (either arrow)
    // slides.
    void LeftArrowPointerDown() { arrowPointerDownTime_ = NowSeconds(); }
    void RightArrowPointerDown() { arrowPointerDownTime_ = NowSeconds(); }
    void LeftArrowPointerUp();
    void RightArrowPointerUp();
    // Home: the back step of the navigation stack; with none stacked, the main menu.
    void NavigateHome();
    void Settle() { ResetGlide(currentTransitionIndex_); }
    void ResetTransition(int target);

    // True when the current index is off the ring, else whether the object's scene is the
    // current sub-scene's (by name).
    bool IsInTheActiveScene(const engine::SceneObject* object) const;

    int SceneCount() const { return static_cast<int>(sceneReferences.size()); }
    int TransitionsCount() const { return SceneCount(); }
    int CurrentTransitionIndex() const { return currentTransitionIndex_; }
    int PreviousTransitionIndex() const { return previousTransitionIndex_; }
    float FloatTransitionValue() const { return floatTransitionValue_; }
    bool IsTransitionInProgress() const { return transitionInProgress_; }
    bool IsLoadingScenes() const { return loadingScenesInProgress_; }
    engine::Transform* CameraWraperTransform() const { return cameraWraperTransform.get(); }
    // The registration of a sub-scene, or null (none yet, or unloaded).
    TransitionData* Registration(int index) const;
    // Sub-scenes loaded through the carousel and not yet unloaded.
    int LoadedSceneCount() const;

    // Code listeners of the slide's start; the scene's own listeners are OnTransitionStartCalls.
    engine::Event<>& OnTransitionStart() override { return onTransitionStart_; }
    engine::Event<> OnSceneChanged;
    engine::Event<> OnActivityExited;
    engine::Event<int> OnTransitionTo;
    engine::Event<float> OnTransitionProgress;
    engine::Event<> OnSceneChangeCompleted;

    engine::Ref<engine::Transform> cameraWraperTransform;
    engine::Ref<engine::Transform> gyroPivotTransform;
    float transitionSmoothTime = 0.2f;
    std::vector<std::string> sceneNames;
    std::vector<engine::AssetReference> sceneReferences;
    float loopTransitionDistance = 50.0f;
    bool unloadScenesOnTransitions = true;
    engine::PersistentCallList OnTransitionStartCalls;

private:
    static float NowSeconds();
    void Slide(int direction);
    void ResetGlide(int target);
    // Ring position from the wrapper's x, then the progress event.
    void UpdateFloatTransitionValue();
    float CameraX(int index) const;
    engine::Vector3 CameraTarget(int index) const;
    engine::Vector3 PivotTarget(int index) const;
    float TargetFov(int index) const;
    // One frame of the smooth glide toward the targets; false once arrived or superseded.
    bool GlideStep(int id, const engine::Vector3& wrapperTarget, const engine::Vector3& pivotTarget,
                   float fovTarget);
    void EndGlide(int id, int startIndex);
    engine::Routine AnimateTransitionCoroutine(int target);
    engine::Routine LoopTransitionCoroutine(int target);
    engine::Routine UnloadAndLoadSubscenesCoroutine(int target);
    engine::Routine InitLoadCoroutine();
    engine::Routine LoadSubscene(int index);

    engine::Event<> onTransitionStart_;
    std::vector<engine::Ref<TransitionData>> transitions_;
    std::vector<engine::SceneHandle> loadHandles_;
    float floatTransitionValue_ = 0.0f;
    int currentTransitionIndex_ = -1;
    int previousTransitionIndex_ = -1;
    bool loadingScenesInProgress_ = false;
    bool transitionInProgress_ = false;
    float defaultFOV_ = 60.0f;
    engine::Ref<engine::Camera> mainCamera_;
    float arrowPointerDownTime_ = -1000.0f;
    int animateTransitionCoroutineID_ = 0;
    engine::Vector3 wraperVelocity_;
    engine::Vector3 gyroVelocity_;
    float fovChangeVelocity_ = 0.0f;
};

}  // namespace Tamblin::Hub
