/*
 * Turns JSON that names a class into a new object of that class, and an object back into the same
 * form. Classes put a factory into a table keyed by C++ type. Reading looks the name up in the
 * type registry, checks that the class fits the wanted contract, makes the object through its
 * factory and then fills its fields in place.
 */
#include "core/util/serialized_reference.h"

#include <map>

namespace Core::Util {

namespace {
// Filled by the classes' registrations (static initialisers) and only read afterwards.
std::map<std::type_index, std::function<std::shared_ptr<void>()>>& Factories() {
    // Built on first use, so a registration that runs during static initialisation finds the map
    // ready whatever the order of the source files.
    static std::map<std::type_index, std::function<std::shared_ptr<void>()>> factories;
    return factories;
}

// The cast from the class to the contract: the class itself, a registered base, or a declared
// interface.
const engine::InterfaceInfo* FindContract(const engine::TypeInfo& type, std::type_index contract,
                                          bool& isSelfOrBase) {
    for (const engine::TypeInfo* t = &type; t; t = t->base)
        if (t->cppType == contract) {
            // Null is also the result for no match, so this flag alone tells the caller that the
            // class fits and its pointer needs no cast.
            isSelfOrBase = true;
            return nullptr;
        }
    for (auto& i : type.interfaces)
        if (i.type == contract) return &i;
    return nullptr;
}
}  // namespace

void SerializedReference::Record(std::type_index type,
                                 std::function<std::shared_ptr<void>()> create) {
    Factories()[type] = std::move(create);
}

std::shared_ptr<void> SerializedReference::Read(const nlohmann::json& j, std::type_index contract,
                                                const std::string& contractName, void*& asContract,
                                                engine::ReadContext& ctx) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        ctx.Fail("expected null or {\"type\": ..., \"fields\": {...}}, got " +
                 engine::detail::Describe(j));
    for (auto& [key, value] : j.items())
        if (key != "type" && key != "fields") ctx.Fail("unknown member '" + key + "'");
    const auto name = j["type"].get<std::string>();
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(name);
    if (!type) ctx.Fail("unknown type '" + name + "'");
    bool isSelfOrBase = false;
    const engine::InterfaceInfo* cast = FindContract(*type, contract, isSelfOrBase);
    if (!cast && !isSelfOrBase) ctx.Fail(name + " is not a " + contractName);
    auto factory = Factories().find(type->cppType);
    if (factory == Factories().end()) ctx.Fail(name + " cannot be created from content");
    std::shared_ptr<void> made = factory->second();
    if (j.contains("fields")) {
        engine::ReadContext::FieldScope scope(ctx, "fields");
        engine::ReadFields(
            j["fields"], *type, [&](const engine::TypeInfo&) { return made.get(); }, ctx);
    }
    // An interface may lie at another address inside the object, so its cast adjusts the pointer;
    // the returned owner keeps the address the factory gave.
    asContract = cast ? cast->cast(made.get()) : made.get();
    return made;
}

nlohmann::json SerializedReference::Write(const void* self, const engine::TypeInfo* type,
                                          engine::WriteContext& ctx) {
    // JSON null is the form that reads back as an empty reference.
    if (!type) return nullptr;
    return {{"type", type->fullName},
            {"fields", engine::WriteFields(
                           *type, [&](const engine::TypeInfo&) { return self; }, ctx)}};
}

}  // namespace Core::Util
