#pragma once
// The context of one affordance execution: the touch that caused it and the actors taking part,
// by the alias of their template, by name, by role id and by tag. It only grows; the performers
// of one execution share it.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/util/ordered_map.h"
#include "engine/math/vector2.h"
#include "interaction/actors/i_actor.h"
#include "interaction/actors/roles/i_actor_role.h"
#include "interaction/affordances/actor_filter.h"
#include "interaction/touch/touch_info.h"

namespace Game::Levels::Internal::Interfaces {
class ILevel;
}

namespace Game::Interaction::Actors::Actions::Collections {

class ActionInfo {
public:
    static constexpr int kNoTouchId = -999999;

    // A candidate of the resolver before a context exists; the records are pooled and reset
    // when given back.
    class ActorReference {
    public:
        std::string Alias;
        IActor* Actor = nullptr;
        std::vector<const Roles::IActorRole*> Roles;

        void Set(std::string alias, IActor* actor, std::vector<const Roles::IActorRole*> roles) {
            Alias = std::move(alias);
            Actor = actor;
            Roles = std::move(roles);
        }
        void Reset() {
            Alias.clear();
            Actor = nullptr;
            Roles.clear();
        }
    };
    using ActorReferenceMap =
        Quillmoth::Core::OrderedMap<std::string, std::shared_ptr<ActorReference>>;

    // No touch: TouchId kNoTouchId and TouchPos (0, 0).
    ActionInfo() = default;
    // A touch (or null for none): its id and current position are copied, the pooled record
    // itself is not kept.
    explicit ActionInfo(const Touch::TouchInfo* touch) {
        if (!touch) return;
        _touchId = touch->TouchId();
        _touchPos = touch->CurrentPos();
    }

    int TouchId() const { return _touchId; }
    void SetTouchId(int touchId) { _touchId = touchId; }
    engine::Vector2 TouchPos() const { return _touchPos; }
    void SetTouchPos(engine::Vector2 touchPos) { _touchPos = touchPos; }

    // Registers each reference, in the map's order. A repeated alias or actor name throws
    // std::invalid_argument (the entries made before stay).
    void SetActorsByAlias(const ActorReferenceMap& actorsByAlias);
    void Add(const std::string& alias, IActor* actor,
             const std::vector<const Roles::IActorRole*>& roles);

    bool TryGetActorByAlias(const std::string& alias, IActor*& actor) const;
    bool TryGetActorByName(const std::string& name, IActor*& actor) const;
    bool TryGetActorsByRole(const Roles::IActorRole* role,
                            const std::vector<IActor*>*& actors) const;
    bool TryGetActorsByTag(const std::string& tag, const std::vector<IActor*>*& actors) const;
    // Exactly one actor; more than one logs "More than one IActor found for ..." and fails.
    bool TryGetSingleActorByRole(const Roles::IActorRole* role, IActor*& actor) const;
    bool TryGetSingleActorByTag(const std::string& tag, IActor*& actor) const;

    // Two actors of the name map equal by actor equality (never, for a context built here).
    bool ContainsDuplicateActors() const;
    std::string ToString() const { return "ActionInfo"; }

    static bool AreDuplicatedNames(const ActorReferenceMap& actorsByAlias);
    // A context without a touch, handed out at once; false (with an error logged) at the first
    // name the level does not know, leaving the actors found before it in the context.
    static bool TryCreateActionInfo(
        Levels::Internal::Interfaces::ILevel& level,
        const std::vector<Affordances::ActionActorReference>& references,
        std::shared_ptr<ActionInfo>& actionInfo);

private:
    void Register(const std::string& alias, IActor* actor,
                  const std::vector<const Roles::IActorRole*>& roles);

    int _touchId = kNoTouchId;
    engine::Vector2 _touchPos{0.0f, 0.0f};
    std::unordered_map<std::string, IActor*> _actorsByAliasMap;
    Quillmoth::Core::OrderedMap<std::string, IActor*> _actorsByNameMap;
    std::unordered_map<std::string, std::vector<IActor*>> _actorsByRoleMap;
    std::unordered_map<std::string, std::vector<IActor*>> _actorsByTagMap;
};

}  // namespace Game::Interaction::Actors::Actions::Collections
