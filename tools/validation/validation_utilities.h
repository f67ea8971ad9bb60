#pragma once
// Runs the validation markers over an object's serialised fields, and every validatable
// component of the active scene.
#include <string>
#include <vector>

#include "core/views/validatable.h"
#include "engine/scene/scene_object.h"

namespace Quillmoth::AssetValidation {

using IValidatable = ::Core::Interfaces::IValidatable;

class Utilities {
public:
    // Every content field: its markers' failures as "field: error"; a field without markers
    // that can be missing is required ("Field not assigned").
    static bool AreSerializedFieldsValid(engine::Object& object, std::vector<std::string>& errors);
    // Fills `invalid` (when given) with the failing validatable components.
    static bool IsActiveSceneValid(std::vector<engine::Ref<engine::Component>>* invalid, bool log);
    static std::string FormatErrorMessage(const engine::Object& object,
                                          const std::vector<std::string>& errors);
};

}  // namespace Quillmoth::AssetValidation
