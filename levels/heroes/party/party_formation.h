#pragma once
// Three slots around one walk target: slot 0 is the target itself, for the hero that leads the
// formation; slots 1 and 2 are two objects of the formation's own, beside the target, for the
// others, so followers do not pile onto one point. The slots follow the target when it moves;
// their direction comes from the formation leader's place at that moment.
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/util/ordered_map.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}
namespace Game::Interaction::Actors {
class IActor;
}
namespace Core::UpdateService::Interfaces {
class IUpdateService;
}

namespace Game::Levels::Internal::Systems::Characters {

class PartyFormationConfig;

class PartyFormation {
public:
    using IActor = ::Game::Interaction::Actors::IActor;
    static constexpr int SLOTS_COUNT = 3;

    PartyFormation(std::shared_ptr<Core::UpdateService::Interfaces::IUpdateService> updateService,
                   PartyFormationConfig* config, IActor* formationLeader, IActor* target);
    virtual ~PartyFormation();
    PartyFormation(const PartyFormation&) = delete;
    PartyFormation& operator=(const PartyFormation&) = delete;

    // Slot 0 for the formation leader, else the nearest free side slot.
    engine::Transform* CapturePosition(IActor* character);
    // Throws engine::InvalidOperationException when the character already holds a slot.
    engine::Transform* CapturePosition(IActor* character, int index);
    void ReleasePosition(IActor* character);
    // Destroys the two side objects and stops following the target; the target is untouched.
    virtual void Dispose();

    bool IsReadyToDispose() const { return _lockedTransforms.empty(); }
    const std::vector<engine::Ref<engine::Transform>>& TransformList() const { return _transforms; }

private:
    void OnUpdate();
    void UpdateFormation();
    int GetClosestTransform(IActor* character) const;

    std::shared_ptr<Core::UpdateService::Interfaces::IUpdateService> _updateService;
    PartyFormationConfig* _config = nullptr;
    IActor* _formationLeader = nullptr;
    IActor* _target = nullptr;
    engine::Vector3 _lastTargetPosition;
    std::vector<engine::Ref<engine::Transform>> _transforms;
    Quillmoth::Core::OrderedMap<std::string, int> _capturedTransformsMap;
    std::set<int> _lockedTransforms;
    bool disposed_ = false;
    engine::Subscription updateSubscription_;  // until disposed
};

}  // namespace Game::Levels::Internal::Systems::Characters
