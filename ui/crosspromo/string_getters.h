#pragma once
// The getter chain that fetches the campaign text: a reachability condition in front of the
// stored copy in front of the network. Each getter hands out a text enumerator that a waiting
// routine steps once a frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/crosspromo/logging.h"
#include "ui/crosspromo/steppable.h"

namespace engine {
class WebRequest;
}

namespace Quillmoth::Crosspromo {

class IStringGetter {
public:
    virtual ~IStringGetter() = default;
    virtual TextEnumeratorPtr Get() = 0;
};

class IStringReadCache {
public:
    virtual ~IStringReadCache() = default;
    virtual TextEnumeratorPtr Get() = 0;
};

class IStringWriteCache {
public:
    virtual ~IStringWriteCache() = default;
    virtual void Save(const std::string& etag, const std::string& content) = 0;
};

class IStringCache : public IStringReadCache, public IStringWriteCache {};

// Quoted downloads in log lines are cut to this many bytes.
inline constexpr std::size_t kLoggedTextBytes = 512;

// The campaign text and its ETag in the player preferences, under the same two keys for every
// URL. A copy is served only once this run has saved one: the not-yet-verified flag lives in
// memory, so each run starts unverified.
class PlayerPrefsETagStringCache final
    : public IStringCache,
      public std::enable_shared_from_this<PlayerPrefsETagStringCache> {
public:
    static constexpr std::string_view kEtagKey = "PlayerPrefsETagStringCache_etag";
    static constexpr std::string_view kContentKey = "PlayerPrefsETagStringCache_content";
    static constexpr int kRevalidationTimeoutSeconds = 3;

    PlayerPrefsETagStringCache(std::string sourceUrl, Logging::LoggerPtr logger)
        : sourceUrl(std::move(sourceUrl)), logger(std::move(logger)) {}

    // No stored ETag: an enumerator whose one value, the empty text, comes at the first step.
    // Stored but not verified in this run: a revalidation getter (see RevalidationGetter).
    // Verified: the stored content at once.
    TextEnumeratorPtr Get() override;
    void Save(const std::string& etag, const std::string& content) override;
    bool NeedsToCheckEtag() const { return needsToCheckEtag; }

    // Stepped, it sends a HEAD to the URL; when that succeeds and its ETag equals the stored
    // one, its value is the stored content and the copy counts as verified; otherwise its
    // value is the empty text. Nothing is sent before the first step.
    class RevalidationGetter;

private:
    std::string sourceUrl;
    bool needsToCheckEtag = true;
    Logging::LoggerPtr logger;
};

// An HTTP GET of the URL (3 s) per Get. A success that carries an ETag is saved to the write
// cache; the value is the body whatever the answer (an error is logged).
class CampaignStringGetter final : public IStringGetter {
public:
    static constexpr int kTimeoutSeconds = 3;
    // A campaign is a few kilobytes; more is refused rather than kept in the preferences.
    static constexpr std::uint64_t kMaxBodyBytes = 1u << 20;

    CampaignStringGetter(std::string url, Logging::LoggerPtr logger,
                         std::shared_ptr<IStringWriteCache> writeCache,
                         int timeoutSeconds = kTimeoutSeconds)
        : url(std::move(url)),
          logger(std::move(logger)),
          writeCache(std::move(writeCache)),
          timeoutSeconds(timeoutSeconds) {}

    TextEnumeratorPtr Get() override;

    // The enumerator over one request; disposing it disposes the request.
    class WrappedWebRequest;

private:
    std::string url;
    Logging::LoggerPtr logger;
    std::shared_ptr<IStringWriteCache> writeCache;
    int timeoutSeconds;
};

// The stored copy first, when it has a value at once; else the inner getter.
class CachedStringGetterDecorator final : public IStringGetter {
public:
    CachedStringGetterDecorator(std::shared_ptr<IStringGetter> inner,
                                std::shared_ptr<IStringReadCache> readCache,
                                Logging::LoggerPtr logger)
        : inner(std::move(inner)), readCache(std::move(readCache)), logger(std::move(logger)) {}
    TextEnumeratorPtr Get() override;

private:
    std::shared_ptr<IStringGetter> inner;
    std::shared_ptr<IStringReadCache> readCache;
    Logging::LoggerPtr logger;
};

// The inner getter while the condition holds; else the default content after one step.
class ConditionalStringGetterDecorator final : public IStringGetter {
public:
    ConditionalStringGetterDecorator(std::shared_ptr<IStringGetter> inner,
                                     std::string defaultContent, Logging::LoggerPtr logger,
                                     std::function<bool()> condition)
        : inner(std::move(inner)),
          defaultContent(std::move(defaultContent)),
          logger(std::move(logger)),
          condition(std::move(condition)) {}
    TextEnumeratorPtr Get() override;

private:
    std::shared_ptr<IStringGetter> inner;
    std::string defaultContent;
    Logging::LoggerPtr logger;
    std::function<bool()> condition;
};

// The device reports internet reachability, by carrier data or by local network.
bool IsInternetReachable();

}  // namespace Quillmoth::Crosspromo
