/*
 * Separates what a member is from what it acts on, so one descriptor can serve many targets.
 * Fields and properties are both reached through IFieldDescriptor and methods through
 * IMethodDescriptor, and callers tell the two apart by dynamic casts. A MemberTarget becomes the
 * declaring type's pointer only at the moment of access. Descriptors hold bare pointers into the
 * type table, so its entries must outlive them; they offer no way to change them after
 * construction and are shared through pointers to const.
 */
#pragma once
// The debug window's member model over the type table: descriptors of single members, instances
// pairing a descriptor with the object it acts on, and the scans that find them. Misuse writes one
// error line to the log and changes nothing; what a member itself throws reaches the caller.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_info.h"
#include "tools/debug_window/debug_attributes.h"

namespace Quillmoth::DebugWindow::Models {

using DebugModifiers = std::vector<std::shared_ptr<const Attributes::IDebugModifier>>;
using DebugInfoPtr = std::shared_ptr<const Attributes::IDebugInfo>;

// What a member acts on: an engine object, a plain object of the scanned type, or nothing (static).
struct MemberTarget {
    // The factory functions below set at most one of the two pointers. Neither owns its object, so
    // whoever made the target must keep the object alive while it is in use.
    engine::Object* object = nullptr;
    void* plain = nullptr;

    static MemberTarget None() { return {}; }
    static MemberTarget Of(engine::Object* o) { return {o, nullptr}; }
    // The choice is made at compile time: a T derived from engine::Object is stored as an object,
    // so that For converts it through fromObject, and any other T is stored as a plain pointer.
    template <class T>
    static MemberTarget Plain(T* p) {
        if constexpr (std::is_base_of_v<engine::Object, T>)
            return {p, nullptr};
        else
            return {nullptr, p};
    }
    // A null pointer given to Of or Plain makes the same target as None(), so access to a
    // non-static member is then refused with an error line.
    bool IsNone() const { return !object && !plain; }
    // Compares the two addresses: targets are equal when they name the same object, not when two
    // objects have equal contents.
    bool operator==(const MemberTarget&) const = default;
    // The object as the declaring type sees it.
    void* For(const engine::TypeInfo& declaring) const {
        // Only engine objects are converted. A plain pointer is passed on unchanged, so it must
        // already be what the declaring type's accessors expect.
        return object ? declaring.fromObject(object) : plain;
    }
};

// The values are single bits, so they can be combined and tested with a mask; a further kind would
// need 4.
enum class MemberBindingFlags { Instance = 1, Static = 2 };
constexpr MemberBindingFlags InstanceBindingFlags = MemberBindingFlags::Instance;
constexpr MemberBindingFlags StaticBindingFlags = MemberBindingFlags::Static;
// Both bits, 1 | 2 = 3. A scoped enum has no | operator of its own, hence the cast.
constexpr MemberBindingFlags AllBindingFlags = static_cast<MemberBindingFlags>(3);
inline bool Selects(MemberBindingFlags flags, bool isStatic) {
    // The masked int converts to bool. All (3) & Static (2) = 2 selects a static member, while
    // Instance (1) & Static (2) = 0 leaves it out.
    return static_cast<int>(flags) &
           static_cast<int>(isStatic ? MemberBindingFlags::Static : MemberBindingFlags::Instance);
}

class IHasDebugModifiers {
public:
    virtual ~IHasDebugModifiers() = default;
    virtual const DebugModifiers& Modifiers() const = 0;

    template <class T>
    bool HasModifier() const {
        // Matches by dynamic cast, so T can be an interface that a modifier implements as well as
        // its exact class.
        for (const auto& m : Modifiers())
            if (dynamic_cast<const T*>(m.get())) return true;
        return false;
    }
    // The first modifier that is a T, or null.
    template <class T>
    const T* TryGetModifier() const {
        // The returned pointer is borrowed from the modifier list and must not be used once the
        // owner of that list is gone.
        for (const auto& m : Modifiers())
            if (auto* t = dynamic_cast<const T*>(m.get())) return t;
        return nullptr;
    }
};

class IMemberDescriptor : public IHasDebugModifiers {
public:
    virtual const std::string& Name() const = 0;
    virtual const DebugInfoPtr& DebugInfo() const = 0;
    virtual bool IsStatic() const = 0;
    virtual const engine::TypeInfo& DeclaringType() const = 0;
};

// The virtual base matters: a concrete class joins this interface with MemberDescriptor, and both
// must share one IMemberDescriptor. That way Name, Modifiers and the rest, implemented in
// MemberDescriptor, also answer calls made through this interface.
class IFieldDescriptor : public virtual IMemberDescriptor {
public:
    virtual const engine::ValueType& ValueType() const = 0;
    virtual bool IsReadOnly() const = 0;
    // The implementations below also return an empty any when they refuse the access, so an empty
    // result alone does not prove that the member holds null.
    virtual std::any GetValue(const MemberTarget& target) const = 0;
    virtual void SetValue(const std::any& value, const MemberTarget& target) const = 0;
};

class IMethodDescriptor : public virtual IMemberDescriptor {
public:
    // Logs a result other than none; the result is not handed back.
    virtual void Invoke(const std::vector<std::any>& args, const MemberTarget& target) const = 0;
    virtual const std::vector<engine::ParameterInfo>& GetParameters() const = 0;
};

// What an input control sees of a value: its type, modifiers and current content. There is no
// setter; the rows subscribe to the control's OnUserSet and decide where an edit goes.
class IValueModel : public IHasDebugModifiers {
public:
    virtual bool IsReadOnly() const = 0;
    virtual const engine::ValueType& ValueType() const = 0;
    virtual std::any GetValue() const = 0;
};

// The part common to the three concrete descriptors. It takes name and staticness from the table
// entry once, at construction.
class MemberDescriptor : public virtual IMemberDescriptor {
public:
    const std::string& Name() const override { return name_; }
    const DebugInfoPtr& DebugInfo() const override { return debugInfo_; }
    bool IsStatic() const override { return isStatic_; }
    const DebugModifiers& Modifiers() const override { return modifiers_; }
    const engine::TypeInfo& DeclaringType() const override { return *declaring_; }

protected:
    MemberDescriptor(DebugInfoPtr debugInfo, DebugModifiers modifiers,
                     const engine::TypeInfo& declaring, std::string name, bool isStatic)
        : debugInfo_(std::move(debugInfo)),
          modifiers_(std::move(modifiers)),
          declaring_(&declaring),
          name_(std::move(name)),
          isStatic_(isStatic) {}

private:
    DebugInfoPtr debugInfo_;
    DebugModifiers modifiers_;
    // Not owned. For an inherited member this is the base that declares it, not the type that was
    // scanned.
    const engine::TypeInfo* declaring_;
    std::string name_;
    bool isStatic_;
};

// Reads and writes through the table entry's accessors. It relies on Describe having left out
// entries without a getter or a value type, since neither is tested again here.
class FieldDescriptor : public MemberDescriptor, public IFieldDescriptor {
public:
    FieldDescriptor(DebugInfoPtr debugInfo, DebugModifiers modifiers,
                    const engine::TypeInfo& declaring, const engine::FieldInfo& field)
        : MemberDescriptor(std::move(debugInfo), std::move(modifiers), declaring, field.name,
                           field.isStatic),
          field_(&field) {}
    const engine::ValueType& ValueType() const override { return *field_->valueType; }
    // Also for fields only set at construction.
    bool IsReadOnly() const override { return false; }
    std::any GetValue(const MemberTarget& target) const override;
    void SetValue(const std::any& value, const MemberTarget& target) const override;

private:
    const engine::FieldInfo* field_;
};

// Presents a property as a field to callers, with the difference that either accessor may be
// missing.
class PropertyDescriptor : public MemberDescriptor, public IFieldDescriptor {
public:
    PropertyDescriptor(DebugInfoPtr debugInfo, DebugModifiers modifiers,
                       const engine::TypeInfo& declaring, const engine::PropertyInfo& property)
        : MemberDescriptor(std::move(debugInfo), std::move(modifiers), declaring, property.name,
                           property.isStatic),
          property_(&property) {}
    const engine::ValueType& ValueType() const override { return *property_->valueType; }
    bool IsReadOnly() const override { return !property_->set; }
    // Not part of IFieldDescriptor. A caller holding only the interface learns of a missing getter
    // from the empty result and the error line of GetValue.
    bool CanRead() const { return static_cast<bool>(property_->get); }
    std::any GetValue(const MemberTarget& target) const override;
    void SetValue(const std::any& value, const MemberTarget& target) const override;

private:
    const engine::PropertyInfo* property_;
};

class MethodDescriptor : public MemberDescriptor, public IMethodDescriptor {
public:
    MethodDescriptor(DebugInfoPtr debugInfo, DebugModifiers modifiers,
                     const engine::TypeInfo& declaring, const engine::MethodInfo& method)
        : MemberDescriptor(std::move(debugInfo), std::move(modifiers), declaring, method.name,
                           method.isStatic),
          method_(&method) {}
    void Invoke(const std::vector<std::any>& args, const MemberTarget& target) const override;
    // Refers to the table's own list, not a copy; the argument models of a method row keep
    // pointers to its elements.
    const std::vector<engine::ParameterInfo>& GetParameters() const override {
        return method_->parameters;
    }
    const engine::ValueType& ReturnType() const { return *method_->returnType; }

private:
    const engine::MethodInfo* method_;
};

using DescriptorPtr = std::shared_ptr<const IMemberDescriptor>;

class IMemberInstance {
public:
    virtual ~IMemberInstance() = default;
    virtual const DescriptorPtr& MemberDescriptor() const = 0;
    virtual const MemberTarget& Instance() const = 0;
};

// Shares ownership of the descriptor but holds the target as raw pointers, so an instance does not
// keep the object it acts on alive.
class MemberInstance : public IMemberInstance {
public:
    MemberInstance(DescriptorPtr descriptor, MemberTarget target)
        : descriptor_(std::move(descriptor)), target_(target) {}
    const DescriptorPtr& MemberDescriptor() const override { return descriptor_; }
    const MemberTarget& Instance() const override { return target_; }

private:
    DescriptorPtr descriptor_;
    MemberTarget target_;
};

class FieldInstance : public MemberInstance {
public:
    using MemberInstance::MemberInstance;
    // A reference cast throws std::bad_cast when the descriptor is of another kind.
    // MemberInstanceUtilities::Create picks the class by kind and so keeps the two matched; code
    // that constructs an instance directly must do the same. IMemberDescriptor is a virtual base,
    // so a static_cast down from it would not compile.
    const IFieldDescriptor& FieldDescriptor() const {
        return dynamic_cast<const IFieldDescriptor&>(*MemberDescriptor());
    }
};

class MethodInstance : public MemberInstance {
public:
    using MemberInstance::MemberInstance;
    // Throws on a mismatched descriptor just as FieldInstance::FieldDescriptor does.
    const IMethodDescriptor& MethodDescriptor() const {
        return dynamic_cast<const IMethodDescriptor&>(*MemberDescriptor());
    }
};

using InstancePtr = std::shared_ptr<const IMemberInstance>;

struct MemberDescriptorUtilities {
    // The first custom name, else the member name made readable.
    static std::string GetUserFacingName(const IMemberDescriptor& descriptor);
    // Logs why not: "Cannot convert from ..." or "Cannot set value type ... to null.".
    static bool CanSetWith(const engine::ValueType& target, const std::any& value);
    // Members carrying a debug info (the last one given wins), own members first, then the
    // bases'; fields, static fields, properties, methods.
    static std::vector<DescriptorPtr> GetDebugMemberDescriptors(const engine::TypeInfo& type,
                                                                MemberBindingFlags flags);
    // Every member, each tagged with `debugInfo`.
    static std::vector<DescriptorPtr> GetDynamicDebugMembers(const engine::TypeInfo& type,
                                                             MemberBindingFlags flags,
                                                             const DebugInfoPtr& debugInfo);
};

struct MemberInstanceUtilities {
    // A method or a field instance for the descriptor's kind.
    static InstancePtr Create(const DescriptorPtr& descriptor, const MemberTarget& target);
    // The descriptor does the checking and logging for these three; they only supply the stored
    // target.
    static std::any GetValue(const FieldInstance& field);
    static void SetValue(const FieldInstance& field, const std::any& value);
    static void Invoke(const MethodInstance& method, const std::vector<std::any>& args);
};

}  // namespace Quillmoth::DebugWindow::Models
