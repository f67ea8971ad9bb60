#include "engine/core/value_type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/core/type_info.h"

namespace engine {

namespace {

struct Known {
    std::mutex lock;
    std::map<std::type_index, const ValueType*> byType;
};

Known& KnownTypes() {
    static Known known;
    return known;
}

// The engine's plain object handles are known from the start, so a value held in one converts
// to any other handle form.
[[maybe_unused]] const bool kObjectHandlesKnown =
    (ValueTypeOf<Ref<Object>>(), ValueTypeOf<Object*>(), true);

}  // namespace

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    char* made = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && made ? made : type.name();
    std::free(made);
    // The last segment, as the type table names its own types.
    std::size_t depth = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':')
            cut = i + 2;
    }
    return name.substr(cut);
}

void ValueType::Remember(const ValueType& type) {
    Known& known = KnownTypes();
    std::lock_guard guard(known.lock);
    known.byType.emplace(type.type, &type);
}

namespace {
const ValueType* FindKnown(const std::type_info& type) {
    Known& known = KnownTypes();
    std::lock_guard guard(known.lock);
    auto it = known.byType.find(type);
    return it == known.byType.end() ? nullptr : it->second;
}
}  // namespace

const ValueType* ValueType::Of(const std::any& value) {
    if (!value.has_value()) return nullptr;
    if (const ValueType* type = FindKnown(value.type())) return type;
    // A value type becomes known when a type table naming it is built, and tables are built on
    // first use: before a miss counts, every table is built, once (recursive for a table whose
    // building asks again).
    static std::recursive_mutex building;
    static bool everyTableBuilt = false;
    {
        std::lock_guard guard(building);
        if (everyTableBuilt) return FindKnown(value.type());
        everyTableBuilt = true;
        TypeRegistry::Instance().All();
    }
    return FindKnown(value.type());
}

bool ValueType::IsMissing(const std::any& value) {
    if (!value.has_value()) return true;
    const ValueType* held = Of(value);
    return held && held->isNull && held->isNull(value);
}

bool ValueType::Accepts(const std::any& value) const {
    if (!value.has_value()) return false;
    if (value.type() == type) return true;
    if (!IsObjectHandle()) return false;
    const ValueType* held = Of(value);
    if (!held || !held->object) return false;
    Object* object = held->object(value);
    return object && isObjectOf(object);
}

std::any ValueType::Adopt(const std::any& value) const {
    if (value.type() == type || !IsObjectHandle()) return value;
    const ValueType* held = Of(value);
    return fromObject(held && held->object ? held->object(value) : nullptr);
}

}  // namespace engine
