#pragma once
// Designer data every activity's own configuration derives from: its default camera and the
// endowments its actors get while it is active. The two loop values are kept for content and
// read by nothing.
#include <string>
#include <vector>

#include "core/util/config_base.h"
#include "engine/core/object.h"

namespace Game::Interaction::Endowments {
class ActorEndowmentBase;
}

namespace Game::Levels::Activities::Config {

class ActivityConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(ActivityConfig, Core::Config::ConfigBase)
public:
    using ActorEndowmentBase = ::Game::Interaction::Endowments::ActorEndowmentBase;

    bool LoopAfterCompletion() const { return _loopAfterCompletion; }
    int DelayToLoopAfterCompletion() const { return _delayToLoopAfterCompletion; }
    const std::string& MainCameraId() const { return _mainCameraId; }
    const std::vector<engine::Ref<ActorEndowmentBase>>& ActorEndowments() const {
        return _actorEndowments;
    }

    void SetMainCameraId(std::string id) { _mainCameraId = std::move(id); }
    void SetActorEndowments(std::vector<engine::Ref<ActorEndowmentBase>> endowments) {
        _actorEndowments = std::move(endowments);
    }

private:
    bool _loopAfterCompletion = false;
    int _delayToLoopAfterCompletion = 0;
    std::string _mainCameraId;
    std::vector<engine::Ref<ActorEndowmentBase>> _actorEndowments;
};

}  // namespace Game::Levels::Activities::Config
