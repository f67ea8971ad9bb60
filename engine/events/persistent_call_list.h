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
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_info.h"

namespace engine {

enum class PersistentListenerMode {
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

}  // namespace engine
