#pragma once
// Sits next to an animator: the clips' events call OnAnimDone by name, and each argument is
// published on OnAnimationComplete.
#include <memory>
#include <string>

#include "core/tweens/i_animator_events.h"
#include "engine/rx/subject.h"
#include "engine/scene/component.h"

namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens {

class AnimatorEventsReceiver : public engine::GameBehaviour, public IAnimatorEvents {
    ENGINE_OBJECT(AnimatorEventsReceiver, engine::GameBehaviour)
public:
    void OnAnimDone(std::string arg) { _onAnimationComplete->OnNext(arg); }
    engine::rx::ObservablePtr<std::string> OnAnimationComplete() override {
        return _onAnimationComplete;
    }

private:
    std::shared_ptr<engine::rx::Subject<std::string>> _onAnimationComplete =
        std::make_shared<engine::rx::Subject<std::string>>();
};

}  // namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens
