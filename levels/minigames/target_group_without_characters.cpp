/*
 * Keeps its own list of transforms and passes each addition and removal on to the group supplied
 * by the base. The list is updated even when there is no group.
 */
#include "levels/minigames/target_group_without_characters.h"

#include <algorithm>

namespace Game::Levels::MiniGames {

void TargetGroupWithoutCharacters::Add(engine::Transform* target, float weight) {
    if (auto* group = TargetGroup()) group->AddMember(target, weight, 0);
    targets.emplace_back(target);
}

void TargetGroupWithoutCharacters::AddNewGroup(const std::vector<engine::Transform*>& list,
                                               float weight) {
    for (auto* t : list) Add(t, weight);
}

void TargetGroupWithoutCharacters::Remove(engine::Transform* target) {
    auto same = [target](const engine::Ref<engine::Transform>& t) { return t.get() == target; };
    // A transform that was not added here stops at this line, so a member the group got elsewhere
    // is left alone. After adding a, b, a, removing a leaves just b in the list.
    if (std::none_of(targets.begin(), targets.end(), same)) return;
    if (auto* group = TargetGroup()) group->RemoveMember(target);
    std::erase_if(targets, same);
}

void TargetGroupWithoutCharacters::Clear() {
    // Members are removed one by one, so group members outside this list stay.
    if (auto* group = TargetGroup())
        for (auto& t : targets)
            if (t) group->RemoveMember(t.get());
    targets = {};
}

// Entries are not filtered, so the result has one pointer per entry, in order of adding, and may
// contain null.
std::vector<engine::Transform*> TargetGroupWithoutCharacters::Targets() const {
    std::vector<engine::Transform*> out;
    for (auto& t : targets) out.push_back(t.get());
    return out;
}

}  // namespace Game::Levels::MiniGames

ENGINE_REGISTER(Game::Levels::MiniGames::TargetGroupWithoutCharacters,
                Game::Levels::Internal::Systems::Cameras::Targets::MainTargetGroup,
                "Game.Levels.MiniGames.TargetGroupWithoutCharacters")
