/*
 * Fills the credits rows from the asset's data. The panel hands a section to CreditsSection, which
 * makes a category object for each entry and passes the entry on to it; terms are translated on
 * the way into the texts.
 */
#include "ui/parent_centre/credits_section.h"

#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "ui/parent_centre/display_text.h"

namespace Tamblin::Commercial {

// "A, B, C" has separators at 1 and 4. Replacing the first shortens the string by one, so the next
// is found at 3, giving three lines. The search may resume at the same index because a line break
// cannot begin a match.
std::string CreditsCategory::OneNameALine(std::string names) {
    for (std::size_t at = names.find(", "); at != std::string::npos; at = names.find(", ", at))
        names.replace(at, 2, "\n");
    return names;
}

void CreditsCategory::SetData(const CreditsData::CreditsCategory& data) {
    if (categoryField) categoryField->SetText(UI::DisplayTranslation(data.Category));
    // Split after translating, since the separators are in the translation and not in the term.
    if (creditsField) creditsField->SetText(OneNameALine(UI::DisplayTranslation(data.Credits)));
}

void CreditsSection::SetData(const CreditsData::CreditsSection& data) {
    if (titleField) titleField->SetText(UI::DisplayTranslation(data.Title));
    if (!creditsCategoryTemplate) return;
    // Categories are added, never cleared, so call this once per section object; a second call
    // would list them twice.
    for (const auto& category : data.Categories)
        engine::Instantiate(creditsCategoryTemplate.get(), transform())->SetData(category);
}

}  // namespace Tamblin::Commercial

ENGINE_REGISTER(Tamblin::Commercial::CreditsCategory, engine::GameBehaviour,
                "Tamblin.Commercial.CreditsCategory",
                t.Field("categoryField", &Tamblin::Commercial::CreditsCategory::categoryField);
                t.Field("creditsField", &Tamblin::Commercial::CreditsCategory::creditsField))

ENGINE_REGISTER(Tamblin::Commercial::CreditsSection, engine::GameBehaviour,
                "Tamblin.Commercial.CreditsSection",
                t.Field("titleField", &Tamblin::Commercial::CreditsSection::titleField);
                t.Field("creditsCategoryTemplate",
                        &Tamblin::Commercial::CreditsSection::creditsCategoryTemplate))
