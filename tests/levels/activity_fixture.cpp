/*
 * Implements fakes that write each traced call as one line of text into a Trace shared by
 * reference, so a test can compare the order of calls across several objects in a single
 * assertion. The trace belongs to the test and must outlive the fakes. Tests match the lines
 * literally, so a change of wording or spacing here changes what they have to expect.
 */
#include "tests/levels/activity_fixture.h"

#include <fmt/format.h>

#include <algorithm>

namespace LevelsTests {

namespace {
// Joins the ids with commas: cameras a and b give "a,b". An empty list gives an empty string, so
// the traced line then ends in a space.
std::string Ids(const std::vector<VirtualCameraComponent*>& cameras) {
    std::string ids;
    for (auto* c : cameras) ids += (ids.empty() ? "" : ",") + c->Id();
    return ids;
}
}  // namespace

void FakeCameraSystem::Register(const std::vector<VirtualCameraComponent*>& cameras) {
    trace_.push_back("cameras register " + Ids(cameras));
}
void FakeCameraSystem::Unregister(const std::vector<VirtualCameraComponent*>& cameras) {
    trace_.push_back("cameras unregister " + Ids(cameras));
}
// Callers run this before they write to the trace, so a call with an unknown id throws and leaves
// no entry.
void FakeCameraSystem::Check(const std::string& id) const {
    if (std::find(known.begin(), known.end(), id) == known.end())
        throw std::out_of_range("no camera " + id);
}
engine::VirtualCamera* FakeCameraSystem::SwitchToCamera(const std::string& id) {
    Check(id);
    trace_.push_back("camera switch " + id);
    return nullptr;
}
engine::VirtualCamera* FakeCameraSystem::EnableCamera(const std::string& id) {
    Check(id);
    trace_.push_back("camera enable " + id);
    return nullptr;
}
void FakeCameraSystem::DisableCamera(const std::string& id) {
    Check(id);
    trace_.push_back("camera disable " + id);
}
// The co_return makes this a coroutine, one that finishes without ever waiting.
engine::Routine FakeCameraSystem::WaitForCameraBlendingFinished() {
    co_return;
}

// The id is read here, so it must be set before the activity is added. On a repeated id the map
// keeps the first activity while the list takes both.
void FakeLevel::Add(IActivity* activity) {
    activities_.push_back(activity);
    activityMap_.try_emplace(activity->Id(), activity);
}
// A miss writes null to the out parameter, so no earlier pointer survives in it.
bool FakeLevel::TryGetActivity(const std::string& id, IActivity*& activity) const {
    auto* found = activityMap_.find(id);
    activity = found ? *found : nullptr;
    return activity != nullptr;
}
// The provider is traced by its activity id, or as "?" when it is not an activity. That line comes
// before the lines of its single actors.
void FakeLevel::RegisterActors(IActorsProvider& provider) {
    auto* activity = dynamic_cast<IActivity*>(&provider);
    trace_.push_back("actors register " + (activity ? activity->Id() : std::string("?")));
    RegisterActors(provider.GetActors());
}
void FakeLevel::RegisterActors(const std::vector<IActor*>& actors) {
    for (auto* a : actors) RegisterActor(a);
}
void FakeLevel::RegisterActor(IActor* actor) {
    trace_.push_back("actor register " + actor->Name());
    actorMap_.try_emplace(actor->Name(), actor);
}
void FakeLevel::UnregisterActors(IActorsProvider& provider) {
    auto* activity = dynamic_cast<IActivity*>(&provider);
    trace_.push_back("actors unregister " + (activity ? activity->Id() : std::string("?")));
    UnregisterActors(provider.GetActors());
}
void FakeLevel::UnregisterActors(const std::vector<IActor*>& actors) {
    for (auto* a : actors) UnregisterActor(a);
}
// Removal goes by name, whichever actor object is passed.
void FakeLevel::UnregisterActor(IActor* actor) {
    trace_.push_back("actor unregister " + actor->Name());
    actorMap_.erase(actor->Name());
}
bool FakeLevel::TryGetActor(const std::string& name, IActor*& actor) const {
    auto* found = actorMap_.find(name);
    actor = found ? *found : nullptr;
    return actor != nullptr;
}

// A wait of 1.5 for owner X is traced as "mute X 1.5".
void FakeBounds::DeactivateForTime(float seconds) {
    trace_.push_back(fmt::format("mute {} {}", owner_, seconds));
}

// The call is traced before the throw, so a failed activation still shows in the trace, but active
// is left as it was. Deactivate follows the same order.
void FakeActivity::Activate() {
    trace_.push_back(id + " activate");
    if (throwOnActivate) throw std::runtime_error("boom");
    active = true;
}
void FakeActivity::Deactivate() {
    trace_.push_back(id + " deactivate");
    if (throwOnDeactivate) throw std::runtime_error("bust");
    active = false;
}

}  // namespace LevelsTests
