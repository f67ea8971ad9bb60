/*
 * Turns the filter, actor reference and collider state records into one-line text, and ties their
 * fields to the string keys that content uses. The ToString methods read only their own record and
 * change nothing. The registrations at the end pair fields with keys, so a member can be renamed
 * in C++ as long as its key stays the same.
 */
#include "interaction/affordances/actor_filter.h"

#include <fmt/format.h>

#include "core/util/enum_name.h"
#include "engine/content/field_codec.h"
#include "engine/core/not_implemented_exception.h"

namespace Game::Interaction::Affordances {

namespace {
// fmt alone would print a bool as true or false in lower case; this gives the capitalized words.
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}
}  // namespace

// Kind alone decides which field reaches the text: with Kind Tag and Tag "door" the result is
// "ActorFilter: Tag - door", even when Name is filled too.
std::string ActorFilter::ToString() const {
    std::string criterion;
    switch (Kind) {
        case ActorFilterKind::Role:
            // An unset role leaves the criterion empty, so Id is not called through an empty
            // reference.
            criterion = Role ? Role->Id() : "";
            break;
        case ActorFilterKind::Alias:
            criterion = Alias;
            break;
        case ActorFilterKind::Name:
            criterion = Name;
            break;
        case ActorFilterKind::Tag:
            criterion = Tag;
            break;
        default:
            // The cast prints the raw number, as a value outside the enum has no name to show: 7
            // gives "Unrecognized ActorFilterKind:7".
            throw engine::NotImplementedException(
                fmt::format("Unrecognized {0}:{1}", "ActorFilterKind", static_cast<int>(Kind)));
    }
    return fmt::format("{0}: {1} - {2}", "ActorFilter", Quillmoth::Core::EnumName(Kind), criterion);
}

std::string ActionActorReference::ToString() const {
    return "ActionActorReference: Alias:" + Alias + ", Name:" + Name;
}

std::string ColliderStates::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", "MainColliderOn",
                       TrueFalse(MainColliderOn), "OverlapColliderOn", TrueFalse(OverlapColliderOn),
                       "IsKinematic", TrueFalse(IsKinematic), "IsGravityEnabled",
                       TrueFalse(IsGravityEnabled));
}

ENGINE_REGISTER(ActorFilter, void, "Game.Interaction.Affordances.ActorFilter",
                t.Field("Kind", &ActorFilter::Kind);
                t.Field("Role", &ActorFilter::Role); t.Field("Alias", &ActorFilter::Alias);
                t.Field("Name", &ActorFilter::Name); t.Field("Tag", &ActorFilter::Tag))

ENGINE_REGISTER(ActionActorReference, void, "Game.Interaction.Affordances.ActionActorReference",
                t.Field("Alias", &ActionActorReference::Alias);
                t.Field("Name", &ActionActorReference::Name))

ENGINE_REGISTER(ColliderStates, void, "Game.Interaction.Affordances.ColliderStates",
                t.Field("MainColliderOn", &ColliderStates::MainColliderOn);
                t.Field("OverlapColliderOn", &ColliderStates::OverlapColliderOn);
                t.Field("IsKinematic", &ColliderStates::IsKinematic);
                t.Field("IsGravityEnabled", &ColliderStates::IsGravityEnabled))

}  // namespace Game::Interaction::Affordances
