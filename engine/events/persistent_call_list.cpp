#include "engine/events/persistent_call_list.h"

#include <any>

#include "engine/content/field_codec.h"

namespace engine {

void PersistentCallList::Invoke() const {
    auto calls = m_Calls;
    for (const auto& call : calls) {
        auto* target = call.target.get();
        if (!target) continue;
        if (const auto* method = target->GetType().FindMethod(call.method);
            method && method->arity == 0)
            method->invoke(*target, std::any{});
    }
    auto listeners = listeners_;
    for (const auto& listener : listeners) listener();
}

ENGINE_REGISTER(PersistentCall, void, "Engine.Events.PersistentCall",
                t.Field("target", &PersistentCall::target);
                t.Field("method", &PersistentCall::method))
ENGINE_REGISTER(PersistentCallList, void, "Engine.Events.PersistentCallList",
                t.Field("m_Calls", &PersistentCallList::m_Calls))

}  // namespace engine
