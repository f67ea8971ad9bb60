/*
 * Keeps, per C++ type, the functions that empty its marked fields, and runs them up an object's
 * chain of registered bases.
 */
#include "core/di/injected_fields.h"

#include <map>
#include <vector>

namespace Core::Di {

namespace {
// Filled by the types' registrations (static initialisers) and only read afterwards.
std::map<std::type_index, std::vector<std::function<void(void*)>>>& Clearers() {
    // Built on first use, so registrations in other source files can record during static
    // initialisation in whatever order they run.
    static std::map<std::type_index, std::vector<std::function<void(void*)>>> clearers;
    return clearers;
}
}  // namespace

void InjectedFields::Record(std::type_index type, std::function<void(void*)> clear) {
    Clearers()[type].push_back(std::move(clear));
}

void InjectedFields::Clear(void* self, const engine::TypeInfo& type) {
    for (const engine::TypeInfo* t = &type; t; t = t->base) {
        auto it = Clearers().find(t->cppType);
        // A type without marked fields must not end the walk: its bases may have some.
        if (it == Clearers().end()) continue;
        for (auto& clear : it->second) clear(self);
    }
}

}  // namespace Core::Di
