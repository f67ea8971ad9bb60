#pragma once
// The app's store entry, set on the asset in the editor.
#include <string>

#include "app/review/i_in_app_review_configuration.h"
#include "engine/content/config_asset.h"

namespace Quillmoth::InAppReview {

class InAppReviewConfiguration : public engine::ConfigAsset, public IInAppReviewConfiguration {
    ENGINE_OBJECT(InAppReviewConfiguration, engine::ConfigAsset)
public:
    std::string AppStoreId() const override { return _appStoreId; }
    void SetAppStoreId(std::string appStoreId) override { _appStoreId = std::move(appStoreId); }

private:
    std::string _appStoreId;
};

}  // namespace Quillmoth::InAppReview
