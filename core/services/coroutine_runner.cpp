#include "core/services/coroutine_runner.h"

#include <fmt/format.h>

#include "core/util/g_debug.h"

namespace Core::UpdateService {

void CoroutineRunner::Update() {
    if (OnUpdate.Empty()) return;
    try {
        OnUpdate.Invoke();
    } catch (const std::exception& e) {
        Core::Util::GDebug::GDebug::LogError(fmt::format("Error invoking {0} event. Error: {1}",
                                                         "OnUpdate", engine::DescribeException(e)));
    }
}

ENGINE_REGISTER(CoroutineRunner, engine::GameBehaviour, "Core.UpdateService.CoroutineRunner",
                t.Interface<Interfaces::ICoroutineRunner>())

}  // namespace Core::UpdateService
