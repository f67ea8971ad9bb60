#pragma once
// Animation events of an animator, as a stream: the argument of each "animation complete" event.
#include <string>

#include "engine/rx/observable.h"

namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens {

class IAnimatorEvents {
public:
    virtual ~IAnimatorEvents() = default;
    virtual engine::rx::ObservablePtr<std::string> OnAnimationComplete() = 0;
};

}  // namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens
