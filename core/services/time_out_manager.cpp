#include "core/services/time_out_manager.h"

#include <algorithm>

#include "core/extensions/tamblin_enumerable_extensions.h"
#include "engine/rx/rx.h"

namespace Tamblin {

void TimeOutManager::ResetTimer() {
    Stop();
    timer = engine::rx::Observable::Interval(timeOutPeriod)->Subscribe([this](std::int64_t tick) {
        HandleTimeOut(tick);
    });
}

void TimeOutManager::Stop() {
    if (!timer) return;
    auto t = std::move(timer);
    timer = nullptr;
    t->Dispose();
}

void TimeOutManager::Register(ITimeOutHandler* handler) {
    if (std::find(timeOutHandlers.begin(), timeOutHandlers.end(), handler) == timeOutHandlers.end())
        timeOutHandlers.push_back(handler);
}

void TimeOutManager::Unregister(ITimeOutHandler* handler) {
    std::erase(timeOutHandlers, handler);
}

void TimeOutManager::Clear() {
    Stop();
    timeOutHandlers.clear();
}

void TimeOutManager::HandleTimeOut(std::int64_t /*counter*/) {
    auto* handler = IEnumerableExtensions::RandomElement(timeOutHandlers,
                                                         static_cast<ITimeOutHandler*>(nullptr));
    if (handler) handler->HandleTimeOut();
}

}  // namespace Tamblin
