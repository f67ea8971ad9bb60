#pragma once
// The level's completion flag, kept in the player preferences: activities read it at start to
// choose their first-playthrough behaviour, and some set it when they are activated.
namespace Game::Levels::Internal::Systems::Interactions::Interfaces {

class ITrackActivityCompleted {
public:
    virtual ~ITrackActivityCompleted() = default;
    virtual bool IsActivityCompleted() const = 0;
    // Once set, the flag stays set.
    virtual void SetActivityCompleted() = 0;
};

}  // namespace Game::Levels::Internal::Systems::Interactions::Interfaces
