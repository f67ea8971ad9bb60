/*
 * Gives the waypoint's animator states their names and registers its content fields. The table in
 * EnumNames serves StateName, which turns AnimationState into the state that the route plays on
 * arrival. The fields are settings only; the route reads them and does the acting.
 */
#include "hub/characters/npc_waypoint.h"

#include <array>

#include "core/attributes/inspector_attributes.h"
#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"
#include "levels/heroes/voice/sound_config.h"

namespace engine {
// A new NPCAnims member needs a row here; without one StateName returns an empty name for it.
template <>
struct EnumNames<Tamblin::Hub::NPCWaypoint::NPCAnims> {
    static const std::vector<std::pair<Tamblin::Hub::NPCWaypoint::NPCAnims, const char*>>& Get() {
        using A = Tamblin::Hub::NPCWaypoint::NPCAnims;
        // Built on the first call and shared afterwards. The names are string literals, so the
        // views StateName hands out stay valid for the whole run.
        static const std::vector<std::pair<A, const char*>> names = {
            {A::WalkRun, "WalkRun"},
            {A::Wave, "Wave"},
            {A::Sitting, "Sitting"},
            {A::Celebrate, "Celebrate"},
            {A::CallForHelp, "CallForHelp"},
            {A::Shrug, "Shrug"},
            {A::SurprisedLookUp, "SurprisedLookUp"},
            {A::SurprisedLookForward, "SurprisedLookForward"},
            {A::PickUpSmallObject, "PickUpSmallObject"},
            {A::PutDownSmallObject, "PutDownSmallObject"},
            {A::SitDown, "SitDown"},
            {A::SittingIdle, "SittingIdle"},
            {A::LookAround, "LookAround"},
            {A::SlimeGrab, "SlimeGrab"}};
        return names;
    }
};
}  // namespace engine

namespace Tamblin::Hub {

// Searches by value, so the order of the rows is free: PickUpSmallObject, value 8, yields
// "PickUpSmallObject" wherever its row stands.
std::string_view NPCWaypoint::StateName(NPCAnims anim) {
    for (const auto& [value, name] : engine::EnumNames<NPCAnims>::Get())
        if (value == anim) return name;
    return {};
}

}  // namespace Tamblin::Hub

// Each ShowIf refers to a bool by its registered key, so renaming one such as "PlaySoundOnArrival"
// means changing the marks that cite it.
ENGINE_REGISTER(Tamblin::Hub::NPCWaypoint, engine::GameBehaviour, "Tamblin.Hub.NPCWaypoint",
                t.Field("delayBeforeNextPoint", &Tamblin::Hub::NPCWaypoint::delayBeforeNextPoint);
                t.Field("PlayAnimationOnArrival",
                        &Tamblin::Hub::NPCWaypoint::PlayAnimationOnArrival);
                t.Field("AnimationState", &Tamblin::Hub::NPCWaypoint::AnimationState)
                    .Mark<Tamblin::ShowIfAttribute>("PlayAnimationOnArrival");
                t.Field("LookAtTargetOnArrival", &Tamblin::Hub::NPCWaypoint::LookAtTargetOnArrival);
                t.Field("LookTarget", &Tamblin::Hub::NPCWaypoint::LookTarget)
                    .Mark<Tamblin::ShowIfAttribute>("LookAtTargetOnArrival");
                t.Field("LookRotationSpeed", &Tamblin::Hub::NPCWaypoint::LookRotationSpeed)
                    .Mark<Tamblin::ShowIfAttribute>("LookAtTargetOnArrival");
                t.Field("LookDelay", &Tamblin::Hub::NPCWaypoint::LookDelay)
                    .Mark<Tamblin::ShowIfAttribute>("LookAtTargetOnArrival");
                t.Field("PlaySoundOnArrival", &Tamblin::Hub::NPCWaypoint::PlaySoundOnArrival);
                t.Field("SFX", &Tamblin::Hub::NPCWaypoint::SFX)
                    .Mark<Tamblin::ShowIfAttribute>("PlaySoundOnArrival"))
