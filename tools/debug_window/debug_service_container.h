#pragma once
// Holds the one debug service of the run (of the current world); every part of the debug window
// reaches it here.
#include <memory>

#include "engine/loop/world.h"
#include "tools/debug_window/i_debug_service.h"

namespace Quillmoth::DebugWindow {

class DebugServiceContainer {
public:
    static IDebugService* Instance() { return instance().get(); }
    static void SetInstance(std::shared_ptr<IDebugService> service) {
        instance() = std::move(service);
    }
    static bool IsInitialized() { return instance() != nullptr; }
    // Stores `service`, replacing any earlier one.
    static void Create(std::shared_ptr<IDebugService> service) { instance() = std::move(service); }

private:
    struct Slot {
        explicit Slot(engine::World&) {}
        std::shared_ptr<IDebugService> current;
    };
    static std::shared_ptr<IDebugService>& instance() {
        return engine::World::Current().GetSystem<Slot>().current;
    }
};

}  // namespace Quillmoth::DebugWindow
