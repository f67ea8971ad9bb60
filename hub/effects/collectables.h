#pragma once
// A hidden object of a hub sub-scene that the child finds: each reveal shows it, waits, flies it
// into the next slot of a row at the top of the screen; a full row celebrates in a wave (small
// sets) or a turning circle (larger ones), shrinks away item by item and starts again. A set of
// none is only revealed and hidden. It acts fully only in the current sub-scene.
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/content/field_codec.h"
#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "hub/carousel/i_active_scene_check.h"

namespace engine {
class Animator;
class ParticleSystem;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

namespace Tamblin::Effects {

class CollectableObject : public engine::GameBehaviour {
    ENGINE_OBJECT(CollectableObject, engine::GameBehaviour)
public:
    static constexpr float collectionDelay = 3.2f;
    static constexpr float nextFollowingDelay = 0.3f;
    static constexpr float nextLinearDelay = 0.15f;
    static constexpr float celebrationDelay = 0.5f;
    static constexpr float minLayoutWidth = 300.0f;
    static constexpr float collectedTransitionScale = 0.125f;
    static constexpr float overallCelebrationTime = 5.0f;
    static constexpr float rotationSpeed = 2.5f;
    static constexpr float minEndCelebrationScale = 2.5f;
    static constexpr float maxEndCelebrationScale = 4.75f;
    static constexpr float kTapPause = 0.3f;
    static constexpr float kCircleRadius = 3.2f;

    struct Collectables {
        ENGINE_STRUCT(Collectables)
    public:
        engine::Ref<engine::Animator> ObjectAnimator;
        engine::Ref<engine::SceneObject> CollectableObjectCanvas;
        engine::Ref<engine::Transform> CollectableObjectContainer;
        engine::Ref<engine::RectTransform> CollectionPositionLayoutGroup;
        engine::Ref<engine::ParticleSystem> ParticleGroup;
        engine::AnimationCurve DisappearCurve;
        std::vector<engine::Ref<engine::Transform>> CollectionPositions;
        std::vector<engine::Ref<engine::Transform>> CollectedObjects;
        std::vector<engine::Ref<engine::ParticleSystem>> CollectedObjectsParticles;

        // The length of the first state of the animator whose name contains the text.
        std::optional<float> GetClipWithNameThatContains(std::string_view text) const;
    };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RevealCollectableObject();
    void ObjectTapTrigger();
    void HandleTransitionIn();
    void HandleTransitionAway();
    void ResetCollectables();

    bool IsCelebrating() const { return isCelebrating_; }
    int CollectibleAmount() const { return collectableAmount; }
    int CollectedCount() const { return collectableCount_; }
    float EndCelebrationScale() const { return endCelebrationScale_; }
    engine::Transform* CenterPoint() const { return centerPoint_.get(); }
    bool isActiveScene() const { return activeSceneCheck_.IsActiveScene(); }

    engine::Event<> OnObjectAppear, OnObjectTapped, OnObjectToTopRow, OnCelebrationEvent,
        OnObjectDisappear, OnCollectionComplete, OnCelebrationComplete;

    engine::Ref<engine::Component> activeSceneCheckObject;
    int collectableAmount = 3;
    bool loopedCollectableExperience = true;
    Collectables collectables;

private:
    void Trigger(const char* name) const;
    void EnableCollectedObject();
    void HideSingleCollectableObject();
    void StartFormation();
    engine::Transform* MakeCenter();
    engine::Routine GoToNextCollectionPosition();
    // A formation's start: a pause, then the sub-scene current.
    engine::Routine WaitForCurrentScene();
    engine::Routine GenerateLinearWavePositions();
    engine::Routine GenerateCircularPositions();
    engine::Routine FollowPositionCelebration(int item, engine::Transform* point);
    engine::Routine LinearWaveLoop(int item, engine::Transform* point);
    engine::Routine TurnCircle();
    engine::Routine CollectableDisappear(int item);
    engine::Routine CelebrationCompleteCheck();
    engine::Routine EndCelebrationAfter(float seconds);

    Hub::SceneCheckReference activeSceneCheck_;
    bool usable_ = true;
    int collectableCount_ = 0;
    int objectsEndedCount_ = 0;
    bool isCelebrating_ = false;
    bool isObjectInteractionReady_ = true;
    float endCelebrationScale_ = minEndCelebrationScale;
    engine::Ref<engine::Transform> centerPoint_;
    engine::Coroutine goToNextCollectionPosition_;
    engine::Coroutine generationCoroutine_;
    engine::Coroutine celebrationCompleteDelay_;
};

}  // namespace Tamblin::Effects
