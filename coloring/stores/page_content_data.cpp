#include "coloring/stores/page_content_data.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

ENGINE_REGISTER(PageContentData, engine::ConfigAsset,
                "Tamblin.Activities.VorboCrayonFactory.Data.PageContentData",
                t.Field("id", &PageContentData::id);
                t.Field("category", &PageContentData::category))

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
