#pragma once
// Markers for the inspector and for checks of designer data. Components declare them on the
// members of their type table (`t.Field(...).Mark<NotNullAttribute>()`); at run time they are
// plain data, and the validating ones check one field of an object on request.
#include <any>
#include <functional>
#include <string>

#include "engine/core/type_info.h"

namespace Tamblin {

// A type a marker expects, told by its name and a test of an object.
struct ExpectedType {
    std::string name;
    std::function<bool(const engine::Object*)> fits;
    // An abstract class outside the engine's object tree, as interfaces are written.
    bool isInterface = false;

    template <class T>
    static ExpectedType Of(std::string name) {
        return {std::move(name),
                [](const engine::Object* o) { return dynamic_cast<const T*>(o) != nullptr; },
                std::is_abstract_v<T> && !std::is_base_of_v<engine::Object, T>};
    }
    explicit operator bool() const { return static_cast<bool>(fits); }
};

// One field of one object: the type that declares it, its entry and the object.
struct FieldHandle {
    const engine::TypeInfo* declaring = nullptr;
    const engine::FieldInfo* field = nullptr;
    engine::Object* object = nullptr;

    void* Self() const { return declaring->fromObject(object); }
    std::any Get() const { return field->get(Self()); }
    void Set(const std::any& value) const { field->set(Self(), value); }
};

class QuillmothAttribute : public engine::Marker {};

class ButtonAttribute : public QuillmothAttribute {
public:
    explicit ButtonAttribute(std::string label = {}) : Label(std::move(label)) {}
    std::string Label;
};

class QuillmothValidationAttribute : public QuillmothAttribute {
public:
    // Whether the field is fine; a failure leaves its text in ErrorMessage.
    virtual bool Validate(const FieldHandle& field) const = 0;
    const std::string& ErrorMessage() const { return error_; }

protected:
    mutable std::string error_;
};

class ContainsAtLeastAttribute : public QuillmothValidationAttribute {
public:
    explicit ContainsAtLeastAttribute(int count) : count(count) {}
    bool Validate(const FieldHandle& field) const override;
    int count;
};

class NotEmptyAttribute : public ContainsAtLeastAttribute {
public:
    NotEmptyAttribute() : ContainsAtLeastAttribute(1) {}
};

class NotNullAttribute : public QuillmothValidationAttribute {
public:
    bool Validate(const FieldHandle& field) const override;
};

class IsInterfaceAttribute : public QuillmothValidationAttribute {
public:
    explicit IsInterfaceAttribute(ExpectedType expectedType, bool allowNull = true)
        : expectedType(std::move(expectedType)), AllowNull(allowNull) {}
    // A value of another component type is replaced by the first fitting component beside it.
    bool Validate(const FieldHandle& field) const override;
    ExpectedType expectedType;
    bool AllowNull;
};

class PondoColorAttribute : public engine::Marker {
public:
    explicit PondoColorAttribute(std::string executeMethod = {})
        : ExecuteMethod(std::move(executeMethod)) {}
    std::string ExecuteMethod;
};

class ExecuteOnChangedAttribute : public engine::Marker {
public:
    explicit ExecuteOnChangedAttribute(std::string method = {}, bool isDirty = false)
        : Method(std::move(method)), IsDirty(isDirty) {}
    std::string Method;
    bool IsDirty;
};

class MinMaxRangeAttribute : public engine::Marker {
public:
    // Throws std::out_of_range for "minValue" unless min < max.
    MinMaxRangeAttribute(float minValue, float maxValue);
    float MinValue;
    float MaxValue;
};

class ShowIfAttribute : public engine::Marker {
public:
    explicit ShowIfAttribute(std::string propertyName, std::any value = true)
        : PropertyName(std::move(propertyName)), Value(std::move(value)) {}
    std::string PropertyName;
    std::any Value;
};

}  // namespace Tamblin

namespace Quillmoth::EditorTools {

class TypeRestrictedAttribute : public engine::Marker {
public:
    // Throws std::invalid_argument for "restrictedType" without a type.
    explicit TypeRestrictedAttribute(Tamblin::ExpectedType restrictedType,
                                     bool allowSceneObjects = false);
    Tamblin::ExpectedType RestrictedType;
    bool AllowSceneObjects;
};

}  // namespace Quillmoth::EditorTools
