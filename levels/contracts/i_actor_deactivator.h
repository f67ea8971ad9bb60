#pragma once
// Hides and shows an actor's visuals; cutscenes find it on the actors they take over.
namespace Game::Levels::Internal::Systems::Cutscenes::Interfaces {

class IActorDeactivator {
public:
    virtual ~IActorDeactivator() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace Game::Levels::Internal::Systems::Cutscenes::Interfaces
