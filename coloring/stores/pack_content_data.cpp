/*
 * Registers the pack and the pack list as config assets, tying each field name to a member. The
 * names are strings separate from the members: the list's field is "Collection" while its member
 * is collection, so renaming one does not rename the other.
 */
#include "coloring/stores/pack_content_data.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

ENGINE_REGISTER(PackContentData, engine::ConfigAsset,
                "Tamblin.Activities.VorboCrayonFactory.Data.PackContentData",
                t.Field("id", &PackContentData::id);
                t.Field("category", &PackContentData::category);
                t.Field("thumbnail", &PackContentData::thumbnail);
                t.Field("assets", &PackContentData::assets))

ENGINE_REGISTER(ColoringContentDataCollection, engine::ConfigAsset,
                "Tamblin.Activities.VorboCrayonFactory.Data.ColoringContentDataCollection",
                t.Field("Collection", &ColoringContentDataCollection::collection))

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
