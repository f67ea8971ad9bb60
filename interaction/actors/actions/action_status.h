#pragma once
// How far an action has come, as carried by an actor's action events.

namespace Game::Interaction::Actors::Actions {

enum class ActionStatus { PreStart = 0, Started = 1, Finished = 2, UnableToStart = 3 };

}  // namespace Game::Interaction::Actors::Actions
