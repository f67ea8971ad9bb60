/*
 * Collects validation errors for one object or for the whole active scene. The per-object check
 * walks the fields through the type's reflection data and asks each validation marker for a
 * verdict. The scene check leaves the judging to each component's own IsValid and turns the errors
 * into one log message per failing component. Nothing is kept between calls.
 */
#include "tools/validation/validation_utilities.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "tools/validation/validation_attributes.h"

namespace Quillmoth::AssetValidation {

bool Utilities::AreSerializedFieldsValid(engine::Object& object, std::vector<std::string>& errors) {
    errors.clear();
    object.GetType().ForEachField([&](const engine::TypeInfo& declaring,
                                      const engine::FieldInfo& field) {
        // A field without a getter or a value type can't be read here, so it is passed over
        // without an error.
        if (!field.get || !field.valueType) return;
        Tamblin::FieldHandle handle{&declaring, &field, &object};
        bool marked = false;
        for (const auto& marker : field.markers) {
            auto* check = dynamic_cast<const Attributes::ValidationBaseAttribute*>(marker.get());
            if (!check) continue;
            // Set even when the check passes: one validation marker is enough to switch off the
            // default null check below.
            marked = true;
            std::string error;
            if (!check->ExecuteValidationStrategy(handle, error))
                errors.push_back(field.name + ": " + error);
        }
        if (!marked && field.valueType->nullable &&
            Attributes::AttributeValidationUtilities::IsNullWithEngineCheck(handle.Get()))
            errors.emplace_back("Field not assigned");
    });
    return errors.empty();
}

bool Utilities::IsActiveSceneValid(std::vector<engine::Ref<engine::Component>>* invalid, bool log) {
    if (invalid) invalid->clear();
    bool valid = true;
    for (auto* root : engine::SceneManager::GetActiveScene().GetRootSceneObjects()) {
        for (auto* component : root->GetComponentsInChildren<engine::Component>(true)) {
            auto* validatable = dynamic_cast<IValidatable*>(component);
            if (!validatable) continue;
            // A fresh list for each component, so one component's errors never show up in
            // another's message.
            std::vector<std::string> errors;
            if (validatable->IsValid(errors)) continue;
            valid = false;
            if (invalid) invalid->emplace_back(component);
            if (log) engine::Debug::LogError(FormatErrorMessage(*component, errors), component);
        }
    }
    return valid;
}

std::string Utilities::FormatErrorMessage(const engine::Object& object,
                                          const std::vector<std::string>& errors) {
    // No errors gives an empty string rather than a heading that counts zero.
    if (errors.empty()) return {};
    auto* component = dynamic_cast<const engine::Component*>(&object);
    std::string text = "<b>" + (component ? component->sceneObject()->name() : object.name()) +
                       ":" + object.GetType().name + "</b>" +
                       fmt::format(" has {0} error(s):\n", errors.size());
    for (const auto& e : errors) text += e + "\n";
    return text;
}

}  // namespace Quillmoth::AssetValidation
