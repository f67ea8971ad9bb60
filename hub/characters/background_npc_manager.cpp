/*
 * Hands pool characters to routes once, in Awake, and from then on relays events between routes
 * and activities. Awake populates first and then subscribes: a celebration goes from an activity
 * through HandleCelebration to the routes, and an on-screen arrival goes from a route through
 * HandleNPCInteractionRequest to the active activities. The callbacks held in subscriptions_ point
 * back at this object, so OnDestroy drops them.
 */
#include "hub/characters/background_npc_manager.h"

#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/events/subscribe.h"
#include "engine/log/log.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/random/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "hub/characters/background_npc.h"
#include "hub/characters/npc_way_point_manager.h"
#include "interaction/actors/actor.h"
#include "levels/activities/activity_base.h"

namespace Tamblin::Hub {

// Awake is the one place that hands out characters and subscribes; a route set after it gets
// neither.
void BackgroundNPCManager::SetRoutes(std::vector<NPCWayPointManager*> routes) {
    routes_.assign(routes.begin(), routes.end());
}

void BackgroundNPCManager::SetActivities(
    std::vector<Levels::Activities::ActivityBase*> activities) {
    activities_.assign(activities.begin(), activities.end());
}

void BackgroundNPCManager::Awake() {
    PopulateNPcs();
    for (auto& route : routes_)
        if (auto* r = route.get())
            subscriptions_.push_back(r->OnWaypointReachAndInteract().Subscribe(
                [this](NPCWayPointManager* from) { HandleNPCInteractionRequest(from); }));
    using Activity = Levels::Activities::ActivityBase;
    for (auto& activity : activities_)
        if (auto* a = activity.get())
            subscriptions_.push_back(engine::Subscribe(
                a, &Activity::AddOnCelebation, &Activity::RemoveOnCelebation,
                Activity::OnCelebationDelegate(this, &BackgroundNPCManager::HandleCelebration)));
}

void BackgroundNPCManager::OnDestroy() {
    subscriptions_.clear();
}

// The checks form one else-if chain, so the error names just the first part found missing: a
// character lacking both Actor and Animator is reported for the Actor.
bool BackgroundNPCManager::IsWhole(engine::SceneObject* character) {
    const char* missing = nullptr;
    if (!character->GetComponent<engine::NavMeshAgent>())
        missing = "a NavMeshAgent";
    else if (!character->GetComponent<::Game::Interaction::Actors::Actor>())
        missing = "an Actor";
    else if (!character->GetComponentInChildren<engine::Animator>(true))
        missing = "an Animator";
    else if (!character->GetComponentInChildren<engine::Renderer>(true))
        missing = "a Renderer";
    if (!missing) return true;
    engine::Debug::LogError(std::string("BackgroundNPCManager: pool entry '") + character->name() +
                                "' has no " + missing + "; its route stays empty",
                            character);
    return false;
}

// Draws without replacement from a copy, so pool_ keeps its full list. With five routes and three
// pool entries, at most the first three routes get a character; the others keep no agent and stay
// still.
void BackgroundNPCManager::PopulateNPcs() {
    std::vector<engine::Ref<engine::SceneObject>> working = pool_;
    for (std::size_t i = 0; i < routes_.size(); ++i) {
        if (working.empty()) return;
        const int r = engine::Random::Range(0, static_cast<int>(working.size()));
        engine::SceneObject* drawn = working[static_cast<std::size_t>(r)].get();
        if (!drawn) return;
        working.erase(working.begin() + r);
        // The rejected character is already out of the working list and no other is drawn for this
        // route, so one incomplete entry leaves one route empty.
        if (!IsWhole(drawn)) continue;
        drawn->SetActive(true);
        if (auto* route = routes_[i].get()) {
            route->SetNPC(drawn->GetComponent<engine::NavMeshAgent>());
            // Sessions and content checks read who walks where.
            engine::Debug::Log("[BackgroundNPCManager] " + drawn->name() + " walks " +
                               route->sceneObject()->name());
        }
    }
}

// Passes the event on unfiltered; a route itself ignores it while it has no character, is waving
// or is already cheering.
void BackgroundNPCManager::HandleCelebration(Levels::Activities::CelebrationKind kind) {
    for (auto& route : routes_)
        if (auto* r = route.get()) r->Celebrate(kind);
}

void BackgroundNPCManager::HandleNPCInteractionRequest(NPCWayPointManager* route) {
    for (auto& activity : activities_)
        if (auto* a = activity.get(); a && a->IsActive()) a->NotifyNPCInteractionRequest(route);
}

}  // namespace Tamblin::Hub

// The key "BackgroundNPCList" fills routes_, so its entries are way point managers, not
// characters.
ENGINE_REGISTER(Tamblin::Hub::BackgroundNPCManager, engine::GameBehaviour,
                "Tamblin.Hub.BackgroundNPCManager",
                t.Field("NPCPool", &Tamblin::Hub::BackgroundNPCManager::pool_);
                t.Field("BackgroundNPCList", &Tamblin::Hub::BackgroundNPCManager::routes_);
                t.Field("activities", &Tamblin::Hub::BackgroundNPCManager::activities_))
