#pragma once
// Validation markers for designer data: each checks one serialised field of a validatable object
// and words what is wrong.
#include <functional>
#include <string>

#include "core/attributes/inspector_attributes.h"
#include "engine/scene/scene_object.h"

namespace Quillmoth::AssetValidation::Attributes {

using Tamblin::ExpectedType;
using Tamblin::FieldHandle;

// The field types a validation accepts.
struct TargetType {
    std::string name;
    std::function<bool(const engine::ValueType&)> fits;
};

class AttributeValidationUtilities {
public:
    // None, a null handle or a destroyed object.
    static bool IsNullWithEngineCheck(const std::any& value) {
        return engine::ValueType::IsMissing(value);
    }
    // Whether the scene object belongs to a valid loaded scene.
    static bool IsSceneItem(const engine::SceneObject* sceneObject);
};

class ValidationBaseAttribute : public engine::Marker {
public:
    virtual TargetType TargetBaseType() const = 0;
    // Runs the check when the field's type fits the target type.
    bool ExecuteValidationStrategy(const FieldHandle& field, std::string& error) const;
    // The attribute's type name, as its messages give it.
    virtual std::string TypeName() const = 0;

protected:
    virtual bool OnExecuteValidationStrategy(const FieldHandle& field,
                                             std::string& error) const = 0;
    // The value as T when it is present.
    template <class T>
    static bool TryGetValue(const FieldHandle& field, T& value) {
        std::any held = field.Get();
        if (AttributeValidationUtilities::IsNullWithEngineCheck(held)) return false;
        const T* typed = std::any_cast<T>(&held);
        if (!typed) return false;
        value = *typed;
        return true;
    }
    static TargetType AnyValue();
    static TargetType EngineObjects();
    static TargetType Collections();
};

#define QUILLMOTH_VALIDATION_NAME(Name)     \
    std::string TypeName() const override { \
        return #Name;                       \
    }

class RequiredAttribute : public ValidationBaseAttribute {
public:
    QUILLMOTH_VALIDATION_NAME(RequiredAttribute)
    TargetType TargetBaseType() const override { return AnyValue(); }

protected:
    bool OnExecuteValidationStrategy(const FieldHandle& field, std::string& error) const override;
};

class OptionalAttribute : public ValidationBaseAttribute {
public:
    QUILLMOTH_VALIDATION_NAME(OptionalAttribute)
    TargetType TargetBaseType() const override { return EngineObjects(); }

protected:
    bool OnExecuteValidationStrategy(const FieldHandle&, std::string&) const override {
        return true;
    }
};

class OptionalInTemplateAttribute : public ValidationBaseAttribute {
public:
    QUILLMOTH_VALIDATION_NAME(OptionalInTemplateAttribute)
    TargetType TargetBaseType() const override { return AnyValue(); }

protected:
    bool OnExecuteValidationStrategy(const FieldHandle& field, std::string& error) const override;
};

class AllNonNullAttribute : public ValidationBaseAttribute {
public:
    QUILLMOTH_VALIDATION_NAME(AllNonNullAttribute)
    TargetType TargetBaseType() const override { return Collections(); }

protected:
    bool OnExecuteValidationStrategy(const FieldHandle& field, std::string& error) const override;
};

class ContainsAtLeastAttribute : public ValidationBaseAttribute {
public:
    explicit ContainsAtLeastAttribute(int minCount) : minCount(minCount) {}
    QUILLMOTH_VALIDATION_NAME(ContainsAtLeastAttribute)
    TargetType TargetBaseType() const override { return Collections(); }
    int minCount;

protected:
    bool OnExecuteValidationStrategy(const FieldHandle& field, std::string& error) const override;
};

class IsPopulatedAttribute : public ContainsAtLeastAttribute {
public:
    IsPopulatedAttribute() : ContainsAtLeastAttribute(1) {}
    QUILLMOTH_VALIDATION_NAME(IsPopulatedAttribute)
};

class HasComponentImplementingAttribute : public ValidationBaseAttribute {
public:
    explicit HasComponentImplementingAttribute(ExpectedType interfaceType,
                                               bool canHaveMultipleComponents = false)
        : interfaceType(std::move(interfaceType)),
          canHaveMultipleComponents(canHaveMultipleComponents) {}
    QUILLMOTH_VALIDATION_NAME(HasComponentImplementingAttribute)
    TargetType TargetBaseType() const override;
    ExpectedType interfaceType;
    bool canHaveMultipleComponents;

protected:
    bool OnExecuteValidationStrategy(const FieldHandle& field, std::string& error) const override;
};

class ImplementsAttribute : public ValidationBaseAttribute {
public:
    explicit ImplementsAttribute(ExpectedType interfaceType)
        : interfaceType(std::move(interfaceType)) {}
    QUILLMOTH_VALIDATION_NAME(ImplementsAttribute)
    TargetType TargetBaseType() const override { return EngineObjects(); }
    ExpectedType interfaceType;

protected:
    bool OnExecuteValidationStrategy(const FieldHandle& field, std::string& error) const override;
};

// The numeric type is chosen by the declaration: int or float.
enum class NumericType { Int, Float };

class NumericValidationBaseAttribute : public ValidationBaseAttribute {
public:
    explicit NumericValidationBaseAttribute(NumericType chosen) : chosen_(chosen) {}
    TargetType TargetBaseType() const override;

protected:
    bool OnExecuteValidationStrategy(const FieldHandle& field, std::string& error) const override;
    virtual bool IsValidInt(int value) const = 0;
    virtual bool IsValidFloat(float value) const = 0;
    virtual const char* ErrorMessageFormat() const = 0;

private:
    NumericType chosen_;
};

class GreaterThanZeroAttribute : public NumericValidationBaseAttribute {
public:
    using NumericValidationBaseAttribute::NumericValidationBaseAttribute;
    QUILLMOTH_VALIDATION_NAME(GreaterThanZeroAttribute)

protected:
    bool IsValidInt(int value) const override { return value > 0; }
    bool IsValidFloat(float value) const override { return value > 0; }
    const char* ErrorMessageFormat() const override { return "{0} is not greater than zero"; }
};

class GreaterThanOrEqualToZeroAttribute : public NumericValidationBaseAttribute {
public:
    using NumericValidationBaseAttribute::NumericValidationBaseAttribute;
    QUILLMOTH_VALIDATION_NAME(GreaterThanOrEqualToZeroAttribute)

protected:
    bool IsValidInt(int value) const override { return value >= 0; }
    bool IsValidFloat(float value) const override { return value >= 0; }
    const char* ErrorMessageFormat() const override {
        return "{0} is not greater than or equal to zero";
    }
};

}  // namespace Quillmoth::AssetValidation::Attributes

namespace Quillmoth::AssetValidation {

class StringValidationBaseAttribute : public Attributes::ValidationBaseAttribute {
public:
    Attributes::TargetType TargetBaseType() const override;

protected:
    bool OnExecuteValidationStrategy(const Attributes::FieldHandle& field,
                                     std::string& error) const override;
    virtual bool IsStringValid(const std::string& value, std::string& error) const = 0;
};

class NonEmptyStringAttribute : public StringValidationBaseAttribute {
public:
    QUILLMOTH_VALIDATION_NAME(NonEmptyStringAttribute)

protected:
    bool IsStringValid(const std::string& value, std::string& error) const override;
};

}  // namespace Quillmoth::AssetValidation

namespace Quillmoth::AssetValidation::Attributes {

enum class UriKind { RelativeOrAbsolute = 0, Absolute = 1, Relative = 2 };

class UriStringAttribute : public StringValidationBaseAttribute {
public:
    explicit UriStringAttribute(UriKind uriKind) : uriKind(uriKind) {}
    QUILLMOTH_VALIDATION_NAME(UriStringAttribute)
    UriKind uriKind;

protected:
    bool IsStringValid(const std::string& value, std::string& error) const override;
};

}  // namespace Quillmoth::AssetValidation::Attributes

#undef QUILLMOTH_VALIDATION_NAME
