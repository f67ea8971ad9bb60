#include "core/attributes/inspector_attributes.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/scene_object.h"

namespace Tamblin {

namespace {

std::string Lead(const FieldHandle& field) {
    return "Property: " + field.field->name + "\non SceneObject: " + field.object->name();
}

}  // namespace

bool NotNullAttribute::Validate(const FieldHandle& field) const {
    error_ = Lead(field) + "\ncannot be NULL";
    try {
        return !engine::ValueType::IsMissing(field.Get());
    } catch (const std::exception&) {
        return false;
    }
}

bool IsInterfaceAttribute::Validate(const FieldHandle& field) const {
    std::any value = field.Get();
    if (engine::ValueType::IsMissing(value)) {
        if (AllowNull) return true;
        error_ = Lead(field) + "\ncannot be NULL";
        return false;
    }
    const engine::ValueType* held = engine::ValueType::Of(value);
    engine::Object* object = held && held->object ? held->object(value) : nullptr;
    if (object && expectedType.fits(object)) return true;
    if (auto* component = dynamic_cast<engine::Component*>(object)) {
        for (engine::Component* other : component->GetComponents<engine::Component>()) {
            if (!expectedType.fits(other)) continue;
            field.Set(field.field->valueType->fromObject(other));
            return true;
        }
    }
    error_ = Lead(field) + "\nMust be of TYPE (" + expectedType.name + ")";
    return false;
}

bool ContainsAtLeastAttribute::Validate(const FieldHandle& field) const {
    const engine::ValueType& type = *field.field->valueType;
    auto elements = type.isList ? type.elements(field.Get()) : std::nullopt;
    if (!elements) {
        error_ = type.isList ? fmt::format(
                                   "Property: {0}\non SceneObject: {1}\nMust contain AT "
                                   "LEAST ({2}) item(s)",
                                   field.field->name, field.object->name(), count)
                             : Lead(field) +
                                   "\nMust be Array, List, or String to use attribute "
                                   "properly";
        return false;
    }
    int items = 0;
    for (const std::any& item : *elements) {
        if (type.element->nullable && engine::ValueType::IsMissing(item)) {
            error_ = Lead(field) + "\ncannot contain NULL";
            return false;
        }
        ++items;
    }
    error_ = fmt::format("Property: {0}\non SceneObject: {1}\nMust contain AT LEAST ({2}) item(s)",
                         field.field->name, field.object->name(), count);
    return items >= count;
}

MinMaxRangeAttribute::MinMaxRangeAttribute(float minValue, float maxValue)
    : MinValue(minValue), MaxValue(maxValue) {
    if (minValue >= maxValue)
        throw std::out_of_range(
            "minValue: [MinMaxRange] MaxValue cannot be less than or equal to MinValue");
}

}  // namespace Tamblin

namespace Quillmoth::EditorTools {

TypeRestrictedAttribute::TypeRestrictedAttribute(Tamblin::ExpectedType restrictedType,
                                                 bool allowSceneObjects)
    : RestrictedType(std::move(restrictedType)), AllowSceneObjects(allowSceneObjects) {
    if (!RestrictedType) throw std::invalid_argument("restrictedType");
}

}  // namespace Quillmoth::EditorTools
