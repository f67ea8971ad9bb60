#pragma once
// A callback list filled in the editor (a button's onClick, a designer's reaction list): each entry
// names a target object and a method that its type registered for calls by name (t.Method). Calls
// run in list order; an entry whose target is gone or whose type lists no such method is passed
// over.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_info.h"

namespace engine {

struct PersistentCall {
    ENGINE_STRUCT(PersistentCall)
public:
    Ref<Object> target;
    std::string method;
};

class PersistentCallList {
    ENGINE_STRUCT(PersistentCallList)
public:
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void Invoke() const;
    std::size_t GetPersistentEventCount() const { return m_Calls.size(); }

    std::vector<PersistentCall> m_Calls;

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
