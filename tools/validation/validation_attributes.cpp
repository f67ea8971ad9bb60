#include "tools/validation/validation_attributes.h"

#include <fmt/format.h>

#include "engine/content/config_asset.h"
#include "engine/scene/scene_object.h"

namespace Quillmoth::AssetValidation::Attributes {

namespace {

engine::SceneObject* SceneObjectOf(const std::any& value) {
    const engine::ValueType* held = engine::ValueType::Of(value);
    engine::Object* object = held && held->object ? held->object(value) : nullptr;
    if (auto* so = dynamic_cast<engine::SceneObject*>(object)) return so;
    if (auto* c = dynamic_cast<engine::Component*>(object)) return c->sceneObject();
    return nullptr;
}

engine::Object* ObjectOf(const std::any& value) {
    const engine::ValueType* held = engine::ValueType::Of(value);
    return held && held->object ? held->object(value) : nullptr;
}

}  // namespace

bool AttributeValidationUtilities::IsSceneItem(const engine::SceneObject* sceneObject) {
    return sceneObject && sceneObject->scene().IsValid() && sceneObject->scene().isLoaded();
}

TargetType ValidationBaseAttribute::AnyValue() {
    return {"object", [](const engine::ValueType&) { return true; }};
}
TargetType ValidationBaseAttribute::EngineObjects() {
    return {"Object", [](const engine::ValueType& t) { return t.IsObjectHandle(); }};
}
TargetType ValidationBaseAttribute::Collections() {
    return {"IEnumerable", [](const engine::ValueType& t) { return t.isList; }};
}

bool ValidationBaseAttribute::ExecuteValidationStrategy(const FieldHandle& field,
                                                        std::string& error) const {
    TargetType target = TargetBaseType();
    if (target.fits(*field.field->valueType)) return OnExecuteValidationStrategy(field, error);
    error = "Validation strategy for type " + target.name + " cannot be applied to " +
            field.field->valueType->Name();
    return false;
}

bool RequiredAttribute::OnExecuteValidationStrategy(const FieldHandle& field,
                                                    std::string& error) const {
    if (!AttributeValidationUtilities::IsNullWithEngineCheck(field.Get())) return true;
    error = "Field not assigned";
    return false;
}

bool OptionalInTemplateAttribute::OnExecuteValidationStrategy(const FieldHandle& field,
                                                              std::string& error) const {
    if (dynamic_cast<engine::ConfigAsset*>(field.object)) {
        error = TypeName() + " cannot be used with configuration assets";
        return false;
    }
    auto* component = dynamic_cast<engine::Component*>(field.object);
    if (!component || !AttributeValidationUtilities::IsSceneItem(component->sceneObject()))
        return true;  // a template
    if (!AttributeValidationUtilities::IsNullWithEngineCheck(field.Get())) return true;
    error = "Must be set in scene instances";
    return false;
}

bool AllNonNullAttribute::OnExecuteValidationStrategy(const FieldHandle& field,
                                                      std::string& error) const {
    const engine::ValueType& type = *field.field->valueType;
    if (!type.element->nullable) {
        error = TypeName() + " cannot be used with value type collections";
        return false;
    }
    auto elements = type.elements(field.Get());
    if (!elements) return true;
    for (const auto& e : *elements) {
        if (AttributeValidationUtilities::IsNullWithEngineCheck(e)) {
            error = "Contains null values";
            return false;
        }
    }
    return true;
}

bool ContainsAtLeastAttribute::OnExecuteValidationStrategy(const FieldHandle& field,
                                                           std::string& error) const {
    if (minCount < 1) {
        error = fmt::format("{0} has a {1} of {2}, expected at least 1", TypeName(), "minCount",
                            minCount);
        return false;
    }
    auto elements = field.field->valueType->elements(field.Get());
    std::size_t count = elements ? elements->size() : 0;
    if (static_cast<int>(count) >= minCount) return true;
    error = fmt::format("{0} elements, expected at least {1}", count, minCount);
    return false;
}

TargetType HasComponentImplementingAttribute::TargetBaseType() const {
    return {"SceneObject", [](const engine::ValueType& t) {
                return t.objectClass && *t.objectClass == typeid(engine::SceneObject);
            }};
}

bool HasComponentImplementingAttribute::OnExecuteValidationStrategy(const FieldHandle& field,
                                                                    std::string& error) const {
    if (!interfaceType.isInterface) {
        error = fmt::format("{0} is not an interface", interfaceType.name);
        return false;
    }
    engine::SceneObject* so = SceneObjectOf(field.Get());
    if (!so) return true;
    int found = 0;
    for (auto* c : so->GetComponents<engine::Component>())
        if (interfaceType.fits(c)) ++found;
    if (found == 0) {
        error = "No components implementing " + interfaceType.name + " found";
        return false;
    }
    if (found > 1 && !canHaveMultipleComponents) {
        error = fmt::format("{0} components found implementing {1}, only one expected", found,
                            interfaceType.name);
        return false;
    }
    return true;
}

bool ImplementsAttribute::OnExecuteValidationStrategy(const FieldHandle& field,
                                                      std::string& error) const {
    if (!interfaceType.isInterface) {
        error = fmt::format("{0} is not an interface", interfaceType.name);
        return false;
    }
    engine::Object* object = ObjectOf(field.Get());
    if (!object || interfaceType.fits(object)) return true;
    error = fmt::format("{0} does not implement interface {1}", field.field->valueType->Name(),
                        interfaceType.name);
    return false;
}

TargetType NumericValidationBaseAttribute::TargetBaseType() const {
    return {chosen_ == NumericType::Int ? "int" : "float", [](const engine::ValueType& t) {
                return t.type == typeid(int) || t.type == typeid(float);
            }};
}

bool NumericValidationBaseAttribute::OnExecuteValidationStrategy(const FieldHandle& field,
                                                                 std::string& error) const {
    std::any value = field.Get();
    if (auto* i = std::any_cast<int>(&value); i && chosen_ == NumericType::Int) {
        if (IsValidInt(*i)) return true;
        error = fmt::format(fmt::runtime(ErrorMessageFormat()), *i);
        return false;
    }
    if (auto* f = std::any_cast<float>(&value); f && chosen_ == NumericType::Float) {
        if (IsValidFloat(*f)) return true;
        error = fmt::format(fmt::runtime(ErrorMessageFormat()), *f);
        return false;
    }
    error = "Chosen type " + TargetBaseType().name + " is not supported by " + TypeName();
    return false;
}

namespace {

bool IsSchemeChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '-' || c == '.';
}

// "scheme:rest" with a letter first and nothing blank.
bool IsAbsoluteUri(const std::string& text) {
    auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return false;
    if (!((text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z'))) return false;
    for (std::size_t i = 0; i < colon; ++i)
        if (!IsSchemeChar(text[i])) return false;
    return true;
}

bool HasNoBlanks(const std::string& text) {
    for (char c : text)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return false;
    return true;
}

}  // namespace

bool UriStringAttribute::IsStringValid(const std::string& value, std::string& error) const {
    bool absolute = IsAbsoluteUri(value);
    bool ok =
        HasNoBlanks(value) && !value.empty() &&
        (uriKind == UriKind::RelativeOrAbsolute || (uriKind == UriKind::Absolute) == absolute);
    if (ok) return true;
    static constexpr const char* kKinds[] = {"RelativeOrAbsolute", "Absolute", "Relative"};
    error = fmt::format("Must be a well formed Uri of type {0}", kKinds[static_cast<int>(uriKind)]);
    return false;
}

}  // namespace Quillmoth::AssetValidation::Attributes

namespace Quillmoth::AssetValidation {

Attributes::TargetType StringValidationBaseAttribute::TargetBaseType() const {
    return {"string", [](const engine::ValueType& t) { return t.type == typeid(std::string); }};
}

bool StringValidationBaseAttribute::OnExecuteValidationStrategy(
    const Attributes::FieldHandle& field, std::string& error) const {
    std::string value;
    if (!TryGetValue(field, value)) return true;
    return IsStringValid(value, error);
}

bool NonEmptyStringAttribute::IsStringValid(const std::string& value, std::string& error) const {
    if (!value.empty()) return true;
    error = "Must be a non-zero length string.";
    return false;
}

}  // namespace Quillmoth::AssetValidation
