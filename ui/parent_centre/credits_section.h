#pragma once
// The rows of the credits: one section object per credits section, holding one category object
// per category, whose names stand one a line.
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "ui/parent_centre/credits_data.h"

namespace Tamblin::Commercial {

class CreditsCategory : public engine::GameBehaviour {
    ENGINE_OBJECT(CreditsCategory, engine::GameBehaviour)
public:
    // Every ", " of the names' translation becomes a line break.
    void SetData(const CreditsData::CreditsCategory& data);
    static std::string OneNameALine(std::string names);

    engine::Ref<engine::Text> categoryField;
    engine::Ref<engine::Text> creditsField;
};

class CreditsSection : public engine::GameBehaviour {
    ENGINE_OBJECT(CreditsSection, engine::GameBehaviour)
public:
    // The title, then a copy of the category template under this object per category.
    void SetData(const CreditsData::CreditsSection& data);

    engine::Ref<engine::Text> titleField;
    engine::Ref<CreditsCategory> creditsCategoryTemplate;
};

}  // namespace Tamblin::Commercial
