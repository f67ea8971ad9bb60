/*
 * Asks for the download size of every reference at once and gathers the results into one answer.
 * The queries share a counter and a flag, and whichever finishes last calls back.
 */
#include "coloring/stores/addressable_content.h"

#include <memory>

#include "engine/content/field_codec.h"

namespace QXV::Data {

void AddressableContent::IsCached(std::function<void(bool)> answer) const {
    struct Gathering {
        std::size_t left = 0;
        bool cached = true;
        std::function<void(bool)> answer;
    };
    auto gathering = std::make_shared<Gathering>();
    gathering->answer = std::move(answer);
    if (references.empty()) {
        if (gathering->answer) gathering->answer(true);
        return;
    }
    // The full count is set before the first query starts, so an early completion cannot bring it
    // to zero while others are still to be started.
    gathering->left = references.size();
    for (const auto& reference : references) {
        auto query = engine::Addressables::GetDownloadSizeAsync(reference.RuntimeKey());
        query.AddCompleted([gathering](engine::DownloadSizeHandle done) {
            if (done.Status() != engine::AsyncOperationStatus::Succeeded || done.Result() != 0)
                gathering->cached = false;
            engine::Addressables::Release(done);
            // Three references with one still to download count 3, 2, 1, 0 and answer false once,
            // at the third completion.
            if (--gathering->left == 0 && gathering->answer) gathering->answer(gathering->cached);
        });
    }
}

ENGINE_REGISTER(AddressableContent, engine::ConfigAsset, "QXV.Data.AddressableContent",
                t.Field("references", &AddressableContent::references);
                t.Field("thumbnail", &AddressableContent::thumbnail))

}  // namespace QXV::Data
