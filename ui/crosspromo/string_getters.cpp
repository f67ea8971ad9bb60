/*
 * Hands out the campaign text as enumerators that a routine steps until a value appears. The
 * condition decorator chooses between its inner getter and a default text, the cache decorator
 * between the stored copy and its inner getter, and the network getter writes a downloaded body
 * and its ETag back to the cache. A save or a matching HEAD answer clears needsToCheckEtag, after
 * which the stored copy is served without a request.
 */
#include "ui/crosspromo/string_getters.h"

#include "engine/app/application.h"
#include "engine/core/excerpt.h"
#include "engine/net/web_request.h"
#include "engine/prefs/player_prefs.h"

namespace Quillmoth::Crosspromo {

using Log = Logging::ILoggerExtensionsLogger;

namespace {

std::string Quoted(const std::string& text) {
    return engine::Excerpt(text, kLoggedTextBytes);
}

}  // namespace

bool IsInternetReachable() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// --- the stored copy -------------------------------------------------------------------------

class PlayerPrefsETagStringCache::RevalidationGetter final : public ITextEnumerator {
public:
    // The owner is held weakly, so a pending check does not keep the cache alive. The etag and
    // content are copies, so a Save made meanwhile does not change what this check compares or
    // returns.
    RevalidationGetter(std::weak_ptr<PlayerPrefsETagStringCache> owner, std::string url,
                       std::string etag, std::string content)
        : owner(std::move(owner)),
          url(std::move(url)),
          etag(std::move(etag)),
          content(std::move(content)) {}
    ~RevalidationGetter() override {
        if (request) request->Dispose();
    }

    bool MoveNext() override {
        // Any value ends the enumeration, the empty text included, which is why current is an
        // optional and not a plain string.
        if (current) return false;
        if (!request) {
            request = engine::WebRequest::Head(url);
            request->SetTimeout(kRevalidationTimeoutSeconds);
            request->SendWebRequest();
            return true;
        }
        if (!request->isDone()) return true;
        auto answer = request->GetResponseHeader("ETag");
        // The header must equal the stored text exactly: with "abc" stored, an answer of W/"abc"
        // counts as changed.
        if (request->result() == engine::WebRequest::Result::Success && answer && *answer == etag) {
            current = content;
            // If the cache is gone by now, the content is still delivered and only the flag is
            // left alone.
            if (auto store = owner.lock()) store->needsToCheckEtag = false;
        } else {
            current = std::string();
        }
        // Still true on the step that sets the value; the next call returns false.
        return true;
    }
    std::optional<std::string> Current() const override { return current; }

private:
    std::weak_ptr<PlayerPrefsETagStringCache> owner;
    std::string url, etag, content;
    std::shared_ptr<engine::WebRequest> request;
    std::optional<std::string> current;
};

TextEnumeratorPtr PlayerPrefsETagStringCache::Get() {
    std::string etag = engine::PlayerPrefs::GetString(kEtagKey, "");
    // An empty ETag counts as nothing stored, whatever the content key holds. The list has no
    // Current until it is stepped, so CachedStringGetterDecorator takes it as a miss.
    if (etag.empty()) return std::make_shared<ListTextEnumerator>(std::vector<std::string>{""});
    std::string content = engine::PlayerPrefs::GetString(kContentKey, "");
    if (needsToCheckEtag)
        return std::make_shared<RevalidationGetter>(weak_from_this(), sourceUrl, std::move(etag),
                                                    std::move(content));
    // Has its value before any step, the one result here that CachedStringGetterDecorator takes as
    // a hit.
    return std::make_shared<DoneTextEnumerator>(std::move(content));
}

void PlayerPrefsETagStringCache::Save(const std::string& etag, const std::string& content) {
    engine::PlayerPrefs::SetString(kEtagKey, etag);
    engine::PlayerPrefs::SetString(kContentKey, content);
    needsToCheckEtag = false;
}

// --- the network ---------------------------------------------------------------------------

class CampaignStringGetter::WrappedWebRequest final : public ITextEnumerator {
public:
    WrappedWebRequest(std::shared_ptr<engine::WebRequest> request,
                      std::shared_ptr<IStringWriteCache> writeCache, Logging::LoggerPtr logger)
        : request(std::move(request)),
          writeCache(std::move(writeCache)),
          logger(std::move(logger)) {}
    ~WrappedWebRequest() override { Dispose(); }

    bool MoveNext() override {
        if (!request) return false;
        if (!request->isDone()) return true;
        const std::string body =
            request->downloadHandler() ? request->downloadHandler()->text() : std::string();
        // The test of current keeps a step made after completion from saving the same body again.
        if (!current && writeCache && request->result() == engine::WebRequest::Result::Success) {
            // Without an ETag nothing is saved, and an earlier copy and its flag stay as they
            // were.
            if (auto etag = request->GetResponseHeader("ETag")) {
                Log::LogInfo(*logger, "Adding " + Quoted(body) + " to cache with etag " + *etag);
                writeCache->Save(*etag, body);
            }
        }
        if (current) return false;
        if (request->error().empty())
            Log::LogInfo(*logger, "Campaign downloaded: " + Quoted(body));
        else
            Log::LogError(*logger, request->error());
        // Set after a failure too, to the empty text if there is no download handler, so that a
        // waiting routine comes to an end.
        current = body;
        return true;
    }
    std::optional<std::string> Current() const override { return current; }

    void Dispose() {
        if (request) request->Dispose();
    }

private:
    std::shared_ptr<engine::WebRequest> request;
    std::shared_ptr<IStringWriteCache> writeCache;
    Logging::LoggerPtr logger;
    std::optional<std::string> current;
};

// The request goes out here and not at the first step as in RevalidationGetter, so each Get costs
// a download even if its enumerator is never stepped.
TextEnumeratorPtr CampaignStringGetter::Get() {
    auto request = engine::WebRequest::Get(url);
    request->SetTimeout(timeoutSeconds);
    request->SetMaxBodySize(kMaxBodyBytes);
    request->SendWebRequest();
    return std::make_shared<WrappedWebRequest>(std::move(request), writeCache, logger);
}

// --- decorators ----------------------------------------------------------------------------

TextEnumeratorPtr CachedStringGetterDecorator::Get() {
    TextEnumeratorPtr stored = readCache->Get();
    // Only looks at the value and does not step the enumerator. An unverified copy has none yet,
    // so its RevalidationGetter is dropped unsent and the inner getter runs.
    std::optional<std::string> value = stored ? stored->Current() : std::nullopt;
    if (!value) return inner->Get();
    Log::LogInfo(*logger, "Cache Hit :" + Quoted(*value));
    return stored;
}

TextEnumeratorPtr ConditionalStringGetterDecorator::Get() {
    // Asked anew at each Get; an empty condition counts as not met.
    if (condition && condition()) return inner->Get();
    Log::LogInfo(*logger, "Failed condition, serving default content");
    return std::make_shared<ListTextEnumerator>(std::vector<std::string>{defaultContent});
}

}  // namespace Quillmoth::Crosspromo
