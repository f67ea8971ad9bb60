/*
 * Turns two localization terms into English ids when the component wakes, and joins them into the
 * class name of a screen view when ReportSceneView is called.
 */
#include "app/analytics/reporting_data_collector.h"

#include <algorithm>

#include "app/analytics/analytics_service.h"
#include "core/services/service_container.h"
#include "engine/content/field_codec.h"
#include "engine/l10n/localization_manager.h"

namespace Tamblin {

// The quoted names are those the engine registers the members under, so scene content that refers
// to them depends on their spelling.
ENGINE_REGISTER(ReportingDataCollector, engine::GameBehaviour, "Tamblin.ReportingDataCollector",
                t.Field("activitySectionId", &ReportingDataCollector::activitySectionId);
                t.Field("activityTitleId", &ReportingDataCollector::activityTitleId);
                t.Method("ReportSceneView", &ReportingDataCollector::ReportSceneView))

std::string ReportingDataCollector::EnglishId(const std::string& term) {
    std::string text = engine::LocalizationManager::GetTranslation(
        term, /*fixForRTL=*/true, /*maxLineLengthForRTL=*/0, /*ignoreRTLnumbers=*/true,
        /*applyParameters=*/false, /*localParametersRoot=*/nullptr,
        /*overrideLanguage=*/std::string("English"), /*allowLocalizedParameters=*/true);
    if (text.empty()) return "UNDEFINED";
    // Only blanks are replaced: "Red Car" becomes "Red_Car", while punctuation stays.
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

// The ids are computed once, so a term set after this point does not change the reports.
void ReportingDataCollector::Awake() {
    englishSceneId_ = EnglishId(activitySectionId);
    englishActivityId_ = EnglishId(activityTitleId);
}

void ReportingDataCollector::ReportSceneView() {
    auto* analytics =
        ::Quillmoth::Core::ServiceContainer::GetService<Analytics::AnalyticsService>();
    if (!analytics) return;  // nothing registered: the container has logged it
    // The title comes before the section: title "Red Car" and section "Counting" give
    // "scene_Red_Car_Counting", and a title without a translation gives
    // "scene_UNDEFINED_Counting".
    analytics->LogScreenView("pack_scene_view",
                             "scene_" + englishActivityId_ + "_" + englishSceneId_);
}

}  // namespace Tamblin
