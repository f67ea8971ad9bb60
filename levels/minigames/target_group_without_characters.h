#pragma once
// A camera target group of plain transforms (a board's anchor points, a ball) rather than heroes,
// kept in step with the rig group of its base. Adding a transform twice gives two entries, and
// removing it removes them all.
#include <vector>

#include "levels/cameras/main_target_group.h"

namespace Game::Levels::MiniGames {

class TargetGroupWithoutCharacters
    : public Game::Levels::Internal::Systems::Cameras::Targets::MainTargetGroup {
    ENGINE_OBJECT(TargetGroupWithoutCharacters,
                  Game::Levels::Internal::Systems::Cameras::Targets::MainTargetGroup)
public:
    // Radius 0.
    void Add(engine::Transform* target, float weight = 1.0f);
    void AddNewGroup(const std::vector<engine::Transform*>& targets, float weight = 1.0f);
    void Remove(engine::Transform* target);
    void Clear();

    std::vector<engine::Transform*> Targets() const;

private:
    std::vector<engine::Ref<engine::Transform>> targets;
};

}  // namespace Game::Levels::MiniGames
