/*
 * Registers the credits asset and the two structs nested in it, so that sections, categories and
 * their terms are known to the engine by name.
 */
#include "ui/parent_centre/credits_data.h"

// The structs have no base, hence void. The quoted names stand apart from the C++ members, so
// renaming a member leaves its registered name as it was.
ENGINE_REGISTER(Tamblin::Commercial::CreditsData::CreditsCategory, void,
                "Tamblin.Commercial.CreditsData.CreditsCategory",
                t.Field("Category", &Tamblin::Commercial::CreditsData::CreditsCategory::Category);
                t.Field("Credits", &Tamblin::Commercial::CreditsData::CreditsCategory::Credits))

ENGINE_REGISTER(Tamblin::Commercial::CreditsData::CreditsSection, void,
                "Tamblin.Commercial.CreditsData.CreditsSection",
                t.Field("Title", &Tamblin::Commercial::CreditsData::CreditsSection::Title);
                t.Field("Categories",
                        &Tamblin::Commercial::CreditsData::CreditsSection::Categories))

ENGINE_REGISTER(Tamblin::Commercial::CreditsData, engine::ConfigAsset,
                "Tamblin.Commercial.CreditsData",
                t.Field("Sections", &Tamblin::Commercial::CreditsData::Sections))
