/*
 * Converts a state's behaviour list between JSON and object references. Read takes each element
 * either as a reference or as an inline class with fields, which it builds on the spot. Write
 * tries a reference first and falls back to the inline form. The base hooks are empty, so a
 * subclass overrides only those it needs.
 */
#include "engine/animation/state_machine_behaviour.h"

#include "engine/content/object_builder.h"

namespace engine {

void StateMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}

void FieldCodec<StateMachineBehaviours>::Read(const nlohmann::json& j, StateMachineBehaviours& v,
                                              ReadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected an array of behaviours, got " + detail::Describe(j));
    const TypeInfo& base = StateMachineBehaviour::StaticType();
    // Sized up front with null entries, so each behaviour keeps its index in the JSON; v is
    // replaced only once the whole list has been read.
    StateMachineBehaviours out(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        ReadContext::FieldScope scope(ctx, i);
        const auto& e = j[i];
        if (!e.is_object() || !e.contains("type")) {
            // A reference: {"asset": ..} (or null).
            ctx.ReadReference(e, base, [&out, i](Object* o) {
                auto* b = dynamic_cast<StateMachineBehaviour*>(o);
                // Null is accepted and leaves a null entry; an object of another class is refused.
                if (o && !b) return false;
                out[i] = b;
                return true;
            });
            continue;
        }
        for (auto& [key, value] : e.items())
            if (key != "type" && key != "fields") ctx.Fail("unknown member '" + key + "'");
        if (!e["type"].is_string())
            ctx.Fail("\"type\" takes a class name, got " + detail::Describe(e["type"]));
        const std::string name = e["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Instance().Find(name);
        // The lines after each check rely on Fail not returning: type is dereferenced next, and
        // the static_cast below is valid only for a subclass of base.
        if (!type) ctx.Fail("unknown class '" + name + "'");
        if (!type->IsSubclassOf(base) || !type->create)
            ctx.Fail("'" + name + "' is not a state behaviour class that can be created");
        // "fields" may be left out: {"type": "Full.Name"} alone builds from an empty object.
        nlohmann::json fields = e.value("fields", nlohmann::json::object());
        out[i] = static_cast<StateMachineBehaviour*>(
            ObjectBuilder::BuildAsset(*type, fields, ctx.file(), name, [](ConfigAsset*) {}));
    }
    v = std::move(out);
}

nlohmann::json FieldCodec<StateMachineBehaviours>::Write(const StateMachineBehaviours& v,
                                                         WriteContext& ctx) {
    auto out = nlohmann::json::array();
    for (auto& r : v) {
        StateMachineBehaviour* b = r.get();
        nlohmann::json ref = ctx.WriteReference(b);
        // Testing b keeps a null entry written as null; only a live object without a reference
        // goes inline.
        if (b && ref.is_null()) {
            // Made inline: written back inline.
            const TypeInfo& type = b->GetType();
            ref = {{"type", type.fullName},
                   {"fields",
                    WriteFields(
                        type, [b](const TypeInfo& d) -> const void* { return d.fromObject(b); },
                        ctx)}};
        }
        out.push_back(std::move(ref));
    }
    return out;
}

}  // namespace engine

ENGINE_REGISTER(engine::StateMachineBehaviour, engine::ConfigAsset, "Engine.StateMachineBehaviour")
