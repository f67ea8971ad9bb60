/*
 * Holds the state that dragged tools and heroes both work on. Physics callbacks report contacts
 * and CleanByCharacter reports a hero's step, while the tools read IsSoaped and IsRinsed to choose
 * a patch. Progress is kept as counts and times, and two flags record the finished stages; the
 * events tell listeners of each change. SetParts comes before Initialize, which acts on the
 * colliders, animators and particles it stores.
 */
#pragma once
// One slime patch of a wash vehicle: soaped by scrubs of a dragged brush (one foam effect per
// scrub) or by a hero's brushing, then rinsed by water; the rinse counts 2 s from the last
// contact. Water on an unsoaped patch washes the foam away, and a hero's hose on it reports a
// failed rinse 2 s later.
#include <vector>

#include "core/events/delegate_list.h"
#include "engine/animation/animator.h"
#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "levels/heroes/voice/sound_config.h"

namespace Game::Interaction::Actors {
class IActor;
}
namespace Tamblin::Audio {
class SoundConfig;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

class CleanableSlimeController : public engine::GameBehaviour {
    ENGINE_OBJECT(CleanableSlimeController, engine::GameBehaviour)
public:
    static constexpr const char* RINSE_TRIGGER = "Rinse";
    static constexpr const char* SoapBrushTag = "soapBrush";
    static constexpr const char* WaterHoseTag = "waterHose";
    static constexpr const char* WaterTag = "water";
    // Seconds for both counts, the rinse and the failed rinse.
    static constexpr float TotalRinsingTime = 2;
    // Seconds of brush contact per scrub, multiplied by the number of the coming scrub.
    static constexpr float TotalTimeBeforeSoaping = 0.5f;

    using Handler = Quillmoth::Core::Delegate<>;
    using CharacterComponent = Levels::Characters::CharacterComponent;

    // Raised by the tools when a hero's cleaning starts or ends.
    struct OnCharacterCleaningEventArgs {
        CharacterComponent* Character = nullptr;
        // The actor on the parent object of the patch nearest the hero; null if there is no such
        // patch or its parent carries no actor.
        Game::Interaction::Actors::IActor* CleanableSlime = nullptr;
        // CleaningTool fills this in for a start and leaves it null for an end, so handlers of
        // both must test it.
        Game::Interaction::Actors::IActor* Tool = nullptr;
    };

    void Update() override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // Makes the patch ready for another wash. Subscribed handlers stay in place.
    void Initialize();
    // One cleaning step by a hero who carries a tool.
    void CleanByCharacter(CharacterComponent* character);

    // Stays true after the rinse, so a patch that still waits for water is one with IsSoaped true
    // and IsRinsed false.
    bool IsSoaped() const { return _isFullySoaped; }
    bool IsRinsed() const { return _isFullyRinsed; }
    // Where a hero with the brush is sent. It may be null, and CleaningTool then starts no walk.
    engine::Transform* SoapDestination() const { return soapDestination.get(); }
    engine::Transform* WaterDestination() const { return waterDestination.get(); }
    // Falls back to 0 when water meets an unsoaped patch.
    int ScrubCount() const { return _scrubCount; }
    // While this is true on an unsoaped patch, CleanByCharacter does nothing.
    bool CanCountSoapTime() const { return _canCountSoapTime; }

    void AddOnSlimeSoaped(Handler h) { OnSlimeSoaped.Add(std::move(h)); }
    void RemoveOnSlimeSoaped(const Handler& h) { OnSlimeSoaped.Remove(h); }
    void AddOnSlimeRinsed(Handler h) { OnSlimeRinsed.Add(std::move(h)); }
    void RemoveOnSlimeRinsed(const Handler& h) { OnSlimeRinsed.Remove(h); }
    void AddOnSlimeRinsedFailed(Handler h) { OnSlimeRinsedFailed.Add(std::move(h)); }
    void RemoveOnSlimeRinsedFailed(const Handler& h) { OnSlimeRinsedFailed.Remove(h); }

    // For scenes built in code.
    struct Parts {
        engine::BoxCollider* soapCollider = nullptr;
        engine::BoxCollider* waterCollider = nullptr;
        // The size sets how many scrubs the patch needs and the order is the order of play. A null
        // entry still uses up a scrub.
        std::vector<engine::ParticleSystem*> soapParticles;
        engine::ParticleSystem* fullySoapParticles = nullptr;
        std::vector<engine::Animator*> slimeAnimators;
        engine::Transform* soapDestination = nullptr;
        engine::Transform* waterDestination = nullptr;
        // When true, the rinse animation goes on after the water leaves, and the soap flag
        // survives the brush leaving.
        bool fastRinsing = false;
        // Compared with a sum of squared step lengths, so it is not a plain path length.
        float scrubingDistanceThreshold = 10;
    };
    void SetParts(const Parts& parts);
    void SetBubblesSound(Audio::SoundConfig* sound) { _sfx_SoapBubbles = sound; }

private:
    void SetSoapParticlesLoop(bool isLooping);
    void Scrub();
    void ScrubIfBrushMoving(const engine::Vector3& currentBrushPosition);
    void MarkSoaped();
    void MarkRinsed();
    void MarkFailedRinse();
    void StartRinseAnimation();
    void TurnHoseOn(Game::Interaction::Actors::IActor* hose);

    engine::Ref<engine::BoxCollider> soapCollider;
    engine::Ref<engine::BoxCollider> waterCollider;
    std::vector<engine::Ref<engine::ParticleSystem>> soapParticles;
    engine::Ref<engine::ParticleSystem> fullySoapParticles;
    std::vector<engine::Ref<engine::Animator>> slimeAnimators;
    engine::Ref<engine::Transform> soapDestination;
    engine::Ref<engine::Transform> waterDestination;
    bool fastRinsing = false;
    engine::Ref<Audio::SoundConfig> _sfx_SoapBubbles;
    float _scrubingDistanceThreshold = 10;

    bool _isFullyRinsed = false;
    bool _isFullySoaped = false;
    bool _canCountSoapTime = false;
    // Stays set until Initialize, so the count runs on after the water has gone.
    bool _canCountRinseTime = false;
    float _rinsingTime = 0;
    bool _canCountFailedRinseTime = false;
    float _failedRinsingTime = 0;
    // Contact time of a dragged brush since Initialize or since a hero left with something in his
    // hands, not since the last scrub.
    float _awaitedTimeBeforeSoaping = 0;
    int _scrubCount = 0;
    // The default vector stands for no earlier contact.
    engine::Vector3 _lastTriggerStayPosition;
    // Starts again from 0 after each scrub made by a moving brush.
    float _scrubingDistance = 0;
    Quillmoth::Core::DelegateList<> OnSlimeRinsed;
    Quillmoth::Core::DelegateList<> OnSlimeRinsedFailed;
    Quillmoth::Core::DelegateList<> OnSlimeSoaped;
};

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash
