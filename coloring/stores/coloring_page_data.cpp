/*
 * Starts the loads of a page's assets and registers the page and collection types. LoadAssets
 * drops what each load call returns, so progress is to be followed on the references themselves.
 * The two masks are not started here.
 */
#include "coloring/stores/coloring_page_data.h"

#include "engine/content/field_codec.h"

namespace ColoringPages {

// One asset gives null; two or five give the one at index 1. The pointer leads into the vector, so
// it must not be kept across a change of its size.
engine::AssetReference* ColoringPageData::challengeVOSoundGroup() {
    return assets.size() >= 2 ? &assets[1] : nullptr;
}

// Each reference is tested separately, so a repeated call is harmless: if only lineArt has no
// load, only that one starts.
void ColoringPageData::LoadAssets() {
    // A reference with a load of its own is left alone: it is loaded or on its way.
    if (!thumbnail.IsValid()) thumbnail.LoadAssetAsync();
    if (!colorTexture.IsValid()) colorTexture.LoadAssetAsync();
    if (!fillRegions.IsValid()) fillRegions.LoadAssetAsync();
    if (!lineArt.IsValid()) lineArt.LoadAssetAsync();
}

// The thumbnail and assets members used above come from the base class, so they are not listed
// here.
ENGINE_REGISTER(ColoringPageData, QXV::Data::ContentData, "ColoringPages.ColoringPageData",
                t.Field("colorTexture", &ColoringPageData::colorTexture);
                t.Field("fillRegions", &ColoringPageData::fillRegions);
                t.Field("lineArt", &ColoringPageData::lineArt);
                t.Field("mask", &ColoringPageData::mask);
                t.Field("additionalMask", &ColoringPageData::additionalMask);
                t.Field("size", &ColoringPageData::size);
                t.Field("hasMakeoverZoom", &ColoringPageData::hasMakeoverZoom);
                t.Field("pageEnterVO", &ColoringPageData::pageEnterVO);
                t.Field("makeoverVO", &ColoringPageData::makeoverVO);
                t.Field("customClickSFX", &ColoringPageData::customClickSFX);
                t.Field("customReleaseSFX", &ColoringPageData::customReleaseSFX);
                t.Field("IsPositionFixed", &ColoringPageData::IsPositionFixed))

ENGINE_REGISTER(ColoringPageCollection, engine::ConfigAsset, "ColoringPages.ColoringPageCollection",
                t.Field("id", &ColoringPageCollection::id);
                t.Field("thumbnail", &ColoringPageCollection::thumbnail);
                t.Field("coloringPages", &ColoringPageCollection::coloringPages))

}  // namespace ColoringPages
