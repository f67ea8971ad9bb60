/*
 * Watches the listed figures by polling: LateUpdate compares each figure's current state with the
 * one remembered under the same index and logs the difference. A separate handler sends one figure
 * wandering.
 */
#include "sandbox/sample/sandbox_reporter.h"

#include <string>
#include <typeinfo>

#include "engine/content/field_codec.h"
#include "engine/core/value_type.h"
#include "engine/log/log.h"
#include "sandbox/character/tokkel.h"

namespace Tamblin::Sandbox::Sample {

namespace {

std::string ClassName(const Character::States::ITokkelState* state) {
    if (!state) return "None";
    // The dynamic type is named, and its namespaces are cut off after the last colons: A::B::Walk
    // becomes Walk.
    std::string name = engine::DemangledTypeName(typeid(*state));
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace

void SandboxReporter::LateUpdate() {
    // Entries pair with figures by index; new ones start without a state, so their first state is
    // stored silently.
    seen_.resize(figures.size());
    for (std::size_t i = 0; i < figures.size(); ++i) {
        auto* figure = figures[i].get();
        if (!figure) continue;
        const auto* now = figure->CurrentState();
        // Only the addresses are compared. The old state may be gone by now, which is why its name
        // was stored with it and is not asked for again.
        if (now == seen_[i].state) continue;
        std::string name = ClassName(now);
        // The first state a figure takes is its start, not a change.
        if (seen_[i].state)
            engine::Debug::Log("[SandboxReporter] " + figure->name() + ": " + seen_[i].name +
                               " -> " + name);
        seen_[i] = {now, std::move(name)};
    }
}

void SandboxReporter::HandlePlayroomCurrent() {
    if (wanderer) wanderer->Wander(wanderSeconds);
}

ENGINE_REGISTER(SandboxReporter, engine::GameBehaviour, "Tamblin.Sandbox.Sample.SandboxReporter",
                t.Field("figures", &SandboxReporter::figures);
                t.Field("wanderer", &SandboxReporter::wanderer);
                t.Field("wanderSeconds", &SandboxReporter::wanderSeconds);
                t.Method("HandlePlayroomCurrent", &SandboxReporter::HandlePlayroomCurrent))

}  // namespace Tamblin::Sandbox::Sample
