/*
 * Two small records that carry the actors of an overlap, or of a reached destination, to whoever
 * handles the event; both are filled by their constructor and offer only getters.
 */
#pragma once
// Argument records of the overlap and destination-reached events. They live for one raise, so
// they point at the actors without owning them.
#include <vector>

#include "interaction/actors/i_actor.h"

namespace Game::GameEvents::EventArgs::Overlap {

class OverlapEventArgs {
public:
    // The list is taken by value and moved into the member, so passing a temporary copies no
    // elements. The actors themselves are never copied.
    OverlapEventArgs(Game::Interaction::Actors::IActor* affordanceOwner,
                     std::vector<Game::Interaction::Actors::IActor*> availableActors)
        : affordanceOwner_(affordanceOwner), availableActors_(std::move(availableActors)) {}

    Game::Interaction::Actors::IActor* AffordanceOwner() const { return affordanceOwner_; }
    // The reference points into this record and ends with it; copy the vector to keep the list
    // longer.
    const std::vector<Game::Interaction::Actors::IActor*>& AvailableActors() const {
        return availableActors_;
    }

private:
    Game::Interaction::Actors::IActor* affordanceOwner_;
    std::vector<Game::Interaction::Actors::IActor*> availableActors_;
};

}  // namespace Game::GameEvents::EventArgs::Overlap

namespace Game::GameEvents::EventArgs::GoTo {

class DestinationReachedEventArgs {
public:
    // Both parameters have the same type, so swapped arguments would still compile: the actor that
    // moves comes first, the one it reached second.
    DestinationReachedEventArgs(Game::Interaction::Actors::IActor* goerActor,
                                Game::Interaction::Actors::IActor* destinationActor)
        : goerActor_(goerActor), destinationActor_(destinationActor) {}

    Game::Interaction::Actors::IActor* GoerActor() const { return goerActor_; }
    Game::Interaction::Actors::IActor* DestinationActor() const { return destinationActor_; }

private:
    Game::Interaction::Actors::IActor* goerActor_;
    Game::Interaction::Actors::IActor* destinationActor_;
};

}  // namespace Game::GameEvents::EventArgs::GoTo
