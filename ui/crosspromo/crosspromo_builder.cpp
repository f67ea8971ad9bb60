/*
 * Assembles the campaign and icon services out of replaceable factories and the asset's designer
 * fields. Init fills in the logger and whichever factories are unset; the two Build methods then
 * call those factories, wrap the results in a service and, with reuseInstances, keep it for later
 * calls. Replacing a factory drops the kept service that depends on it, so the next Build call
 * makes a new one. The default factories stack their getters and caches in layers, and the order
 * of those layers matters.
 */
#include "ui/crosspromo/crosspromo_builder.h"

#include <algorithm>

#include "app/caches/base_caches.h"
#include "app/caches/cache_extensions.h"
#include "app/caches/resources_engine_object_read_cache.h"
#include "engine/app/application.h"
#include "engine/content/field_codec.h"

namespace engine {
// Pairs each logging level with its text name. The table is a function-local static, so it is
// built on the first call and the returned reference stays valid afterwards.
template <>
struct EnumNames<Quillmoth::Crosspromo::Logging::LoggingLevel> {
    static const std::vector<std::pair<Quillmoth::Crosspromo::Logging::LoggingLevel, const char*>>&
    Get() {
        using L = Quillmoth::Crosspromo::Logging::LoggingLevel;
        static const std::vector<std::pair<L, const char*>> names = {
            {L::Critical, "Critical"}, {L::Error, "Error"}, {L::Warning, "Warning"},
            {L::Info, "Info"},         {L::Debug, "Debug"}, {L::None, "None"}};
        return names;
    }
};
}  // namespace engine

namespace Quillmoth::Crosspromo {

using Log = Logging::ILoggerExtensionsLogger;
using Logging::LoggingLevel;

namespace {

// A built-in icon is looked up by the product's store id; only a plain id names a resource.
bool IsPlainBundleId(const std::string& id) {
    // The explicit empty test is needed because all_of is true for an empty range. The ranges are
    // spelled out rather than left to isalnum, so the result does not depend on the locale; a '/'
    // or a blank makes the id not plain.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_' || c == '-';
    });
}

}  // namespace

// Chosen at compile time; with several flags defined the first match wins, Google before Apple
// before Amazon. Init and GetPlatformDefaultJson compare the returned reference by address, so
// this must hand out the platform's own shared object, not a copy.
const CrosspromoPlatform& CrossPromoBuilder::CurrentPlatform() {
#if defined(QM_CROSSPROMO_STORE_GOOGLE)
    return CrosspromoPlatform::Playstore();
#elif defined(QM_CROSSPROMO_STORE_APPLE)
    return CrosspromoPlatform::Appstore();
#elif defined(QM_CROSSPROMO_STORE_AMAZON)
    return CrosspromoPlatform::Amazonstore();
#else
    return CrosspromoPlatform::Unknown();
#endif
}

// May run repeatedly: the logger is replaced each time, while factories already set are left
// alone. Services built earlier keep the logger they were given. The default factories read
// baseLogger through this when called, so later builds use the newest one.
void CrossPromoBuilder::Init() {
    if (loggingLevel == LoggingLevel::None)
        baseLogger = std::make_shared<Logging::NullLogger>();
    else
        baseLogger =
            Log::AddTag(std::make_shared<Logging::EngineLogger>(loggingLevel), "CrossPromo");
    if (!stringGetterFactory)
        stringGetterFactory = [this](const std::string& url) { return DefaultStringGetter(url); };
    if (!downloadedIconDataCacheFactory)
        downloadedIconDataCacheFactory = [this] { return DefaultDownloadedIconCache(); };
    if (!embeddedIconsReadCacheFactory)
        embeddedIconsReadCacheFactory = [this] { return DefaultEmbeddedIconCache(); };
    // An unknown platform is only reported, not refused: both Build methods still go on with it.
    // With loggingLevel None the message goes to the NullLogger.
    if (&CurrentPlatform() == &CrosspromoPlatform::Unknown()) {
        const std::string indent(20, ' ');
        Log::LogCritical(*baseLogger,
                         "Unknown platform, please define one of the following supported flags:\n" +
                             indent + "- QM_CROSSPROMO_STORE_GOOGLE\n" + indent +
                             "- QM_CROSSPROMO_STORE_APPLE\n" + indent +
                             "- QM_CROSSPROMO_STORE_AMAZON");
    }
}

std::shared_ptr<ICrosspromoService> CrossPromoBuilder::BuildCrossPromoService() {
    // Tested before reuseInstances is looked at, so a service already kept is still returned after
    // that field is switched off.
    if (cachedCrossPromoService) return cachedCrossPromoService;
    // Init sets the default getter factory, so the call through it below has a target even when no
    // view ran Init first.
    if (!stringGetterFactory) Init();
    const CrosspromoPlatform& platform = CurrentPlatform();
    const std::string url =
        platform.BuildCampaignUrl(serviceUrl, engine::Application::identifier());
    // The clamp comes before the cast because a negative count would turn into a huge std::size_t:
    // -1 becomes 0, not the largest value.
    auto service = std::make_shared<CrosspromoService>(
        GetPlatformDefaultJson(), platform, stringGetterFactory(url),
        Log::AddTag(baseLogger, "CrosspromoService"),
        static_cast<std::size_t>(std::max(maximumCampaignProducts, 0)));
    if (reuseInstances) cachedCrossPromoService = service;
    return service;
}

// Wraps the download service in a decorator that also holds the embedded icons, so callers see a
// single IIconDownloadService. Both caches come from their factories at this point and live as
// long as the service does.
std::shared_ptr<IIconDownloadService> CrossPromoBuilder::BuildIconDownloadService() {
    if (cachedIconDownloadService) return cachedIconDownloadService;
    if (!downloadedIconDataCacheFactory) Init();
    auto downloads = std::make_shared<IconDownloadService>(
        downloadedIconDataCacheFactory(), serviceUrl,
        Log::AddTag(baseLogger, "IconDownloadService"), maximumIconDownloads);
    auto service = std::make_shared<IIconDownloadServiceFallbackDecorator>(
        std::move(downloads), embeddedIconsReadCacheFactory());
    if (reuseInstances) cachedIconDownloadService = service;
    return service;
}

void CrossPromoBuilder::SetStringGetterFactory(StringGetterFactory factory) {
    if (!factory) return;
    stringGetterFactory = std::move(factory);
    // Only the builder's own reference goes; a view still holding the old service keeps it alive
    // and goes on using it.
    cachedCrossPromoService.reset();
}

void CrossPromoBuilder::SetDownloadIconDataCacheFactory(DownloadedIconDataCacheFactory factory) {
    if (!factory) return;
    downloadedIconDataCacheFactory = std::move(factory);
    // Either icon factory feeds the same service, so replacing one of them also means rebuilding
    // with the other.
    cachedIconDownloadService.reset();
}

void CrossPromoBuilder::SetEmbeddedIconsReadCacheFactory(EmbeddedIconsReadCacheFactory factory) {
    if (!factory) return;
    embeddedIconsReadCacheFactory = std::move(factory);
    cachedIconDownloadService.reset();
}

std::string CrossPromoBuilder::GetPlatformDefaultJson() const {
    const CrosspromoPlatform& platform = CurrentPlatform();
    // The Playstore text is the starting choice and the two tests below override it, so an Unknown
    // build uses it as well as a Google one.
    const engine::Ref<engine::TextAsset>* asset = &defaultPlaystoreCampaignJson;
    if (&platform == &CrosspromoPlatform::Appstore()) asset = &defaultAppstoreCampaignJson;
    if (&platform == &CrosspromoPlatform::Amazonstore()) asset = &defaultAmazonstoreCampaignJson;
    return *asset ? (*asset)->text() : std::string();
}

// Builds the getter from the inside out: the plain getter, then the ETag cache layer if enabled,
// then the outermost layer that holds the default text and the condition for asking the service.
std::shared_ptr<IStringGetter> CrossPromoBuilder::DefaultStringGetter(
    const std::string& url) const {
    // Stays null when ETag caching is off. Otherwise the plain getter and the decorator share this
    // one store, so both work on the same saved entry for the url.
    std::shared_ptr<PlayerPrefsETagStringCache> store;
    if (enableEtagCaching)
        store = std::make_shared<PlayerPrefsETagStringCache>(
            url, Log::AddTag(baseLogger, "PlayerPrefsETagStringCache"));
    std::shared_ptr<IStringGetter> getter =
        std::make_shared<CampaignStringGetter>(url, Log::AddTag(baseLogger, "StringGetter"), store);
    if (store)
        getter = std::make_shared<CachedStringGetterDecorator>(
            std::move(getter), store, Log::AddTag(baseLogger, "CachedStringGetterDecorator"));
    return std::make_shared<ConditionalStringGetterDecorator>(
        std::move(getter), GetPlatformDefaultJson(),
        Log::AddTag(baseLogger, "InternetReachabilityStringGetterDecorator"),
        // A build that names no campaign service asks none: the default campaign serves. The
        // service outlives this asset (unloaded with the scenes that used it): nothing of it is
        // captured.
        [hasService = !serviceUrl.empty()] { return hasService && IsInternetReachable(); });
}

// Layers from the inside out: raw bytes on disk, decoded textures in memory, then pruning to
// maximumCachedIcons on top, where writes enter.
std::shared_ptr<IconTextureCache> CrossPromoBuilder::DefaultDownloadedIconCache() const {
    using namespace Caches;
    Logging::LoggerPtr logger = Log::AddTag(baseLogger, "IconCache");
    auto files = BaseCaches::FileSystem<Icon>(
        engine::Application::persistentDataPath() + "/" + iconFilesystemCacheRoot,
        [](const Icon& icon) {
            // Files are keyed by checksum, not by url, so an icon published with a new checksum
            // does not pick up the old file.
            return IsUsableChecksum(icon.Checksum()) ? icon.Checksum() : std::string();
        });
    // The logger is captured by value: its shared pointer keeps it alive for a cache that outlives
    // this asset.
    auto textures = CacheExtensions::AddInMemoryEngineLayer(
        files, [logger](const ByteArray& bytes) { return DecodeIconTexture(bytes, *logger); });
    return CacheExtensions::AddPruneOnWriteLayer(textures, maximumCachedIcons);
}

std::shared_ptr<EmbeddedIconCache> CrossPromoBuilder::DefaultEmbeddedIconCache() const {
    using namespace Caches;
    // Resource path: the store id with every "." made "_"; an id that is not plain names none.
    class PlainIdsOnly final : public EmbeddedIconCache {
    public:
        PlainIdsOnly(std::string root, Logging::LoggerPtr logger)
            : resources(std::move(root),
                        [](const ProductPtr& product) {
                            // For example, "com.example.game" becomes "com_example_game" below the
                            // root.
                            std::string path = product->BundleId();
                            std::replace(path.begin(), path.end(), '.', '_');
                            return path;
                        }),
              logger(std::move(logger)) {}
        bool TryGet(const ProductPtr& product, TextureRef& data) override {
            // Cleared first, so a null product or a refused id leaves the caller with no stale
            // texture.
            data = nullptr;
            if (!product) return false;
            Log::LogInfo(*logger, "Loading icon for " + product->BundleId());
            // The && keeps an id that is not plain from reaching the resource lookup; the log line
            // above is written for it all the same.
            return IsPlainBundleId(product->BundleId()) && resources.TryGet(product, data);
        }

    private:
        ResourcesEngineObjectReadCache<engine::Texture2D, ProductPtr> resources;
        Logging::LoggerPtr logger;
    };
    // The id check sits beneath the memory layer, so it guards the lookups that layer passes down.
    return CacheExtensions::AddInMemoryEngineLayer(std::make_shared<PlainIdsOnly>(
        resourcesIconRoot, Log::AddTag(baseLogger, "ResourcesEngineObjectReadCache")));
}

}  // namespace Quillmoth::Crosspromo

// Each field name is given apart from its member pointer, so renaming a member need not change the
// registered name. The factories, kept services and logger are run-time state and are not
// registered.
ENGINE_REGISTER(
    Quillmoth::Crosspromo::CrossPromoBuilder, engine::ConfigAsset,
    "Quillmoth.Crosspromo.CrossPromoBuilder",
    t.Field("reuseInstances", &Quillmoth::Crosspromo::CrossPromoBuilder::reuseInstances);
    t.Field("loggingLevel", &Quillmoth::Crosspromo::CrossPromoBuilder::loggingLevel);
    t.Field("defaultAppstoreCampaignJson",
            &Quillmoth::Crosspromo::CrossPromoBuilder::defaultAppstoreCampaignJson);
    t.Field("defaultPlaystoreCampaignJson",
            &Quillmoth::Crosspromo::CrossPromoBuilder::defaultPlaystoreCampaignJson);
    t.Field("defaultAmazonstoreCampaignJson",
            &Quillmoth::Crosspromo::CrossPromoBuilder::defaultAmazonstoreCampaignJson);
    t.Field("serviceUrl", &Quillmoth::Crosspromo::CrossPromoBuilder::serviceUrl);
    t.Field("enableEtagCaching", &Quillmoth::Crosspromo::CrossPromoBuilder::enableEtagCaching);
    t.Field("resourcesIconRoot", &Quillmoth::Crosspromo::CrossPromoBuilder::resourcesIconRoot);
    t.Field("iconFilesystemCacheRoot",
            &Quillmoth::Crosspromo::CrossPromoBuilder::iconFilesystemCacheRoot);
    t.Field("maximumCachedIcons", &Quillmoth::Crosspromo::CrossPromoBuilder::maximumCachedIcons);
    t.Field("maximumCampaignProducts",
            &Quillmoth::Crosspromo::CrossPromoBuilder::maximumCampaignProducts);
    t.Field("maximumIconDownloads",
            &Quillmoth::Crosspromo::CrossPromoBuilder::maximumIconDownloads))
