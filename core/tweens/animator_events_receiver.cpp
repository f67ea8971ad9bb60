#include "core/tweens/animator_events_receiver.h"

ENGINE_REGISTER(
    Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens::
        AnimatorEventsReceiver,
    engine::GameBehaviour,
    "Game.Levels.Activities.Activities.Farm.SortItOut.Utils.AsyncTweens.AnimatorEventsReceiver",
    t.Method("OnAnimDone", &Game::Levels::Activities::Activities::Farm::SortItOut::Utils::
                               AsyncTweens::AnimatorEventsReceiver::OnAnimDone);
    t.Interface<Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens::
                    IAnimatorEvents>())
