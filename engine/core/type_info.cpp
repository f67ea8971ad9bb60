/*
 * Answers questions about a type by following base pointers upward from its table, and maps names
 * and C++ types to the functions that build tables. Registrars fill both maps during static
 * initialisation. Lookups then run the stored function, which returns the same static table each
 * time.
 */
#include "engine/core/type_info.h"

#include <stdexcept>

namespace engine {

bool TypeInfo::IsSubclassOf(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
    // The nearest declaration wins, so a derived method hides a base's of the same name.
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& m : t->methods)
            if (m.name == n) return &m;
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

void TypeInfo::ForEachField(
    const std::function<void(const TypeInfo&, const FieldInfo&)>& fn) const {
    // Gathered upward, then read backwards: for C over B over A, fields come A, B, C.
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (auto& f : (*it)->fields) fn(**it, f);
}

TypeRegistry& TypeRegistry::Instance() {
    // Constructed on first call, so registrars in any source file may run first.
    static TypeRegistry r;
    return r;
}

void TypeRegistry::Add(std::string_view fullName, std::type_index type, Build build) {
    auto [it, inserted] = byName_.emplace(std::string(fullName), build);
    // Repeating a name with the same build function is accepted.
    if (!inserted && it->second != build)
        throw std::logic_error("Two types registered under " + std::string(fullName));
    byType_.insert_or_assign(type, Entry{it->first, build});
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) const {
    auto it = byName_.find(fullName);
    return it == byName_.end() ? nullptr : &it->second();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : &it->second.build();
}

const std::string* TypeRegistry::NameOf(std::type_index type) const {
    auto it = byType_.find(type);
    // Calling build here could re-enter a static initialiser still running.
    return it == byType_.end() ? nullptr : &it->second.fullName;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    // Builds each table not yet built, in name order.
    for (auto& [n, build] : byName_) out.push_back(&build());
    return out;
}

}  // namespace engine
