#pragma once
// The slime wash: slimy vehicles come one at a time; the child soaps every patch with a brush,
// then rinses every patch with the hose, by dragging a tool or by letting a hero carry it. All
// soaped: a medium cheer; all rinsed: the heroes go to their spots and cheer, the vehicle drives
// out and another, drawn at random, drives in. Rounds never end and survive the party leaving.
// The round flow and hints are in slime_wash_activity.cpp, the tap and tool handlers in
// slime_wash_activity_handlers.cpp.
#include <memory>
#include <string>
#include <vector>

#include "activities/slime/slime_wash/cleanable_slime_controller.h"
#include "activities/slime/slime_wash/slime_wash_activity_config.h"
#include "engine/events/subscription.h"
#include "engine/render/particle_system.h"
#include "engine/tasks/task.h"
#include "levels/activities/activity_base.h"

namespace Game::Interaction::Actors {
class Actor;
class IActor;
}  // namespace Game::Interaction::Actors
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}
namespace Tamblin::Levels::Systems::Anchors::ActorAnchors {
class ActorAnchorsComponent;
}

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

class CleanableSlimeController;
class CleaningTool;
class SlimeWashVehicleController;
class SoapBrushTool;
class WaterHoseTool;

class SlimeWashActivity : public Levels::Activities::ActivityBase {
    ENGINE_OBJECT(SlimeWashActivity, Levels::Activities::ActivityBase)
public:
    using IActor = Game::Interaction::Actors::IActor;
    using Actor = Game::Interaction::Actors::Actor;
    using CharacterComponent = Levels::Characters::CharacterComponent;
    using Anchors = ::Tamblin::Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent;
    static constexpr const char* SoapBrushTag = "soapBrush";
    static constexpr const char* WaterHoseTag = "waterHose";
    static constexpr float HintPeriod = 8;
    static constexpr float CelebrationWait = 2.75f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Activate() override;
    void Deactivate() override;
    void NotifyNPCInteractionRequest(Levels::Activities::INPCWayPointManager* npc) override;

    // Read by tests and sessions.
    SlimeWashVehicleController* CurrentVehicle() const { return _currentVehicle.get(); }
    bool IsVehicleSoaped() const { return _isVehicleSoaped; }
    bool IsVehicleRinsed() const { return _isVehicleRinsed; }
    int CapturedBrushes() const { return _capturedBrushes; }
    bool IsDraggingSoapBrush() const { return _isDraggingSoapBrush; }
    bool IsFirstActivation() const { return _isFirstActivation; }
    int RoundsStarted() const { return roundsStarted_; }

    // For scenes built in code: the designer fields.
    struct Parts {
        Anchors* anchors = nullptr;
        std::vector<SlimeWashVehicleController*> vehicles;
        engine::SceneObject* soapBucket = nullptr;
        engine::SceneObject* waterDispenser = nullptr;
        engine::Transform* waterDispenserSignalingRoot = nullptr;
        SoapBrushTool* soapBrush1 = nullptr;
        SoapBrushTool* soapBrush2 = nullptr;
        WaterHoseTool* waterHose = nullptr;
        engine::Transform* waterHoseTransform = nullptr;
        Actor* soapBucketActor = nullptr;
        Actor* waterDispenserActor = nullptr;
        engine::ParticleSystem* brushSignalPS = nullptr;
        std::vector<engine::Transform*> celebrationDestinations;
    };
    void SetParts(const Parts& parts);

private:
    // --- round flow and hints (slime_wash_activity.cpp) -----------------------------------------
    void CheckContent();
    engine::Task<> InitializeFirstPositions();
    void RegisterSignaling();
    void UnregisterSignaling();
    engine::Task<> StartVehicleRound();
    engine::Task<> OnVehicleSoapedAsync();
    engine::Task<> OnVehicleRinsedAsync();
    // The end of a round after the heroes' wait: cheer, tools locked, drive out, next round.
    engine::Task<> FinishRound();
    void OnVehicleSoaped() { OnVehicleSoapedAsync().Forget(); }
    void OnVehicleRinsed() { OnVehicleRinsedAsync().Forget(); }
    void StopAllSignals();
    void StartSoapBucketSignal();
    void StartWaterDispenserSignal();
    void StartVehicleSignalForSoapBrush();
    void StartVehicleSignalForSoapBrushDragging();
    void StartVehicleSignalForWaterHose();
    void CustomBrushSignal(engine::Object* target);
    void Pause(engine::Object* target);
    void Resume(engine::Object* target, bool resetTimer, bool signalNow);
    engine::Object* VehicleKey() const;
    std::vector<CharacterComponent*> Heroes() const;
    CharacterComponent* Leader() const;
    engine::Transform* MainCameraTransform() const;
    static IActor* CarriedBy(CharacterComponent* hero);
    static bool IsHeld(CleaningTool* tool);
    std::vector<CleaningTool*> Tools() const;

    // --- taps and tool events (slime_wash_activity_handlers.cpp) --------------------------------
    void SubscribeActivation();
    void SubscribeRoundTools();
    void OnCharacterTapped(IActor* character);
    void OnCharacterCaptureEnded(IActor* actor);
    void OnSoapBrushTapped(IActor* actor);
    void OnWaterHoseTapped(IActor* actor);
    void OnToolTapped(CleaningTool* tool, bool brush);
    void OnSoapBucketTapped(IActor* actor);
    void OnWaterDispenserTapped(IActor* actor);
    void OnSlimeAreaTapped(IActor* actor);
    void OnAreaTapped(int areaIndex);
    void OnSoapBrushDragStarted(engine::Object* sender);
    void OnSoapBrushDragEnded(engine::Object* sender);
    engine::Task<> SoapBrushDragEndedAsync(engine::Ref<SoapBrushTool> brush);
    void OnSoapBrushCaptureStarted(engine::Object* sender);
    void OnSoapBrushCaptureEnded(engine::Object* sender);
    void OnWaterHoseDragStarted(engine::Object* sender);
    void OnWaterHoseDragEnded(engine::Object* sender);
    engine::Task<> WaterHoseDragEndedAsync();
    void OnWaterHoseCaptureStarted(engine::Object* sender);
    void OnWaterHoseCaptureEnded(engine::Object* sender);
    void OnCharacterBrushingStarted(engine::Object* sender,
                                    const CleanableSlimeController::OnCharacterCleaningEventArgs&);
    void OnCharacterBrushingEnded(engine::Object* sender,
                                  const CleanableSlimeController::OnCharacterCleaningEventArgs&);
    void OnCharacterHosingStarted(engine::Object* sender,
                                  const CleanableSlimeController::OnCharacterCleaningEventArgs&);
    void OnCharacterHosingEnded(engine::Object* sender,
                                const CleanableSlimeController::OnCharacterCleaningEventArgs&);
    engine::Task<> BrushingStartedAsync(engine::Ref<CharacterComponent> hero,
                                        engine::Ref<Actor> patch);
    engine::Task<> HosingStartedAsync(engine::Ref<CharacterComponent> hero,
                                      engine::Ref<Actor> patch);
    void CleaningEnded(CharacterComponent* hero, const std::string& kindTag);
    void OnSlimeSoaped();
    void OnCharacterSlimeRinsedFailed();
    void HeroPicksUp(CleaningTool* tool);
    void PutBack(CleaningTool* tool);
    void MakeVorboLookAt(engine::Transform* lookAtTransform, bool includeActive);
    // The sender as T; any other class is the cast failure, logged, and null.
    template <class T>
    T* ToolAs(engine::Object* sender, const char* handler) const;

    // Designer fields.
    engine::Ref<Anchors> _anchors;
    std::vector<engine::Ref<SlimeWashVehicleController>> _vehicles;
    engine::Ref<engine::SceneObject> soapBucket;
    engine::Ref<engine::SceneObject> waterDispenser;
    engine::Ref<engine::Transform> _waterDispenserSignalingRoot;
    engine::Ref<SoapBrushTool> soapBrush1;
    engine::Ref<SoapBrushTool> soapBrush2;
    engine::Ref<WaterHoseTool> waterHose;
    engine::Ref<engine::Transform> waterHoseTransform;
    engine::Ref<Actor> soapBucketActor;
    engine::Ref<Actor> waterDispenserActor;
    engine::Ref<engine::ParticleSystem> _brushSignalPS;
    std::vector<engine::Ref<engine::Transform>> _celebrationDestinations;

    // Run-time state.
    bool _isFirstActivation = false;
    engine::Ref<SlimeWashActivityConfig> _slimeWashActivityConfig;
    engine::Ref<SlimeWashVehicleController> _currentVehicle;
    std::vector<Actor*> _cleanableSlimeActors;
    std::vector<CleanableSlimeController*> _cleanableSlimes;
    bool _isVehicleSoaped = false;
    bool _isVehicleRinsed = false;
    int _capturedBrushes = 0;
    bool _isDraggingSoapBrush = false;
    bool _isFirstTime = true;

    // The vehicles a round can be washed on (each with patches).
    std::vector<SlimeWashVehicleController*> washable_;
    // Set while this activation's tools, taps and hints are in place.
    bool setUp_ = false;
    // The party left during the end-of-round wait: the next activation finishes that end.
    bool roundEndPending_ = false;
    int roundsStarted_ = 0;
    std::vector<engine::Subscription> activationSubscriptions_;
    // The vehicle's two reports and the patches' soaped reports: one round.
    std::vector<engine::Subscription> roundSubscriptions_;
    // The cleaning, failed-rinse and patch-tap handlers: until the round's end.
    std::vector<engine::Subscription> roundToolSubscriptions_;
};

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash
