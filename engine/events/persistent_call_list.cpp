#include "engine/events/persistent_call_list.h"

#include <any>

#include "engine/content/field_codec.h"

namespace engine {

template <>
struct EnumNames<PersistentListenerMode> {
    static const std::vector<std::pair<PersistentListenerMode, const char*>>& Get() {
        static const std::vector<std::pair<PersistentListenerMode, const char*>> names = {
            {PersistentListenerMode::EventDefined, "EventDefined"},
            {PersistentListenerMode::Void, "Void"},
            {PersistentListenerMode::Object, "Object"},
            {PersistentListenerMode::Int, "Int"},
            {PersistentListenerMode::Float, "Float"},
            {PersistentListenerMode::String, "String"},
            {PersistentListenerMode::Bool, "Bool"}};
        return names;
    }
};

namespace {

std::any ArgumentOf(const PersistentCall& call) {
    switch (call.mode) {
        case PersistentListenerMode::EventDefined:
        case PersistentListenerMode::Void:
            break;
        case PersistentListenerMode::Object:
            return std::any(call.objectArgument.get());
        case PersistentListenerMode::Int:
            return std::any(call.intArgument);
        case PersistentListenerMode::Float:
            return std::any(call.floatArgument);
        case PersistentListenerMode::String:
            return std::any(call.stringArgument);
        case PersistentListenerMode::Bool:
            return std::any(call.boolArgument);
    }
    return {};
}

}  // namespace

namespace detail {

void InvokePersistentCalls(const std::vector<PersistentCall>& list, const std::any* eventArgument) {
    // Copies: a call may change the list it came from.
    auto calls = list;
    for (const auto& call : calls) {
        auto* target = call.target.get();
        if (!target) continue;
        bool fromEvent = call.mode == PersistentListenerMode::EventDefined;
        if (fromEvent && !eventArgument) continue;
        const auto* method = target->GetType().FindMethod(call.method);
        if (!method || method->arity != (call.mode == PersistentListenerMode::Void ? 0 : 1))
            continue;
        method->invoke(*target, fromEvent ? *eventArgument : ArgumentOf(call));
    }
}

}  // namespace detail

void PersistentCallList::Invoke() const {
    detail::InvokePersistentCalls(m_Calls, nullptr);
    auto listeners = listeners_;
    for (const auto& listener : listeners) listener();
}

}  // namespace engine

ENGINE_REGISTER(engine::PersistentCall, void, "Engine.Events.PersistentCall",
                t.Field("target", &engine::PersistentCall::target);
                t.Field("method", &engine::PersistentCall::method);
                t.Field("mode", &engine::PersistentCall::mode);
                t.Field("objectArgument", &engine::PersistentCall::objectArgument);
                t.Field("intArgument", &engine::PersistentCall::intArgument);
                t.Field("floatArgument", &engine::PersistentCall::floatArgument);
                t.Field("stringArgument", &engine::PersistentCall::stringArgument);
                t.Field("boolArgument", &engine::PersistentCall::boolArgument))
ENGINE_REGISTER(engine::PersistentCallList, void, "Engine.Events.PersistentCallList",
                t.Field("m_Calls", &engine::PersistentCallList::m_Calls))
ENGINE_REGISTER_CALL_LIST_OF(bool, "Engine.Events.PersistentCallListOfBool")
ENGINE_REGISTER_CALL_LIST_OF(int, "Engine.Events.PersistentCallListOfInt")
ENGINE_REGISTER_CALL_LIST_OF(float, "Engine.Events.PersistentCallListOfFloat")
ENGINE_REGISTER_CALL_LIST_OF(std::string, "Engine.Events.PersistentCallListOfString")
ENGINE_REGISTER_CALL_LIST_OF(engine::Vector2, "Engine.Events.PersistentCallListOfVector2")
ENGINE_REGISTER_CALL_LIST_OF(engine::PointerEventData*,
                             "Engine.Events.PersistentCallListOfPointerEventData")
ENGINE_REGISTER_CALL_LIST_OF(engine::BaseEventData*,
                             "Engine.Events.PersistentCallListOfBaseEventData")
