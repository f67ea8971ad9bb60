#pragma once
// What the heroes of the sorting games share (the pinecones, the toys): looks and surprise of the
// idle heroes, the leader sent to a tapped piece, a hero saying no, a hero sent to fetch the
// nearest free piece, and the hero holding a piece.
#include <limits>
#include <vector>

#include "core/events/delegate.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine
namespace Game::Interaction::Actors {
class IActor;
}
namespace Game::Interaction::Performers {
class ICapturable;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}

namespace Game::Levels::MiniGames {

struct SortingHeroes {
    using IActor = ::Game::Interaction::Actors::IActor;
    using CharacterComponent = ::Tamblin::Levels::Characters::CharacterComponent;
    using ICharacterPartySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;

    using TapHandler = Quillmoth::Core::Delegate<IActor*>;

    static constexpr float kLookAngle = 15;
    static constexpr float kSurpriseDelay = 0.5f;
    // A piece the leader drops for another stays locked this long.
    static constexpr float kDroppedPieceLockSeconds = 1;

    // Every hero's tap goes to the handler (installed), or back to the hero's own (removed).
    static void OverrideTaps(const ICharacterPartySystem* party, const TapHandler& handler);
    static void RestoreTaps(const ICharacterPartySystem* party, const TapHandler& handler);
    // The hero's capture holds something.
    static bool IsCarrying(const IActor* hero);
    // Performs no action at all.
    static bool IsIdle(const CharacterComponent* hero);
    // Every hero (or every one but the leader) looks at the target, turning past kLookAngle;
    // unless forced, only the idle ones.
    static void LookAt(const ICharacterPartySystem* party, engine::Transform* target,
                       bool includeLeader, bool force);
    // The other heroes (unless forced, the idle ones) are surprised at the hero.
    static void SurpriseOthers(const ICharacterPartySystem* party, CharacterComponent* hero,
                               bool force);
    // The leader walks to the tapped piece, dropping another it holds (that one's actions
    // locked for a while); the piece it holds already: nothing.
    static void SendLeaderTo(const ICharacterPartySystem* party, IActor* piece);
    // The hero turns to the camera and shakes its head.
    static void SayNo(CharacterComponent* hero, engine::Transform* camera);
    // The hero walks to the piece and its overlap notifier (on the piece's overlap collider's
    // object) is told, so the piece's overlap affordance acts when the hero arrives on it. A
    // notifier that fails is passed over: the hero walks all the same.
    static void Fetch(CharacterComponent* hero, const engine::Vector3& piece,
                      engine::Collider* overlap);
    // The hero whose capture holds the piece, else null.
    static CharacterComponent* Holder(const IActor* piece);

    // The nearest piece on the floor free to grab; of two as near, the earlier.
    template <class Piece>
    static Piece* NearestFree(const std::vector<Piece*>& pieces, const engine::Vector3& from) {
        Piece* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (auto* piece : pieces) {
            if (!piece->IsOnTheFloorAvailableToBeGrabbed()) continue;
            const float d = (PositionOf(piece->Transform()) - from).sqrMagnitude();
            if (d < best) {
                best = d;
                nearest = piece;
            }
        }
        return nearest;
    }

    // Another piece than this one (one that can be carried) is dragged, or carried while
    // `pickable` says it lies free.
    template <class Piece, class Pickable>
    static bool AnotherHeld(const std::vector<Piece*>& pieces, const Piece* piece,
                            Pickable pickable) {
        for (auto* other : pieces) {
            if (other == piece) continue;
            auto* capturable = CapturableOf(other->Actor());
            if (capturable &&
                (other->IsBeingDragged() || (IsBeingCaptured(capturable) && pickable(other))))
                return true;
        }
        return false;
    }

private:
    using ICapturable = ::Game::Interaction::Performers::ICapturable;
    static engine::Vector3 PositionOf(const engine::Transform* t);
    static const ICapturable* CapturableOf(const IActor* actor);
    static bool IsBeingCaptured(const ICapturable* capturable);
};

}  // namespace Game::Levels::MiniGames
