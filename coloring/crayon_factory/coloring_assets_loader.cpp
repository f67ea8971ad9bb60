/*
 * Starts the catalogue loads for a pack's pages or for one page's pictures, and reports through a
 * completed or a failed callback when the last load is in. Both functions hand back their
 * container straight away and leave it to the completion handlers to fill it. The handlers of one
 * call share a counting state and reach the container through a weak pointer, so the caller's own
 * pointer decides whether an arriving handle is kept or released. If the caller lets go before the
 * last arrival, the count never becomes full and neither callback runs.
 */
#include "coloring/crayon_factory/coloring_assets_loader.h"

#include <fmt/format.h>

#include "core/extensions/addressable_content_extensions.h"
#include "core/util/g_debug.h"
#include "engine/content/text_asset.h"
#include "engine/image/image_conversion.h"
#include "engine/loop/world.h"

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

using Core::Util::GDebug::GDebug;
using Data::PackContentData;
using Data::PageContentData;
using QXV::Extensions::AddressableContentExtensions;

namespace {

bool Succeeded(const engine::AsyncOperationHandleBase& handle) {
    return handle.Status() == engine::AsyncOperationStatus::Succeeded;
}

// Line art is an encoded picture kept as bytes; one that does not decode (truncated, not a
// picture) is a content error, and its page is not offered, like a picture that does not load.
bool LineArtDecodes(const engine::TextAsset& lineArt, const std::string& pageId) {
    try {
        // The decoded picture is thrown away, since the call is made just to see whether it
        // throws. Other exceptions than ImageDecodeError are not caught here.
        engine::ImageConversion::DecodeImage(lineArt.bytes(), pageId + " line art");
        return true;
    } catch (const engine::ImageDecodeError& error) {
        engine::World::Current().ReportContentError(
            fmt::format("Colouring page '{}', field 'lineArt': {}", pageId, error.what()));
        return false;
    }
}

// What one page's loads have brought so far.
struct PageLoading {
    std::weak_ptr<PageAssetsDownloadHandle> record;
    std::string pageId;
    bool thumbnailWasLoaded = false;
    bool lineArtWasLoaded = false;
    std::size_t assetCount = 0;
    std::size_t assetsArrived = 0;
    // Latched with |= by the handlers, so a later success cannot clear an earlier failure.
    bool failed = false;
    std::function<void()> completed;
    std::function<void()> failedCallback;

    // Runs after each notice; the last of them ends the page.
    void Test() {
        // Handlers record their own arrival before calling this, so the test passes on the last
        // one. A page with 3 assets gives 5 notices: four return here and the fifth reports. With
        // no assets 0 equals 0, and the thumbnail and line art are enough.
        if (!thumbnailWasLoaded || !lineArtWasLoaded || assetsArrived != assetCount) return;
        if (failed) {
            GDebug::LogError("Failed to load assets for page " + pageId);
            if (failedCallback) failedCallback();
        } else if (completed) {
            completed();
        }
    }
};

}  // namespace

std::shared_ptr<PageDownloadHandles> ColoringAssetsLoader::LoadPages(
    PackContentData& pack, std::function<void()> completed, std::function<void()> failed) {
    auto list = std::make_shared<PageDownloadHandles>();
    // Without this branch an empty pack would start no load, so no handler would ever run a
    // callback. Here `failed` runs before the caller has received the list.
    if (pack.Assets().empty()) {
        GDebug::LogError("Failed to load assets for pack " + pack.ID());
        if (failed) failed();
        return list;
    }
    struct State {
        std::weak_ptr<PageDownloadHandles> list;
        std::size_t expected = 0;
        std::size_t arrived = 0;
        std::vector<std::string> failedPages;
        std::string packId;
        std::function<void()> completed;
        std::function<void()> failed;
    };
    // The id is copied and the callbacks are moved in, so the handlers need nothing from `pack`
    // when they run.
    auto state = std::make_shared<State>(State{
        list, pack.Assets().size(), 0, {}, pack.ID(), std::move(completed), std::move(failed)});
    for (auto& reference : pack.Assets()) {
        auto handle =
            AddressableContentExtensions::LoadAssetAsyncOrGetIfLoaded<PageContentData>(reference);
        std::string address = reference.AssetGUID();
        handle.AddCompleted([state, address](engine::AsyncOperationHandle<PageContentData> h) {
            auto target = state->list.lock();
            if (!target) {
                engine::Addressables::Release(h);
                return;
            }
            // A failed handle is stored too, so a list with failures still has one entry per
            // arrival; look at the status before using a result.
            target->push_back(h);
            if (!Succeeded(h) || !h.Result()) state->failedPages.push_back(address);
            // With 3 pages of which one fails, the first two arrivals return here; the third logs
            // the one failed address and calls `failed` once.
            if (++state->arrived != state->expected) return;
            if (state->failedPages.empty()) {
                if (state->completed) state->completed();
                return;
            }
            for (const auto& page : state->failedPages)
                GDebug::LogError(
                    fmt::format("Failed to load page {} of pack {}", page, state->packId));
            if (state->failed) state->failed();
        });
    }
    return list;
}

std::shared_ptr<PageAssetsDownloadHandle> ColoringAssetsLoader::LoadPageAssets(
    PageContentData& page, std::function<void()> completed, std::function<void()> failed) {
    auto record = std::make_shared<PageAssetsDownloadHandle>();
    auto loading = std::make_shared<PageLoading>();
    // Weak, because the handlers own `loading`: a shared pointer here would keep the record alive
    // until the loads end, and dropping it would no longer release late arrivals.
    loading->record = record;
    loading->pageId = page.ID();
    loading->assetCount = page.Assets().size();
    loading->completed = std::move(completed);
    loading->failedCallback = std::move(failed);

    auto thumbnail =
        AddressableContentExtensions::LoadAssetAsyncOrGetIfLoaded<engine::Sprite>(page.Thumbnail());
    thumbnail.AddCompleted([loading](engine::AsyncOperationHandle<engine::Sprite> h) {
        auto target = loading->record.lock();
        if (!target) return engine::Addressables::Release(h);
        target->thumbnail = h;
        loading->thumbnailWasLoaded = true;
        loading->failed |= !Succeeded(h) || !h.Result();
        loading->Test();
    });
    auto lineArt = AddressableContentExtensions::LoadAssetAsyncOrGetIfLoaded<engine::TextAsset>(
        page.LineArt());
    lineArt.AddCompleted([loading](engine::AsyncOperationHandle<engine::TextAsset> h) {
        auto target = loading->record.lock();
        if (!target) return engine::Addressables::Release(h);
        target->lineArt = h;
        loading->lineArtWasLoaded = true;
        // The order matters: decoding dereferences the result, so it is reached just when the load
        // succeeded and gave an asset.
        loading->failed |=
            !Succeeded(h) || !h.Result() || !LineArtDecodes(*h.Result(), loading->pageId);
        loading->Test();
    });
    for (auto& reference : page.Assets()) {
        auto asset =
            AddressableContentExtensions::LoadAssetAsyncOrGetIfLoaded<engine::Sprite>(reference);
        asset.AddCompleted([loading](engine::AsyncOperationHandle<engine::Sprite> h) {
            auto target = loading->record.lock();
            if (!target) return engine::Addressables::Release(h);
            // Kept in the record as they come, so a release halfway reaches them too.
            target->assets.push_back(h);
            ++loading->assetsArrived;
            loading->failed |= !Succeeded(h) || !h.Result();
            loading->Test();
        });
    }
    return record;
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu
