#pragma once
// The other heroes turn to a hero that takes the pole: one busy with an action only looks at it
// for a while, any other also turns its body when it faces too far away.
namespace Game::Interaction::Actors {
class IActor;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}

namespace Tamblin::Activities::Rocket {

class PoleAttention {
public:
    // An actor that is no party hero (or no party): nothing happens.
    static void TurnOtherHeroesTowards(
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem* party,
        ::Game::Interaction::Actors::IActor* actor);
};

}  // namespace Tamblin::Activities::Rocket
