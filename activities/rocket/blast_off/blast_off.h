#pragma once
// Blast off's round model: the rocket's slots and the shapes as pairs (shape i goes with slot i),
// each round's shapes and spawn points, the hints of shapes and slots while heroes carry shapes
// (the shapes pulse while nobody carries one, the empty slots while somebody does), the
// reactions to right and wrong placements, the news that the last slot is filled, and the voiced
// countdown before take-off.
#include <memory>
#include <vector>

#include "core/events/delegate_list.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}
namespace Game::Interaction::Actors {
class Actor;
class IActor;
}  // namespace Game::Interaction::Actors
namespace Game::Levels::Internal::Systems::Signaling::Interfaces {
class ISignalingSystem;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}

namespace Tamblin::Activities::Rocket::BlastOff {

class BlastOffActivityConfig;
class PieceController;
class SlotController;

class BlastOff : public engine::GameBehaviour {
    ENGINE_OBJECT(BlastOff, engine::GameBehaviour)
public:
    using Actor = ::Game::Interaction::Actors::Actor;
    using IActor = ::Game::Interaction::Actors::IActor;
    using ISignalingSystem =
        ::Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem;
    using ICharacterPartySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;

    static constexpr float CountdownDuration = 5;
    static constexpr float CountdownStep = 1;

    struct OnRocketCountdownUpdatedEventArgs {
        int RemainingTime = 0;
    };

    std::vector<SlotController*> Slots() const;
    std::vector<PieceController*> Pieces() const;

    void Initialize(BlastOffActivityConfig* config) { _config = config; }
    void Activate();
    void Deactivate();
    void LoadNextRound();
    void EndCurrentRound();
    void StartCountdown();
    // True for no slots.
    bool AreAllPiecesInPosition() const;
    // Every empty slot pulses now.
    void SignalMissingShapes();
    int CapturedPieces() const { return _capturedPieces; }

    Quillmoth::Core::DelegateList<> OnRocketCountdownEnded;
    Quillmoth::Core::DelegateList<> OnPiecePlacedCorrectly;
    Quillmoth::Core::DelegateList<> OnPieceCapturedByVorbo;
    Quillmoth::Core::DelegateList<BlastOff*, const OnRocketCountdownUpdatedEventArgs&>
        OnRocketCountdownUpdated;

    // For models built in code.
    struct Parts {
        std::vector<engine::Transform*> spawnPositions;
        Actor* launchButton = nullptr;
        std::vector<SlotController*> slots;
        std::vector<PieceController*> pieces;
    };
    void SetParts(const Parts& parts);
    void SetSystems(std::shared_ptr<ISignalingSystem> signaling,
                    std::shared_ptr<ICharacterPartySystem> party) {
        _signalingSystem = std::move(signaling);
        _characterParty = std::move(party);
    }

private:
    void DisableSlots();
    void InitializePiece(std::size_t index, int shapeIndex);
    engine::Vector3 GetRandomSpawnPosition();
    void OnSlotTapped(IActor* slot);
    void OnPieceCaptureStarted();
    void OnPieceCaptureEnded();
    void OnPieceDragStarted();
    void OnPieceDragEnded();
    void OnCorrectPiecePlaced();
    void OnWrongPiecePlaced();
    void PausePieceSignaling();
    void ResumePiecesSignaling();
    void SignalPiecesNow();
    void PauseSlotSignaling();
    void ResumeSlotsSignaling();
    engine::Routine WaitAndUpdateCountdown();
    void AnnounceCountdownNumber(int number);

    std::shared_ptr<ISignalingSystem> _signalingSystem;
    std::shared_ptr<ICharacterPartySystem> _characterParty;
    std::vector<engine::Ref<engine::Transform>> allowedSpawnPositions;
    engine::Ref<Actor> launchButton;
    std::vector<engine::Ref<SlotController>> _slots;
    std::vector<engine::Ref<PieceController>> _pieces;
    std::vector<engine::Transform*> _occupiedSpawnPositions;
    float _countdownTimeElapsed = 0;
    int _capturedPieces = 0;
    engine::Ref<BlastOffActivityConfig> _config;

    std::vector<engine::Subscription> slotTapSubscriptions_;
    // By shape, in pair order.
    std::vector<std::vector<engine::Subscription>> pieceSubscriptions_;
};

}  // namespace Tamblin::Activities::Rocket::BlastOff
