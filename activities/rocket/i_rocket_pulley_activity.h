#pragma once
// What the heroes' pole add-ons call on the rocket pulley activity when it is the current one.
namespace Game::Interaction::Actors {
class IActor;
}

namespace Tamblin::Activities::Rocket {

class IRocketPulleyActivity {
public:
    virtual ~IRocketPulleyActivity() = default;
    // A party hero took the pole: the other heroes turn their attention to it.
    virtual void OnCharacterPerformPoleAction(::Game::Interaction::Actors::IActor* actor) = 0;
};

}  // namespace Tamblin::Activities::Rocket
