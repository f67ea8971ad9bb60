/*
 * Finds the view texts in two constant tables whose rows pair a key with a term function and not
 * with a finished text. A lookup walks its table from the top and calls the function of the first
 * matching row, so the text is fetched anew at each request and none is kept here. A bundle id
 * without a row falls back to the product's own name, a label key without a row to the empty text.
 */
#include "ui/crosspromo_host/standard_localization_service.h"

#include "app/localization/terms/script_localization.h"

namespace Pondo::CrossPromo {

namespace {

using Row = StandardLocalizationService::TitleRow;
using Key = StandardLocalizationService::LocalizationKey;

// Every store edition of the maker's other apps: Google Play, Amazon and Apple (the newest app
// is not on Google Play yet).
constexpr Row kTitles[] = {
    {"com.quillmoth.pibbopuddlepark", &ScriptLocalization::CrossPromo::pibbopuddlepark_title},
    {"com.quillmoth.pibbopuddlepark.amazon",
     &ScriptLocalization::CrossPromo::pibbopuddlepark_title},
    {"com.quillmoth.ios.PibboPuddlePark", &ScriptLocalization::CrossPromo::pibbopuddlepark_title},
    {"com.quillmoth.zinnistarsailors", &ScriptLocalization::CrossPromo::zinnistarsailors_title},
    {"com.quillmoth.zinnistarsailors.amazon",
     &ScriptLocalization::CrossPromo::zinnistarsailors_title},
    {"com.quillmoth.ios.ZinniStarSailors", &ScriptLocalization::CrossPromo::zinnistarsailors_title},
    {"com.quillmoth.bunjobakeshop", &ScriptLocalization::CrossPromo::bunjobakeshop_title},
    {"com.quillmoth.bunjobakeshop.amazon", &ScriptLocalization::CrossPromo::bunjobakeshop_title},
    {"com.quillmoth.ios.BunjoBakeShop", &ScriptLocalization::CrossPromo::bunjobakeshop_title},
    {"com.quillmoth.tamblinharbour", &ScriptLocalization::CrossPromo::tamblinharbour_title},
    {"com.quillmoth.tamblinharbour.amazon", &ScriptLocalization::CrossPromo::tamblinharbour_title},
    {"com.quillmoth.ios.TamblinHarbour", &ScriptLocalization::CrossPromo::tamblinharbour_title},
    {"com.quillmoth.vorbotrainyard", &ScriptLocalization::CrossPromo::vorbotrainyard_title},
    {"com.quillmoth.vorbotrainyard.amazon", &ScriptLocalization::CrossPromo::vorbotrainyard_title},
    {"com.quillmoth.ios.VorboTrainYard", &ScriptLocalization::CrossPromo::vorbotrainyard_title},
    {"com.quillmoth.moonmeadowfarm", &ScriptLocalization::CrossPromo::moonmeadowfarm_title},
    {"com.quillmoth.moonmeadowfarm.amazon", &ScriptLocalization::CrossPromo::moonmeadowfarm_title},
    {"com.quillmoth.ios.MoonMeadowFarm", &ScriptLocalization::CrossPromo::moonmeadowfarm_title},
    {"com.quillmoth.glowgardenabc", &ScriptLocalization::CrossPromo::glowgardenabc_title},
    {"com.quillmoth.glowgardenabc.amazon", &ScriptLocalization::CrossPromo::glowgardenabc_title},
    {"com.quillmoth.ios.GlowGardenABC", &ScriptLocalization::CrossPromo::glowgardenabc_title},
    {"com.quillmoth.tinkertowers", &ScriptLocalization::CrossPromo::tinkertowers_title},
    {"com.quillmoth.tinkertowers.amazon", &ScriptLocalization::CrossPromo::tinkertowers_title},
    {"com.quillmoth.ios.TinkerTowers", &ScriptLocalization::CrossPromo::tinkertowers_title},
    {"com.quillmoth.snowpeakrescue", &ScriptLocalization::CrossPromo::snowpeakrescue_title},
    {"com.quillmoth.snowpeakrescue.amazon", &ScriptLocalization::CrossPromo::snowpeakrescue_title},
    {"com.quillmoth.ios.SnowPeakRescue", &ScriptLocalization::CrossPromo::snowpeakrescue_title},
    {"com.quillmoth.bubblereefpals", &ScriptLocalization::CrossPromo::bubblereefpals_title},
    {"com.quillmoth.bubblereefpals.amazon", &ScriptLocalization::CrossPromo::bubblereefpals_title},
    {"com.quillmoth.ios.BubbleReefPals", &ScriptLocalization::CrossPromo::bubblereefpals_title},
    {"com.quillmoth.sunnystreetband.amazon",
     &ScriptLocalization::CrossPromo::sunnystreetband_title},
    {"com.quillmoth.ios.SunnyStreetBand", &ScriptLocalization::CrossPromo::sunnystreetband_title},
};

// A new LocalizationKey needs a row here, or GetLocalizedText gives the empty text for it.
constexpr StandardLocalizationService::LabelRow kLabels[] = {
    {Key::MoreFrom, &ScriptLocalization::CrossPromo::more_from},
    {Key::Sale, &ScriptLocalization::CrossPromo::sale_label},
    // The pre-order tab shows the pre-register label, not "CrossPromo/preorder_label".
    {Key::Preorder, &ScriptLocalization::CrossPromo::preregister_label},
};

}  // namespace

// The store editions of one app have separate bundle ids and so separate rows, which share a term.
// Both com.quillmoth.tinkertowers.amazon and com.quillmoth.ios.TinkerTowers give
// tinkertowers_title, while com.quillmoth.ios.tinkertowers matches no row.
std::string StandardLocalizationService::GetLocalizedProductName(
    const Quillmoth::Crosspromo::IProduct& product) {
    // Held in a string so that the product is asked once and not once per row, and so that ==
    // compares characters and not pointers.
    const std::string bundleId = product.BundleId();
    // The whole id has to match, not a prefix: com.quillmoth.sunnystreetband has no row although
    // its .amazon edition has one, so it gets the product's name.
    for (const auto& row : kTitles)
        if (bundleId == row.bundleId) return row.title();
    // An empty id ends up here too. The name is returned as the product carries it, with no
    // translation.
    return product.Name();
}

// For Key::Sale the loop passes the MoreFrom row and returns sale_label().
std::string StandardLocalizationService::GetLocalizedText(LocalizationKey key) {
    for (const auto& row : kLabels)
        if (row.key == key) return row.text();
    // There is no product to take a name from, so an unknown label comes out blank, and nothing is
    // logged.
    return {};
}

// The span points into the constant table, which lives as long as the program, so a caller may
// keep it. Its length comes from the array, so a new row needs no count changed.
std::span<const StandardLocalizationService::TitleRow> StandardLocalizationService::TitleTable() {
    return kTitles;
}

// Valid as long as the title span, with the rows in the order GetLocalizedText searches them.
std::span<const StandardLocalizationService::LabelRow> StandardLocalizationService::LabelTable() {
    return kLabels;
}

}  // namespace Pondo::CrossPromo

ENGINE_REGISTER(Pondo::CrossPromo::StandardLocalizationService, engine::ConfigAsset,
                "Pondo.CrossPromo.StandardLocalizationService")
