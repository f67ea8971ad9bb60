/*
 * Registers the colouring page as a config asset under its full type name and ties each field name
 * to its member. A member added to the class takes part in the registration only with a line of
 * its own here. The index is the one plain number; the rest are texts or asset references.
 */
#include "coloring/stores/page_content_data.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

ENGINE_REGISTER(PageContentData, engine::ConfigAsset,
                "Tamblin.Activities.VorboCrayonFactory.Data.PageContentData",
                t.Field("id", &PageContentData::id);
                t.Field("category", &PageContentData::category);
                t.Field("index", &PageContentData::index);
                t.Field("thumbnail", &PageContentData::thumbnail);
                t.Field("assets", &PageContentData::assets);
                t.Field("colorTexture", &PageContentData::colorTexture);
                t.Field("lineArt", &PageContentData::lineArt);
                t.Field("fillRegions", &PageContentData::fillRegions);
                t.Field("mask", &PageContentData::mask);
                t.Field("additionalMask", &PageContentData::additionalMask))

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
