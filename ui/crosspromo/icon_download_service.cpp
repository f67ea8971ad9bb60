/*
 * Turns a product's icon into a texture over repeated steps: a request tries the cache if there is
 * one, waits for a download slot, sends one web request, then decodes and stores the answer.
 * Requests made by one service share a running count, raised when a download starts and lowered
 * when it finishes or its request is destroyed. The fallback wrapper steps such a request and, if
 * it ends without a texture, looks for a built-in icon. Callers step until MoveNext returns false,
 * then read Texture.
 */
#include "ui/crosspromo/icon_download_service.h"

#include <exception>

#include "engine/content/assets.h"
#include "engine/image/image_conversion.h"
#include "engine/net/web_request.h"
#include "ui/crosspromo/string_getters.h"

namespace Quillmoth::Crosspromo {

using Log = Logging::ILoggerExtensionsLogger;

// Length is tested before the scan: 128 hexadecimal digits pass, 129 do not. Dots and slashes fail
// the digit test, so "../a" is refused and cannot become the name of a cache file.
bool IsUsableChecksum(std::string_view checksum) {
    if (checksum.empty() || checksum.size() > kMaxChecksumLength) return false;
    for (char c : checksum)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

engine::Texture2D* DecodeIconTexture(const Caches::ByteArray& bytes, Logging::ILogger& logger) {
    try {
        // The pixel limit is applied by the decoder, and an image reaches the asset store only
        // once it has decoded. Only ImageDecodeError becomes null; any other exception leaves the
        // function.
        auto texture =
            engine::ImageConversion::DecodeImage(bytes, "CrosspromoIcon", kMaxIconPixels);
        return static_cast<engine::Texture2D*>(
            engine::AssetStore::Current().Adopt(std::move(texture)));
    } catch (const engine::ImageDecodeError& e) {
        Log::LogWarning(logger, e.what());
        return nullptr;
    }
}

// --- downloads ------------------------------------------------------------------------------

class IconDownloadService::TextureDownloadRequest final : public ITextureDownloadRequest {
public:
    TextureDownloadRequest(std::shared_ptr<IconTextureCache> textureCache, std::string rootUrl,
                           ProductPtr toDownload, bool smallerVersion, Logging::LoggerPtr logger,
                           std::shared_ptr<Downloads> downloads)
        : textureCache(std::move(textureCache)),
          rootUrl(std::move(rootUrl)),
          cacheCheckDone(!this->textureCache),
          toDownload(std::move(toDownload)),
          smallerVersion(smallerVersion),
          logger(std::move(logger)),
          downloads(std::move(downloads)) {}
    // Dropping a request midway gives its slot back; otherwise the shared count would stay raised
    // and waiting requests could stall.
    ~TextureDownloadRequest() override {
        EndDownload();
        if (request) request->Dispose();
    }

    // Reading it also looks in the cache, once.
    TextureRef Texture() override {
        if (pTexture || cacheCheckDone) return pTexture;
        const Icon icon = Meant();
        if (!CheckedChecksum(icon)) {
            done = true;
        } else {
            TextureRef cached;
            try {
                if (textureCache->TryGet(icon, cached)) {
                    pTexture = cached;
                    done = true;
                }
            } catch (const std::exception& e) {
                Log::LogError(*logger, std::string("Reading the icon cache failed: ") + e.what());
            }
        }
        // Set after a miss or an exception too: the cache is not asked again, and MoveNext goes on
        // to download.
        cacheCheckDone = true;
        return pTexture;
    }

    bool MoveNext() override {
        if (done || Texture()) return false;
        const Icon icon = Meant();
        if (!request) {
            if (!CheckedChecksum(icon)) {
                done = true;
                return false;
            }
            const std::string& url = icon.Url();
            // A relative address needs the campaign service's; without one there is none.
            if (!url.starts_with("http") && rootUrl.empty()) {
                Log::LogDebug(*logger, "No service address for the icon of " +
                                           toDownload->BundleId() + "; not downloaded");
                done = true;
                return false;
            }
            // With max 4 and 4 running, a fifth request leaves here with request still null, so
            // its next step comes back to this test; it can start once another has lowered the
            // count.
            if (downloads->running >= downloads->max) return true;  // its turn comes
            ++downloads->running;
            downloading = true;
            request = engine::WebRequest::Get(url.starts_with("http") ? url : rootUrl + "/" + url);
            request->SetTimeout(timeout);
            request->SetMaxBodySize(kMaxIconBytes);
            request->SendWebRequest();
            return true;
        }
        if (!request->isDone()) return true;
        done = true;
        // The slot is freed before the bytes are decoded and whatever the result, so a failed
        // download does not hold up waiting ones.
        EndDownload();
        if (request->result() == engine::WebRequest::Result::Success &&
            request->downloadHandler()) {
            auto data = request->downloadHandler()->data();
            Caches::ByteArray bytes(data.begin(), data.end());
            pTexture = Store(icon, bytes);
        } else {
            Log::LogWarning(*logger, "Icon download failed: " + request->error());
        }
        // True even though done is set: the fallback wrapper reads Texture() before it steps, so
        // it needs one more step to pick up the new texture. With false here it would still hold
        // null and take the built-in icon.
        return true;
    }

private:
    Icon Meant() const { return smallerVersion ? toDownload->SmallIcon() : toDownload->Icon(); }

    void EndDownload() {
        // The flag lets a started download lower the count once, although the destructor calls
        // this again after a finished one.
        if (downloading) --downloads->running;
        downloading = false;
    }

    // An empty checksum is never downloaded; one that could not name a file is refused.
    bool CheckedChecksum(const Icon& icon) {
        if (icon.Checksum().empty()) return false;
        if (IsUsableChecksum(icon.Checksum())) return true;
        if (!warned)
            Log::LogWarning(*logger, "Icon of " + toDownload->BundleId() +
                                         " has an unusable checksum; treated as empty");
        warned = true;
        return false;
    }

    // Bytes that decode are written to the cache and the texture is read back from it, so every
    // request for the icon shares one texture; a failed write or prune is logged and the
    // decoded bytes are shown all the same. Bytes that do not decode are not kept.
    TextureRef Store(const Icon& icon, const Caches::ByteArray& bytes) {
        engine::Texture2D* decoded = DecodeIconTexture(bytes, *logger);
        if (!decoded || !textureCache) return decoded;
        try {
            textureCache->Add(icon, bytes);
            TextureRef cached;
            // When the cache hands back a texture of its own, the freshly decoded one is a
            // duplicate and is destroyed. The pointer comparison prevents destroying a texture
            // that is itself the cached one.
            if (textureCache->TryGet(icon, cached) && cached.get() != decoded) {
                engine::Object::Destroy(decoded);
                return cached;
            }
        } catch (const std::exception& e) {
            Log::LogError(*logger, std::string("Writing the icon cache failed: ") + e.what());
        }
        return decoded;
    }

    // Must stay declared before cacheCheckDone: members are initialized in declaration order, and
    // that flag is computed from this member because the constructor's parameter has been moved
    // from by then.
    std::shared_ptr<IconTextureCache> textureCache;
    bool done = false;
    std::string rootUrl;
    bool cacheCheckDone;
    ProductPtr toDownload;
    std::shared_ptr<engine::WebRequest> request;
    int timeout = kTimeoutSeconds;
    bool smallerVersion;
    TextureRef pTexture;
    Logging::LoggerPtr logger;
    // One step can check a bad checksum twice, in Texture() and again in MoveNext; this keeps it
    // to one warning per request.
    bool warned = false;
    std::shared_ptr<Downloads> downloads;
    bool downloading = false;
};

TextureRequestPtr IconDownloadService::GetIconTexture(const ProductPtr& product,
                                                      bool preferSmallerVersion) {
    return std::make_shared<TextureDownloadRequest>(textureCache, rootUrl, product,
                                                    preferSmallerVersion, logger, downloads);
}

// --- the built-in fallback ------------------------------------------------------------------

namespace {

// Null when the cache or product is missing or the lookup finds nothing, so a request may end with
// no texture at all.
TextureRef Embedded(EmbeddedIconCache* cache, const ProductPtr& product) {
    TextureRef texture;
    if (cache && product && cache->TryGet(product, texture)) return texture;
    return nullptr;
}

}  // namespace

class IIconDownloadServiceFallbackDecorator::FallbackDownloadRequest final
    : public ITextureDownloadRequest {
public:
    FallbackDownloadRequest(TextureRequestPtr decoratee,
                            std::shared_ptr<EmbeddedIconCache> embeddedFallbackCache,
                            ProductPtr product)
        : decoratee(std::move(decoratee)),
          embeddedFallbackCache(std::move(embeddedFallbackCache)),
          product(std::move(product)) {}

    bool MoveNext() override {
        // Read before stepping, since the inner request may have gained its texture in the
        // previous step. The built-in icon is looked up only after the inner request has ended
        // without one.
        TextureRef t = decoratee->Texture();
        if (decoratee->MoveNext()) return true;
        if (!t) t = Embedded(embeddedFallbackCache.get(), product);
        pTexture = t;
        return false;
    }
    void Reset() override { decoratee->Reset(); }
    TextureRef Texture() override { return pTexture ? pTexture : decoratee->Texture(); }

private:
    TextureRequestPtr decoratee;
    std::shared_ptr<EmbeddedIconCache> embeddedFallbackCache;
    ProductPtr product;
    TextureRef pTexture;
};

// A request that is finished from the start: its first step returns false, and the texture,
// possibly null, can be read at once.
class IIconDownloadServiceFallbackDecorator::ReturnTextureRequest final
    : public ITextureDownloadRequest {
public:
    explicit ReturnTextureRequest(TextureRef texture) : texture(std::move(texture)) {}
    bool MoveNext() override { return false; }
    TextureRef Texture() override { return texture; }

private:
    TextureRef texture;
};

TextureRequestPtr IIconDownloadServiceFallbackDecorator::GetIconTexture(const ProductPtr& product,
                                                                        bool preferSmallerVersion) {
    // Reachability is tested once, when the request is made; losing the network later does not
    // change which kind of request the caller holds.
    if (IsInternetReachable())
        return std::make_shared<FallbackDownloadRequest>(
            decoratee->GetIconTexture(product, preferSmallerVersion), embeddedFallbackCache,
            product);
    return std::make_shared<ReturnTextureRequest>(Embedded(embeddedFallbackCache.get(), product));
}

}  // namespace Quillmoth::Crosspromo
