#pragma once
// A callback list filled in content (a button's onClick, a signal's reaction): each entry
// names a target object, a method its type registered for calls by name (t.Method) and,
// optionally, one fixed argument. Entries run in list order, then the listeners added by code
// in add order. An entry whose target is gone, or whose type lists no method of that name
// taking what the entry passes (nothing for `Void`, one argument otherwise), is passed over.
// As with any engine event, an exception from a call skips the rest and reaches the caller.
//
// Content: {"m_Calls": [{"target": REF, "method": "Name"},
//                       {"target": REF, "method": "Say", "mode": "String",
//                        "stringArgument": "hi"}]}
// Modes: Void (default), Object (objectArgument), Int, Float, String, Bool (<mode>Argument).
//
// A list whose event carries a value (`PersistentCallListOf<T>`: a toggle's bool, a slider's
// float) has one more mode, EventDefined: the call gets the raised value, so content binds a
// method taking a T. Its code listeners take the value too.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_info.h"
#include "engine/math/vector2.h"

namespace engine {

class BaseEventData;
class PointerEventData;

enum class PersistentListenerMode {
    EventDefined = 0,
    Void = 1,
    Object = 2,
    Int = 3,
    Float = 4,
    String = 5,
    Bool = 6
};

struct PersistentCall {
    ENGINE_STRUCT(PersistentCall)
public:
    Ref<Object> target;
    std::string method;
    PersistentListenerMode mode = PersistentListenerMode::Void;
    Ref<Object> objectArgument;
    int intArgument = 0;
    float floatArgument = 0;
    std::string stringArgument;
    bool boolArgument = false;
};

namespace detail {
// Runs the calls in order; an EventDefined call gets `eventArgument` (a plain list has none, and
// passes such a call over).
void InvokePersistentCalls(const std::vector<PersistentCall>& calls, const std::any* eventArgument);
}  // namespace detail

class PersistentCallList {
    ENGINE_STRUCT(PersistentCallList)
public:
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    // The listeners added by code; the content's calls stay.
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke() const;
    std::size_t GetPersistentEventCount() const { return m_Calls.size(); }

    std::vector<PersistentCall> m_Calls;

private:
    std::vector<std::function<void()>> listeners_;
};

// The callback list of an event with one value. Registered for the value types the engine's
// controls raise (bool, int, float, string, Vector2, PointerEventData*,
// BaseEventData*); another T needs its own
// registration (ENGINE_REGISTER_CALL_LIST_OF in a source file).
template <class T>
class PersistentCallListOf {
    ENGINE_STRUCT(PersistentCallListOf)
public:
    using Listener = std::function<void(T)>;
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(T value) const {
        const std::any argument(value);
        detail::InvokePersistentCalls(m_Calls, &argument);
        auto listeners = listeners_;
        for (const auto& listener : listeners) listener(value);
    }
    std::size_t GetPersistentEventCount() const { return m_Calls.size(); }

    std::vector<PersistentCall> m_Calls;

private:
    std::vector<Listener> listeners_;
};

template <>
const TypeInfo& PersistentCallListOf<bool>::StaticType();
template <>
const TypeInfo& PersistentCallListOf<int>::StaticType();
template <>
const TypeInfo& PersistentCallListOf<float>::StaticType();
template <>
const TypeInfo& PersistentCallListOf<std::string>::StaticType();
template <>
const TypeInfo& PersistentCallListOf<Vector2>::StaticType();
template <>
const TypeInfo& PersistentCallListOf<PointerEventData*>::StaticType();
template <>
const TypeInfo& PersistentCallListOf<BaseEventData*>::StaticType();

}  // namespace engine

// Registers PersistentCallListOf<T> under a full name (in one source file).
#define ENGINE_REGISTER_CALL_LIST_OF(T, FullName)                      \
    template <>                                                        \
    ENGINE_REGISTER(::engine::PersistentCallListOf<T>, void, FullName, \
                    t.Field("m_Calls", &::engine::PersistentCallListOf<T>::m_Calls))
