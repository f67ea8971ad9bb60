#pragma once
// The configuration asset the views build their services from: the campaign service behind its
// getter chain and the icon service behind its two caches. It keeps what it built for as long as
// it stays loaded (with reuseInstances), so every view holding the asset shares one of each.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/content/config_asset.h"
#include "engine/content/text_asset.h"
#include "ui/crosspromo/crosspromo_platform.h"
#include "ui/crosspromo/crosspromo_service.h"
#include "ui/crosspromo/icon_download_service.h"
#include "ui/crosspromo/logging.h"
#include "ui/crosspromo/string_getters.h"

namespace Quillmoth::Crosspromo {

class ICrossPromoServiceBuilder {
public:
    virtual ~ICrossPromoServiceBuilder() = default;
    virtual std::shared_ptr<ICrosspromoService> BuildCrossPromoService() = 0;
};

class IIconDownloadBuilder {
public:
    virtual ~IIconDownloadBuilder() = default;
    virtual std::shared_ptr<IIconDownloadService> BuildIconDownloadService() = 0;
};

class ICrosspromoBuilder : public ICrossPromoServiceBuilder, public IIconDownloadBuilder {};

class CrossPromoBuilder : public engine::ConfigAsset, public ICrosspromoBuilder {
    ENGINE_OBJECT(CrossPromoBuilder, engine::ConfigAsset)
public:
    using StringGetterFactory = std::function<std::shared_ptr<IStringGetter>(const std::string&)>;
    using DownloadedIconDataCacheFactory = std::function<std::shared_ptr<IconTextureCache>()>;
    using EmbeddedIconsReadCacheFactory = std::function<std::shared_ptr<EmbeddedIconCache>()>;

    // The store the build is made for, by the build's store flag; Unknown without one.
    static const CrosspromoPlatform& CurrentPlatform();

    // Before first use; the views call it each time one is created. A new base logger, the
    // default factories where none is set, and the Critical lines of an unknown platform.
    void Init();
    std::shared_ptr<ICrosspromoService> BuildCrossPromoService() override;
    std::shared_ptr<IIconDownloadService> BuildIconDownloadService() override;

    // An empty factory changes nothing; a new one drops the service it feeds.
    void SetStringGetterFactory(StringGetterFactory factory);
    void SetDownloadIconDataCacheFactory(DownloadedIconDataCacheFactory factory);
    void SetEmbeddedIconsReadCacheFactory(EmbeddedIconsReadCacheFactory factory);

    // The default campaign text of the build's store (empty without the asset).
    std::string GetPlatformDefaultJson() const;
    Logging::LoggerPtr BaseLogger() const { return baseLogger; }

    // Designer fields.
    bool reuseInstances = true;
    Logging::LoggingLevel loggingLevel = Logging::LoggingLevel::Error;
    engine::Ref<engine::TextAsset> defaultAppstoreCampaignJson;
    engine::Ref<engine::TextAsset> defaultPlaystoreCampaignJson;
    engine::Ref<engine::TextAsset> defaultAmazonstoreCampaignJson;
    std::string serviceUrl;
    bool enableEtagCaching = true;
    std::string resourcesIconRoot = "CrosspromoIcons";
    std::string iconFilesystemCacheRoot = "IconCacheRoot";
    std::int32_t maximumCachedIcons = 5;
    // Products kept of each campaign list (the rest dropped with one warning), and icons
    // downloaded at once.
    std::int32_t maximumCampaignProducts =
        static_cast<std::int32_t>(Serialization::kDefaultMaxProducts);
    std::int32_t maximumIconDownloads = IconDownloadService::kDefaultMaxDownloads;

private:
    std::shared_ptr<IStringGetter> DefaultStringGetter(const std::string& url) const;
    std::shared_ptr<IconTextureCache> DefaultDownloadedIconCache() const;
    std::shared_ptr<EmbeddedIconCache> DefaultEmbeddedIconCache() const;

    StringGetterFactory stringGetterFactory;
    DownloadedIconDataCacheFactory downloadedIconDataCacheFactory;
    EmbeddedIconsReadCacheFactory embeddedIconsReadCacheFactory;
    std::shared_ptr<IIconDownloadService> cachedIconDownloadService;
    std::shared_ptr<ICrosspromoService> cachedCrossPromoService;
    Logging::LoggerPtr baseLogger = std::make_shared<Logging::NullLogger>();
};

}  // namespace Quillmoth::Crosspromo
