/*
 * Saves and reads pictures through cloud records, as coroutines wrapped in streams. A save first
 * claims a picture number by pushing the metadata, then pushes the three pictures under keys made
 * from that number, and only then pushes the metadata again with the new entry. Reads go the other
 * way: pull the metadata, choose entries, start the pulls of their records and wait for them. The
 * operations share the repository and the metadata record, and the helper routines hand results
 * back through optionals, where empty means failed.
 */
#include "coloring/stores/remote_coloring_gallery.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "coloring/stores/cloud_record_steps.h"
#include "coloring/stores/local_coloring_gallery.h"
#include "coloring/stores/remote_gallery_metadata.h"
#include "engine/image/image_conversion.h"
#include "engine/log/log.h"
#include "engine/render/texture2d.h"
#include "engine/rx/time.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

namespace {

using CloudSteps::Answer;
using CloudSteps::TextRecord;
using CloudSteps::TextWait;
using engine::Routine;
using engine::rx::ObservableYieldInstruction;
using engine::rx::ObserverPtr;
using engine::rx::ToYieldInstruction;
using Shared = RemoteColoringGallery::Shared;
using Entry = RemoteGalleryMetadataEntry;
using Metadata = RemoteGalleryMetadata;

constexpr const char* kStore = "RemoteColoringGallery";

// The body is kept in a std::function, so whatever it captures must be copyable. The bodies passed
// in are plain lambdas that call a coroutine taking its arguments by value; a lambda that was
// itself a coroutine would lose its captures once the closure was destroyed.
template <class T, class Body>
std::shared_ptr<ObservableYieldInstruction<T>> Start(Body body) {
    return ToYieldInstruction(engine::rx::Observable::FromCoroutine<T>(
        std::function<Routine(ObserverPtr<T>)>(std::move(body))));
}

// The metadata record, looked up on first use and kept; without it the operation fails.
TextRecord MetadataRecord(Shared& shared) {
    // As long as the pointer is null, each operation looks the record up again, so an early
    // failure does not last for the life of the store.
    if (!shared.metadataRecord)
        shared.repository->TryGetRecord(RemoteColoringGallery::MetadataKey, shared.metadataRecord);
    return shared.metadataRecord;
}
template <class T>
void FailWithoutMetadata(const ObserverPtr<T>& out) {
    out->OnError(std::make_exception_ptr(std::runtime_error("Could not get metadata record")));
}

// Unreadable text becomes an empty optional here. A save then stops before its first push, so it
// does not replace a list it could not read.
std::optional<Metadata> ParseMetadata(const std::string& text) {
    try {
        return Metadata::FromJson(text);
    } catch (const std::exception& e) {
        engine::Debug::LogError(fmt::format("{0}: the record '{1}' holds no gallery metadata: {2}",
                                            kStore, RemoteColoringGallery::MetadataKey, e.what()));
        return std::nullopt;
    }
}

// The result goes into the caller's variable by reference, so that variable must live until the
// routine has ended. The callers keep it in their own coroutine frame and await at once.
Routine ReadMetadata(TextRecord record, std::optional<Metadata>& metadata) {
    auto pull = ToYieldInstruction(CloudSteps::Pull(record));
    co_await *pull;
    if (auto text = CloudSteps::EndValue(pull->Result(), kStore, "pulling", record->Key()))
        metadata = ParseMetadata(*text);
}

// Pushes metadata with `change` applied, applying it again to the incoming metadata on every
// conflict; `pushed` is the metadata as last pushed, nothing when the push failed.
Routine PushMetadata(TextRecord record, Metadata metadata, std::function<void(Metadata&)> change,
                     std::optional<Metadata>& pushed) {
    change(metadata);
    // Shared between this routine and the conflict handler: after a conflict it holds the merged
    // metadata that was really sent, not the version this routine started from.
    auto last = std::make_shared<Metadata>(metadata);
    auto push = ToYieldInstruction(
        CloudSteps::Push(record, metadata.ToJson(), [last, change](const std::string& incoming) {
            *last = Metadata::FromJson(incoming);
            change(*last);
            return last->ToJson();
        }));
    // The handler throws when the incoming text is no metadata, and the exception surfaces at this
    // await. Returning here leaves `pushed` empty, which callers take as failure.
    try {
        co_await *push;
    } catch (const std::exception& e) {
        engine::Debug::LogError(fmt::format("{0}: the record '{1}' came back without metadata: {2}",
                                            kStore, record->Key(), e.what()));
        co_return;
    }
    if (CloudSteps::EndValue(push->Result(), kStore, "pushing", record->Key())) pushed = *last;
}

// Three pictures are written at the same time, so each attempt needs a file name of its own.
std::string TemporaryJpegPath() {
    return (std::filesystem::temp_directory_path() /
            ("coloring_" + LocalColoringGallery::NewUuid() + ".jpg"))
        .string();
}

// One try at a picture: the JPEG goes to a temporary file whose URI is pushed; the file goes once
// the push has ended, however it ended.
Routine PictureAttempt(TextRecord record, std::shared_ptr<engine::Texture2D> image,
                       ObserverPtr<TextWait> out) {
    std::string path = TemporaryJpegPath();
    try {
        if (!image) throw std::invalid_argument("There is no image to save.");
        std::vector<std::uint8_t> bytes =
            engine::ImageConversion::EncodeToJPG(*image, RemoteColoringGallery::jpegQuality);
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        if (!file) throw std::runtime_error("Could not write '" + path + "'.");
    } catch (...) {
        // The error_code overload does not throw, so a file that was never created cannot hide the
        // original exception passed on below.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        out->OnError(std::current_exception());
        co_return;
    }
    // The record is given only the file's location, so the file has to stay until the wait is
    // over. The wait itself is then handed on, letting the caller tell a conflict from other
    // endings.
    TextWait wait = record->PushValue(GalleryItem::UriOf(path));
    co_await *wait;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    Answer(out, wait);
}

// A conflict saves the picture again the same way; the incoming location is not used.
CloudWaitStream<std::string> PushPicture(TextRecord record,
                                         std::shared_ptr<engine::Texture2D> image) {
    return RemoteColoringGallery::TryAfterConflict<std::string>(
        engine::rx::Observable::FromCoroutine<TextWait>(
            std::function<Routine(ObserverPtr<TextWait>)>(
                [record, image](ObserverPtr<TextWait> out) {
                    return PictureAttempt(record, image, std::move(out));
                })),
        [record, image](TextWait) { return PushPicture(record, image); });
}

// A missing record, an image that cannot be encoded or written, and a push that ends in an error
// all become the answer false. SaveRoutine can therefore await its three pictures one after
// another and look at the answers afterwards.
Routine SavePicture(std::shared_ptr<Shared> shared, std::string key,
                    std::shared_ptr<engine::Texture2D> image, ObserverPtr<bool> out) {
    TextRecord record;
    if (!shared->repository->TryGetRecord(key, record)) {
        CloudSteps::LogMissingRecord(kStore, key);
        co_return Answer(out, false);
    }
    auto push = ToYieldInstruction(PushPicture(record, image));
    try {
        co_await *push;
    } catch (const std::exception& e) {
        engine::Debug::LogError(fmt::format(
            "{0}: the picture for the record '{1}' was not saved: {2}", kStore, key, e.what()));
        co_return Answer(out, false);
    }
    Answer(out, CloudSteps::EndValue(push->Result(), kStore, "pushing", key).has_value());
}

Routine SaveRoutine(std::shared_ptr<Shared> shared, GallerySaveRequest request,
                    ObserverPtr<bool> out) {
    TextRecord metadataRecord = MetadataRecord(*shared);
    if (!metadataRecord) co_return FailWithoutMetadata(out);
    std::optional<Metadata> read;
    Routine reading = ReadMetadata(metadataRecord, read);
    co_await reading;
    if (!read) co_return Answer(out, false);
    std::optional<Metadata> reserved;
    // The number is claimed before any picture is sent, and again from the incoming metadata on a
    // conflict. If FollowingId() turns 7 into 8 but another device has already pushed 8, the
    // change is applied to that 8 and this save moves on to the number after it.
    std::function<void(Metadata&)> nextNumber = [](Metadata& m) { m.nextId = m.FollowingId(); };
    Routine reserving = PushMetadata(metadataRecord, *read, nextNumber, reserved);
    co_await reserving;
    if (!reserved) co_return Answer(out, false);

    int n = reserved->nextId;
    // The keys are filled in by position: colour, UI, composite. All are strings, so the compiler
    // would not notice a swap.
    Entry entry{request.Id, request.Category, fmt::format("color_{0}", n), fmt::format("ui_{0}", n),
                fmt::format("composite_{0}", n)};
    auto save = [&](const std::string& key, std::shared_ptr<engine::Texture2D> image) {
        return Start<bool>([shared, key, image](ObserverPtr<bool> o) {
            return SavePicture(shared, key, image, std::move(o));
        });
    };
    // The three at the same time.
    auto ui = save(entry.uiId, request.UserUI);
    auto composite = save(entry.compositeId, request.UserComposite);
    auto color = save(entry.colorId, request.UserColor);
    // All three have already started, so the order of these awaits does not matter. Each is
    // awaited even if an earlier one failed, because the results are read together below.
    co_await *ui;
    co_await *composite;
    co_await *color;
    if (!(ui->Result() && composite->Result() && color->Result())) co_return Answer(out, false);

    std::optional<Metadata> listed;
    std::function<void(Metadata&)> append = [entry](Metadata& m) { m.Append(entry); };
    // Starts from the reserved metadata, not from what was first read, since that would put the
    // old nextId back. The entry is listed only after its three pictures are stored, so a failed
    // picture adds no entry.
    Routine listing = PushMetadata(metadataRecord, *reserved, append, listed);
    co_await listing;
    Answer(out, listed.has_value());
}

// The three records of an entry, pulled at the same time.
struct ItemPulls {
    Entry entry;
    std::shared_ptr<ObservableYieldInstruction<TextWait>> composite, ui, color;
};

// Starts the pulls without waiting. The entry is copied into the result, so the caller's metadata
// need not outlive it.
std::optional<ItemPulls> PullItem(Shared& shared, const Entry& entry) {
    ItemPulls pulls{entry, nullptr, nullptr, nullptr};
    std::pair<const std::string*, std::shared_ptr<ObservableYieldInstruction<TextWait>>*> parts[] =
        {{&entry.compositeId, &pulls.composite},
         {&entry.uiId, &pulls.ui},
         {&entry.colorId, &pulls.color}};
    for (auto& [key, pull] : parts) {
        TextRecord record;
        if (!shared.repository->TryGetRecord(*key, record)) {
            CloudSteps::LogMissingRecord(kStore, *key);
            return std::nullopt;
        }
        *pull = ToYieldInstruction(CloudSteps::Pull(record));
    }
    return pulls;
}

Routine AwaitItem(const ItemPulls& pulls, std::optional<GalleryItem>& item) {
    co_await *pulls.composite;
    co_await *pulls.ui;
    co_await *pulls.color;
    auto composite =
        CloudSteps::EndValue(pulls.composite->Result(), kStore, "pulling", pulls.entry.compositeId);
    auto ui = CloudSteps::EndValue(pulls.ui->Result(), kStore, "pulling", pulls.entry.uiId);
    auto color =
        CloudSteps::EndValue(pulls.color->Result(), kStore, "pulling", pulls.entry.colorId);
    // GalleryItem takes composite, UI, colour, the reverse of the order in which SaveRoutine fills
    // an entry. One failed part leaves the item empty.
    if (composite && ui && color)
        item = GalleryItem(pulls.entry.id, pulls.entry.category, *composite, *ui, *color);
}

Routine GetRoutine(std::shared_ptr<Shared> shared, int max,
                   ObserverPtr<std::vector<GalleryItem>> out) {
    TextRecord metadataRecord = MetadataRecord(*shared);
    if (!metadataRecord) co_return FailWithoutMetadata(out);
    std::optional<Metadata> metadata;
    Routine reading = ReadMetadata(metadataRecord, metadata);
    co_await reading;
    if (!metadata) co_return Answer(out, std::vector<GalleryItem>{});

    // A negative max is raised to 0 before the cast; as an unsigned size, -1 would become a huge
    // number and select the whole list.
    std::size_t count =
        std::min(metadata->entries.size(), static_cast<std::size_t>(std::max(max, 0)));
    std::vector<ItemPulls> pulls;
    // The pulls of all chosen entries start before the first await, so they overlap: 20 entries
    // mean 60 pulls under way together.
    for (std::size_t i = 0; i < count; ++i) {
        auto started = PullItem(*shared, metadata->entries[i]);
        if (!started) co_return Answer(out, std::vector<GalleryItem>{});
        pulls.push_back(std::move(*started));
    }
    std::vector<GalleryItem> items;
    for (const ItemPulls& p : pulls) {
        std::optional<GalleryItem> item;
        Routine awaiting = AwaitItem(p, item);
        co_await awaiting;
        // One incomplete picture empties the whole answer; no partial list is returned.
        if (!item) co_return Answer(out, std::vector<GalleryItem>{});
        items.push_back(std::move(*item));
    }
    std::reverse(items.begin(), items.end());
    Answer(out, std::move(items));
}

Routine LatestRoutine(std::shared_ptr<Shared> shared, std::string id, std::string category,
                      ObserverPtr<GalleryItem> out) {
    TextRecord metadataRecord = MetadataRecord(*shared);
    if (!metadataRecord) co_return FailWithoutMetadata(out);
    std::optional<Metadata> metadata;
    Routine reading = ReadMetadata(metadataRecord, metadata);
    co_await reading;
    if (!metadata) co_return Answer(out, GalleryItem{});
    // Entries are stored oldest first, so the first match from the back is the newest. Both id and
    // category must match.
    auto newest =
        std::find_if(metadata->entries.rbegin(), metadata->entries.rend(),
                     [&](const Entry& e) { return e.id == id && e.category == category; });
    if (newest == metadata->entries.rend()) co_return Answer(out, GalleryItem{});
    auto pulls = PullItem(*shared, *newest);
    if (!pulls) co_return Answer(out, GalleryItem{});
    std::optional<GalleryItem> item;
    Routine awaiting = AwaitItem(*pulls, item);
    co_await awaiting;
    Answer(out, item.value_or(GalleryItem{}));
}

}  // namespace

// The metadata record starts as null and is looked up by the first operation, not here.
RemoteColoringGallery::RemoteColoringGallery(
    std::shared_ptr<Quillmoth::CloudSave::IRecordsRepository> repository)
    : shared_(std::make_shared<Shared>(Shared{std::move(repository), nullptr})) {}

SingleValueEnumerator<bool> RemoteColoringGallery::Save(const GallerySaveRequest& request) {
    // The lambda holds its own copy of the request and a share of the state, so the work can go on
    // after the caller's request, or the gallery itself, is gone.
    return SingleValueEnumerator<bool>::Later(
        Start<bool>([shared = shared_, request](ObserverPtr<bool> out) {
            return SaveRoutine(shared, request, std::move(out));
        }));
}

SingleValueEnumerator<std::vector<GalleryItem>> RemoteColoringGallery::Get(int max) {
    return SingleValueEnumerator<std::vector<GalleryItem>>::Later(Start<std::vector<GalleryItem>>(
        [shared = shared_, max](ObserverPtr<std::vector<GalleryItem>> out) {
            return GetRoutine(shared, max, std::move(out));
        }));
}

SingleValueEnumerator<GalleryItem> RemoteColoringGallery::Latest(const std::string& id,
                                                                 const std::string& category) {
    return SingleValueEnumerator<GalleryItem>::Later(
        Start<GalleryItem>([shared = shared_, id, category](ObserverPtr<GalleryItem> out) {
            return LatestRoutine(shared, id, category, std::move(out));
        }));
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
