#pragma once
// The tags that mark characters: heroes carry PlayerCharacter, and code asks whether an actor is
// a hero with its tag test, actor.HasTag(ActorTagsUtils::PlayerCharacter).
#include <string>

namespace Core::Util::Tags {

class ActorTagsUtils {
public:
    static inline const std::string PlayerCharacter = "pc";
    static inline const std::string npc = "npc";
};

}  // namespace Core::Util::Tags
