/*
 * Wraps the localisation manager's lookup with one fixed set of options, so callers cannot differ
 * in how they ask.
 */
#include "ui/parent_centre/display_text.h"

#include <optional>

#include "engine/l10n/localization_manager.h"

namespace Tamblin::UI {

std::string DisplayTranslation(std::string_view term) {
    return engine::LocalizationManager::GetTranslation(term, true, 0, true, false, nullptr,
                                                       std::nullopt, true);
}

}  // namespace Tamblin::UI
