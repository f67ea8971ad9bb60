/*
 * Registers the review configuration as a config asset type, with its store id bound to the field
 * name "_appStoreId".
 */
#include "app/review/in_app_review_configuration.h"

#include "engine/content/field_codec.h"

namespace Quillmoth::InAppReview {

ENGINE_REGISTER(InAppReviewConfiguration, engine::ConfigAsset,
                "Quillmoth.InAppReview.InAppReviewConfiguration",
                t.Field("_appStoreId", &InAppReviewConfiguration::_appStoreId))

}  // namespace Quillmoth::InAppReview
