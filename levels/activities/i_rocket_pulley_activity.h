#pragma once
// What the pole add-ons of the heroes call on the rocket pulley activity when it is the current
// one: the rocket pack sits above levels/, so the add-ons find the hook through this contract.
namespace Game::Interaction::Actors {
class IActor;
}

namespace Game::Levels::Activities::Interfaces {

class IRocketPulleyActivity {
public:
    virtual ~IRocketPulleyActivity() = default;
    // A party hero took the pole: the other heroes turn their attention to it.
    virtual void OnCharacterPerformPoleAction(::Game::Interaction::Actors::IActor* actor) = 0;
};

}  // namespace Game::Levels::Activities::Interfaces
