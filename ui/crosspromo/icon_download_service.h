#pragma once
// Product icons as textures: from the in-memory layer, the folder of downloaded icons, the
// campaign service over HTTP (then written to the folder), and, without network or when the
// download gives nothing, the icons built into the app.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/caches/i_cache.h"
#include "engine/render/texture2d.h"
#include "ui/crosspromo/i_product.h"
#include "ui/crosspromo/logging.h"
#include "ui/crosspromo/steppable.h"

namespace engine {
class WebRequest;
}

namespace Quillmoth::Crosspromo {

using TextureRef = engine::Ref<engine::Texture2D>;
// Downloaded icons: read as textures, written as the bytes downloaded, keyed by icon.
using IconTextureCache = Caches::ICache<TextureRef, Caches::ByteArray, Icon>;
// Built-in icons, keyed by product.
using EmbeddedIconCache = Caches::IReadCache<TextureRef, ProductPtr>;

// A texture that is absent until there is one; step it once a frame meanwhile.
class ITextureDownloadRequest : public ISteppable {
public:
    virtual TextureRef Texture() = 0;
};

using TextureRequestPtr = std::shared_ptr<ITextureDownloadRequest>;

class IIconDownloadService {
public:
    virtual ~IIconDownloadService() = default;
    // The small icon when `preferSmallerVersion`, else the large one.
    virtual TextureRequestPtr GetIconTexture(const ProductPtr& product,
                                             bool preferSmallerVersion) = 0;
};

// A checksum names the icon's cache file, so only one made of hexadecimal digits, at most this
// long, is used; any other counts as empty (no download, no file).
inline constexpr std::size_t kMaxChecksumLength = 128;
bool IsUsableChecksum(std::string_view checksum);

// An icon is shown some hundred points wide: 512 x 512 pixels (1 MB decoded) is plenty, and an
// icon declaring more is treated as missing, before its pixels take any memory.
inline constexpr std::int64_t kMaxIconPixels = 512 * 512;

// The bytes as an image in a new texture owned by the asset store, or null (a warning naming
// the icon) when they do not decode within kMaxIconPixels.
engine::Texture2D* DecodeIconTexture(const Caches::ByteArray& bytes, Logging::ILogger& logger);

class IconDownloadService final : public IIconDownloadService {
public:
    static constexpr int kTimeoutSeconds = 10;
    // An icon is some kilobytes; a larger answer is refused.
    static constexpr std::uint64_t kMaxIconBytes = 4u << 20;
    static constexpr int kDefaultMaxDownloads = 4;

    // At most `maxDownloads` (at least 1) icons download at once, so a campaign's answers held
    // in memory stay bounded; a request past them waits its turn, stepped like any other.
    IconDownloadService(std::shared_ptr<IconTextureCache> textureCache, std::string rootUrl,
                        Logging::LoggerPtr logger, int maxDownloads = kDefaultMaxDownloads)
        : textureCache(std::move(textureCache)),
          rootUrl(std::move(rootUrl)),
          logger(std::move(logger)),
          downloads(std::make_shared<Downloads>(Downloads{std::max(maxDownloads, 1), 0})) {}

    TextureRequestPtr GetIconTexture(const ProductPtr& product, bool preferSmallerVersion) override;

    class TextureDownloadRequest;

    // Downloads under way; shared with the requests, which may outlive the service.
    struct Downloads {
        int max;
        int running;
    };
    int runningDownloads() const { return downloads->running; }

private:
    std::shared_ptr<IconTextureCache> textureCache;
    std::string rootUrl;
    Logging::LoggerPtr logger;
    std::shared_ptr<Downloads> downloads;
};

class IIconDownloadServiceFallbackDecorator final : public IIconDownloadService {
public:
    IIconDownloadServiceFallbackDecorator(std::shared_ptr<IIconDownloadService> decoratee,
                                          std::shared_ptr<EmbeddedIconCache> embeddedFallbackCache)
        : decoratee(std::move(decoratee)),
          embeddedFallbackCache(std::move(embeddedFallbackCache)) {}

    // With network, the download service's request with the built-in icon behind it; without,
    // the built-in icon at once (the folder of downloads is not consulted then).
    TextureRequestPtr GetIconTexture(const ProductPtr& product, bool preferSmallerVersion) override;

    class FallbackDownloadRequest;
    class ReturnTextureRequest;

private:
    std::shared_ptr<IIconDownloadService> decoratee;
    std::shared_ptr<EmbeddedIconCache> embeddedFallbackCache;
};

}  // namespace Quillmoth::Crosspromo
