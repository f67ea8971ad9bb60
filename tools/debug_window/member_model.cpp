/*
 * Turns entries of the type table into descriptors and carries out the reads, writes and calls
 * made through them. A scan walks a type and its bases, sorts each member's markers into a debug
 * info and modifiers, and passes both to the Describe overload for that kind of entry. Access
 * through a descriptor runs its checks first and only then calls the table's function, with the
 * target converted to the declaring type. The instance utilities at the end forward to those same
 * checks with the target stored in the instance.
 */
#include "tools/debug_window/member_model.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "tools/debug_window/parse_utilities.h"

namespace Quillmoth::DebugWindow::Models {

namespace {

// Serves the conversion error below. A type without a known engine::ValueType is named by its C++
// type, so the message can still say what was held.
std::string HeldTypeName(const std::any& value) {
    const engine::ValueType* held = engine::ValueType::Of(value);
    return held ? held->Name() : engine::DemangledTypeName(value.type());
}

struct Collected {
    DebugInfoPtr info;
    DebugModifiers modifiers;
};

// Step 2 of a scan: a debug info (the last wins) and the modifiers in order.
Collected Collect(const engine::MarkerList& markers) {
    Collected c;
    // The debug info cast is tried first, so a marker that is both kinds counts as the info alone.
    // Markers info A, modifier M, info B, modifier N give info B and the modifiers M, N.
    for (const auto& m : markers) {
        if (auto info = std::dynamic_pointer_cast<const Attributes::IDebugInfo>(m))
            c.info = info;
        else if (auto mod = std::dynamic_pointer_cast<const Attributes::IDebugModifier>(m))
            c.modifiers.push_back(mod);
    }
    return c;
}

// Every member of the type and its bases that the flags select, as `make` turns them into
// descriptors (null to skip).
template <class Make>
std::vector<DescriptorPtr> Scan(const engine::TypeInfo& type, MemberBindingFlags flags, Make make) {
    std::vector<DescriptorPtr> out;
    // Dropping nulls here lets `make` refuse a member without the four loops below having to test
    // for it.
    auto add = [&](DescriptorPtr d) {
        if (d) out.push_back(std::move(d));
    };
    // Runs from the derived type towards the root. Names are not compared, so one declared in both
    // a type and its base yields two descriptors, the derived one first. Passing *t rather than
    // `type` records the base that really declares the member, which MemberTarget::For needs
    // later.
    for (const engine::TypeInfo* t = &type; t; t = t->base) {
        // Fields come in two lists split by staticness, so one test covers a whole list;
        // properties and methods carry their own flag and are tested one at a time.
        if (Selects(flags, false))
            for (const auto& f : t->fields) add(make(*t, f, f.markers));
        if (Selects(flags, true))
            for (const auto& f : t->staticFields) add(make(*t, f, f.markers));
        for (const auto& p : t->properties)
            if (Selects(flags, p.isStatic)) add(make(*t, p, p.markers));
        for (const auto& m : t->methods)
            if (Selects(flags, m.isStatic)) add(make(*t, m, m.markers));
    }
    return out;
}

// The descriptor keeps the addresses of `t` and `f`. Both must therefore arrive by reference from
// the type table; a copy made on the way would leave the descriptor dangling.
DescriptorPtr Describe(const engine::TypeInfo& t, const engine::FieldInfo& f, DebugInfoPtr info,
                       DebugModifiers mods) {
    // Entries without typed access (content-only ones) cannot be shown.
    if (!f.get || !f.valueType) return nullptr;
    return std::make_shared<FieldDescriptor>(std::move(info), std::move(mods), t, f);
}
// Nothing is filtered here: a property may lack a getter or a setter, and GetValue and SetValue
// test for that at each access.
DescriptorPtr Describe(const engine::TypeInfo& t, const engine::PropertyInfo& p, DebugInfoPtr info,
                       DebugModifiers mods) {
    return std::make_shared<PropertyDescriptor>(std::move(info), std::move(mods), t, p);
}
DescriptorPtr Describe(const engine::TypeInfo& t, const engine::MethodInfo& m, DebugInfoPtr info,
                       DebugModifiers mods) {
    // Invoke uses `call` without testing it, so an entry without one must not become a descriptor.
    if (!m.call) return nullptr;
    return std::make_shared<MethodDescriptor>(std::move(info), std::move(mods), t, m);
}

}  // namespace

std::any FieldDescriptor::GetValue(const MemberTarget& target) const {
    // A static field may be read with MemberTarget::None(); For then yields null and the accessor
    // gets that.
    if (!IsStatic() && target.IsNone()) {
        engine::Debug::LogError("Attempted to get non-static field " + Name() +
                                " without an object instance");
        return {};
    }
    return field_->get(target.For(DeclaringType()));
}

void FieldDescriptor::SetValue(const std::any& value, const MemberTarget& target) const {
    if (!IsStatic() && target.IsNone()) {
        engine::Debug::LogError("Attempted to set non-static field " + Name() +
                                " without an object instance");
        return;
    }
    // CanSetWith has already logged the reason when it refuses, so leaving silently is enough.
    if (!MemberDescriptorUtilities::CanSetWith(ValueType(), value)) return;
    field_->set(target.For(DeclaringType()), value);
}

std::any PropertyDescriptor::GetValue(const MemberTarget& target) const {
    // Tested before the target, so a property without a getter reports that even when the target
    // is missing too.
    if (!CanRead()) {
        engine::Debug::LogError("Attempted to get non-readable property " + Name());
        return {};
    }
    if (!IsStatic() && target.IsNone()) {
        engine::Debug::LogError("Attempted to get non-static property " + Name() +
                                " without an object instance");
        return {};
    }
    return property_->get(target.For(DeclaringType()));
}

void PropertyDescriptor::SetValue(const std::any& value, const MemberTarget& target) const {
    if (IsReadOnly()) {
        engine::Debug::LogError("Attempted to set read only property " + Name());
        return;
    }
    if (!IsStatic() && target.IsNone()) {
        engine::Debug::LogError("Attempted to set non-static property " + Name() +
                                " without an object instance");
        return;
    }
    if (!MemberDescriptorUtilities::CanSetWith(ValueType(), value)) return;
    property_->set(target.For(DeclaringType()), value);
}

// The arguments go on as given, with no check of count or type here;
// DebugWindowMethod::HandleButtonClick supplies one per declared parameter.
void MethodDescriptor::Invoke(const std::vector<std::any>& args, const MemberTarget& target) const {
    if (!IsStatic() && target.IsNone()) {
        engine::Debug::LogError("Attempted to Invoke non-static method " + Name() +
                                " without an object instance");
        return;
    }
    std::any result = method_->call(target.For(DeclaringType()), args);
    // Decided by the declared return type, not by whether the result is empty, so a null result is
    // logged too. A type Door whose method Count returns a value displayed as 3 logs "Door.Count()
    // [3]"; the arguments are not shown.
    if (method_->returnType->type != typeid(void))
        engine::Debug::Log(fmt::format("{0}.{1}() [{2}]", DeclaringType().name, Name(),
                                       ParseUtilities::ToDisplayText(result)));
}

std::string MemberDescriptorUtilities::GetUserFacingName(const IMemberDescriptor& descriptor) {
    if (auto* custom = descriptor.TryGetModifier<Attributes::ICustomName>()) return custom->Name();
    return ParseUtilities::PretifyCamelCase(descriptor.Name());
}

bool MemberDescriptorUtilities::CanSetWith(const engine::ValueType& target, const std::any& value) {
    // An empty any stands for null, so it is settled by nullability alone and Accepts is asked
    // only about values that hold something.
    if (!value.has_value()) {
        if (target.nullable) return true;
        engine::Debug::LogError("Cannot set value type " + target.Name() + " to null.");
        return false;
    }
    if (target.Accepts(value)) return true;
    engine::Debug::LogError("Cannot convert from " + HeldTypeName(value) + " to " + target.Name());
    return false;
}

std::vector<DescriptorPtr> MemberDescriptorUtilities::GetDebugMemberDescriptors(
    const engine::TypeInfo& type, MemberBindingFlags flags) {
    return Scan(type, flags,
                [](const engine::TypeInfo& t, const auto& member,
                   const engine::MarkerList& markers) -> DescriptorPtr {
                    Collected c = Collect(markers);
                    // Without a debug info the member was not marked for the window, and no
                    // descriptor is built for it.
                    if (!c.info) return nullptr;
                    return Describe(t, member, std::move(c.info), std::move(c.modifiers));
                });
}

std::vector<DescriptorPtr> MemberDescriptorUtilities::GetDynamicDebugMembers(
    const engine::TypeInfo& type, MemberBindingFlags flags, const DebugInfoPtr& debugInfo) {
    return Scan(type, flags,
                [&debugInfo](const engine::TypeInfo& t, const auto& member,
                             const engine::MarkerList& markers) -> DescriptorPtr {
                    // A debug info on the member itself is ignored in favour of the shared one,
                    // but its own modifiers still apply.
                    return Describe(t, member, debugInfo, Collect(markers).modifiers);
                });
}

InstancePtr MemberInstanceUtilities::Create(const DescriptorPtr& descriptor,
                                            const MemberTarget& target) {
    // The cast of a null pointer is null, so a null descriptor falls through both tests and gives
    // null, as does one of neither kind.
    if (dynamic_cast<const IMethodDescriptor*>(descriptor.get()))
        return std::make_shared<MethodInstance>(descriptor, target);
    if (dynamic_cast<const IFieldDescriptor*>(descriptor.get()))
        return std::make_shared<FieldInstance>(descriptor, target);
    return nullptr;
}

std::any MemberInstanceUtilities::GetValue(const FieldInstance& field) {
    return field.FieldDescriptor().GetValue(field.Instance());
}

void MemberInstanceUtilities::SetValue(const FieldInstance& field, const std::any& value) {
    field.FieldDescriptor().SetValue(value, field.Instance());
}

void MemberInstanceUtilities::Invoke(const MethodInstance& method,
                                     const std::vector<std::any>& args) {
    method.MethodDescriptor().Invoke(args, method.Instance());
}

}  // namespace Quillmoth::DebugWindow::Models
