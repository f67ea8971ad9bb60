/*
 * Loads assets, scenes and remote bundles by address or label, and hands out handles whose outcome
 * arrives later. CurrentCatalogue reads addressables.json under the content root into lookup
 * tables. AddressablesSystem, fetched from the current world, queues operations; its Input hook
 * steps those begun in an earlier frame and runs their handlers once they finish. Scene loads skip
 * that queue and complete from the scene manager's callback, while WaitForCompletion can finish an
 * asset load on the spot. Releasing the last hold drops an operation's handlers and result.
 */
#include "engine/addressables/addressables.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "engine/app/application.h"
#include "engine/content/content_library.h"
#include "engine/content/field_codec.h"
#include "engine/content/resources.h"
#include "engine/core/json_input.h"
#include "engine/log/log.h"
#include "engine/log/run_logged.h"
#include "engine/loop/world.h"

namespace engine {

namespace {

constexpr std::string_view kResourcesPrefix = "Resources/";

// The parsed addressables.json. Assets map an address to a location, labels to a list of
// addresses, scenes to a scene name, and remote groups are keyed by label. The std::less<>
// comparators let a string_view be looked up without building a string.
struct Catalogue {
    std::filesystem::path root;
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> assets;
    std::map<std::string, std::vector<std::string>, std::less<>> labels;
    std::map<std::string, std::string, std::less<>> scenes;
    struct Bundle {
        std::string name;
        long long size = 0;
    };
    struct RemoteGroup {
        std::string baseUrl;
        std::vector<Bundle> bundles;
    };
    std::map<std::string, RemoteGroup, std::less<>> remote;
};

// Parsed once per content root and kept. A change of root replaces the contents in place, so
// pointers and iterators into the old tables must not be held across frames.
Catalogue& CurrentCatalogue() {
    static Catalogue catalogue;
    const auto& root = Content::root();
    if (catalogue.loaded && catalogue.root == root) return catalogue;
    catalogue = Catalogue{};
    catalogue.root = root;
    // Set before the file is read, so a missing or broken file is not tried again on every call;
    // the catalogue then stays as far as it was filled.
    catalogue.loaded = true;
    auto file = root / "addressables.json";
    if (root.empty() || !std::filesystem::exists(file)) return catalogue;
    try {
        std::ifstream in(file, std::ios::binary);
        auto json = ParseJsonInput(std::string(std::istreambuf_iterator<char>(in), {}));
        // The copy needs a name: items() only refers to the object, and a temporary would be gone
        // before the loop body runs.
        const auto assets = json.value("assets", nlohmann::json::object());
        for (auto& [address, location] : assets.items())
            catalogue.assets[address] = location.get<std::string>();
        const auto labels = json.value("labels", nlohmann::json::object());
        for (auto& [label, addresses] : labels.items())
            catalogue.labels[label] = addresses.get<std::vector<std::string>>();
        const auto scenes = json.value("scenes", nlohmann::json::object());
        for (auto& [address, name] : scenes.items())
            catalogue.scenes[address] = name.get<std::string>();
        const auto remote = json.value("remote", nlohmann::json::object());
        for (auto& [label, group] : remote.items()) {
            Catalogue::RemoteGroup g;
            g.baseUrl = group.value("baseUrl", "file://Remote/" + label);
            for (auto& b : group.value("bundles", nlohmann::json::array()))
                g.bundles.push_back({b.at("name").get<std::string>(), b.value("size", 0LL)});
            catalogue.remote[label] = std::move(g);
        }
    } catch (const std::exception& e) {
        detail::ReportContentError(fmt::format("{}: {}", file.string(), e.what()));
    }
    return catalogue;
}

// The operations of one world and the hook that completes them.
class AddressablesSystem {
public:
    explicit AddressablesSystem(World& w) {
        hook_ = w.AddPhaseHook(
            FramePhase::Input, [this] { CompleteDue(); }, -500);
    }

    static AddressablesSystem& Current() {
        return World::Current().GetSystem<AddressablesSystem>();
    }

    // Every call makes its own operation, even for an address already loaded, while operations
    // with the same address and type share one entry that counts them. The lookup itself waits for
    // the step, so an unknown address also fails later, through the handle.
    detail::OperationPtr Load(std::string_view address, const TypeInfo& type) {
        Key key{std::string(address), &type};
        auto& entry = entries_[key];
        if (!entry) entry = std::make_shared<detail::AddressableEntry>();
        ++entry->referenceCount;
        auto op = std::make_shared<detail::AddressableOperation>();
        op->address = key.address;
        op->type = &type;
        op->entry = entry;
        // The frame an operation begins in never steps it: a load begun in frame 7 is stepped in
        // frame 8 at the earliest. Callers thus have the rest of the frame to add handlers.
        op->startFrame = World::Current().clock().frameCount;
        op->step = [](detail::AddressableOperation& o) {
            Finish(o);
            return true;
        };
        pending_.push_back(op);
        loads_.push_back(op);
        return op;
    }

    // Completes an asset load inside the call, handlers included, and returns true even when the
    // load failed. Operations without a type (scenes, sizes, downloads) cannot be hurried, so for
    // them the result only tells whether they are done already.
    bool FinishNow(const detail::OperationPtr& op) {
        if (!op || op->released || op->isDone() || !op->type) return op && op->isDone();
        // Taken out of the queue first, so that the next CompleteDue does not step it again.
        std::erase(pending_, op);
        Finish(*op);
        Complete(*op);
        return true;
    }

    // The oldest load of the address still held, or null.
    detail::OperationPtr HeldLoad(std::string_view address) const {
        // Only the address is compared. If it was loaded as two types, the older load is returned
        // whichever type that was.
        for (const auto& op : loads_)
            if (op->address == address) return op;
        return nullptr;
    }

    // An operation with a reference count of its own, stepped from the next frame.
    detail::OperationPtr Start(std::string address,
                               std::function<bool(detail::AddressableOperation&)> step) {
        auto op = std::make_shared<detail::AddressableOperation>();
        op->address = std::move(address);
        op->entry = std::make_shared<detail::AddressableEntry>();
        op->entry->referenceCount = 1;
        op->startFrame = World::Current().clock().frameCount;
        op->step = std::move(step);
        // An operation without a step is never queued; whoever started it must set its status and
        // call Complete, as LoadSceneAsync does.
        if (op->step) pending_.push_back(op);
        return op;
    }

    static void Complete(detail::AddressableOperation& op) {
        if (op.released) return;
        // The list is moved out before the handlers run, so each runs once and a handler may
        // release this operation without disturbing the loop.
        auto handlers = std::move(op.completed);
        op.completed.clear();
        for (auto& h : handlers) detail::RunLogged(h, "an addressable operation's completion");
    }

    // A hold counts on both the operation and its entry, so Release has to lower both.
    void Acquire(const detail::OperationPtr& op) {
        ++op->holds;
        ++op->entry->referenceCount;
    }

    // A handler added to an operation done already: it runs at the start of a later frame.
    void Defer(const detail::OperationPtr& op, std::function<void()> handler) {
        deferred_.push_back({op, World::Current().clock().frameCount, std::move(handler)});
    }

    // Gives back one hold. Only the last one ends the operation: it is marked released, its
    // handlers are dropped without being called, and its result is cleared. Two loads of one
    // address and type give an entry count of 2, and the entry leaves the map when the second load
    // is released.
    void Release(const detail::OperationPtr& op) {
        if (--op->holds > 0) {
            --op->entry->referenceCount;
            return;
        }
        op->released = true;
        op->completed.clear();
        op->result.reset();
        if (op->type) std::erase(loads_, op);
        if (--op->entry->referenceCount > 0 || !op->type) return;
        auto it = entries_.find(Key{op->address, op->type});
        // The entry is compared as well as the key, so only the one this operation counted on can
        // be removed.
        if (it != entries_.end() && it->second == op->entry) entries_.erase(it);
    }

private:
    // The type is part of the key, so one address loaded as two types has two entries. std::less
    // gives pointers a total order, which a plain < does not promise.
    struct Key {
        std::string address;
        const TypeInfo* type;
        bool operator<(const Key& o) const {
            return address != o.address ? address < o.address
                                        : std::less<const TypeInfo*>()(type, o.type);
        }
    };

    void CompleteDue() {
        int frame = World::Current().clock().frameCount;
        // Handlers deferred in earlier frames run before any operation is stepped in this one.
        RunDeferred(frame);
        std::vector<detail::OperationPtr> due;
        // Due operations are moved to a list of their own before any is stepped, because steps and
        // handlers may start new operations and so change pending_ during the loop.
        std::erase_if(pending_, [&](const detail::OperationPtr& op) {
            if (op->startFrame >= frame) return false;
            due.push_back(op);
            return true;
        });
        for (auto& op : due) {
            // A handler that ran earlier in this loop may have released this operation. It has
            // left the queue already, so skipping it is enough.
            if (op->released) continue;
            // A step that returns false has more to do and goes back in the queue. Its start frame
            // is unchanged, so it is due again in the next frame.
            if (op->step(*op))
                Complete(*op);
            else
                pending_.push_back(op);
        }
    }

    void RunDeferred(int frame) {
        // Collected first for the same reason: a handler may defer another one, which then waits
        // for a later frame.
        std::vector<Deferred> due;
        std::erase_if(deferred_, [&](Deferred& d) {
            if (d.frame >= frame) return false;
            due.push_back(std::move(d));
            return true;
        });
        for (auto& d : due) {
            // The weak pointer keeps a waiting handler from prolonging its operation; once that is
            // gone or released, the handler is dropped.
            auto op = d.op.lock();
            if (!op || op->released) continue;
            detail::RunLogged(d.handler, "an addressable operation's completion");
        }
    }

    struct Deferred {
        std::weak_ptr<detail::AddressableOperation> op;
        int frame = 0;
        std::function<void()> handler;
    };
    std::vector<Deferred> deferred_;

public:
    // Resolves the address and sets the final status, and so serves both as the step of a load and
    // as the body of FinishNow. Each failure leaves a text in op.error and is logged; handlers are
    // left to the caller.
    static void Finish(detail::AddressableOperation& op) {
        auto& catalogue = CurrentCatalogue();
        auto it = catalogue.assets.find(op.address);
        Object* asset = nullptr;
        if (it == catalogue.assets.end()) {
            op.error = fmt::format("No addressable asset has the address '{}'", op.address);
        } else if (!it->second.starts_with(kResourcesPrefix)) {
            op.error = fmt::format("The address '{}' points outside the resources: '{}'",
                                   op.address, it->second);
        } else {
            // Resources are named without the prefix: the location "Resources/ui/icon" is loaded
            // as "ui/icon".
            asset = Resources::Load(std::string_view(it->second).substr(kResourcesPrefix.size()),
                                    *op.type);
            if (!asset)
                op.error = fmt::format("The asset '{}' at '{}' is missing or is not a {}",
                                       op.address, it->second, op.type->fullName);
        }
        if (asset) {
            op.result = asset;
            op.status = AsyncOperationStatus::Succeeded;
        } else {
            op.status = AsyncOperationStatus::Failed;
            Debug::LogError(op.error);
        }
    }

    std::map<Key, std::shared_ptr<detail::AddressableEntry>> entries_;
    std::vector<detail::OperationPtr> pending_;
    std::vector<detail::OperationPtr> loads_;  // asset loads not yet released, oldest first
    Subscription hook_;                        // ends with the system
};

// Ends an operation as failed. It runs no handlers, so the step must still return true, or the
// caller call Complete, for them to hear of it.
void Fail(detail::AddressableOperation& op, std::string error) {
    op.error = std::move(error);
    op.status = AsyncOperationStatus::Failed;
    Debug::LogError(op.error);
}

// The temporary folder comes first, then a subfolder of the persistent one. With neither set the
// path is empty, and callers must test for that, or bundle paths would become relative to the
// working directory.
std::filesystem::path CachePath() {
    if (!Application::temporaryCachePath().empty()) return Application::temporaryCachePath();
    if (!Application::persistentDataPath().empty())
        return std::filesystem::path(Application::persistentDataPath()) / "AddressablesCache";
    return {};
}

// The label's remote group; null (with the error set) when the label is unknown or has none.
const Catalogue::RemoteGroup* GroupOf(std::string_view label, std::string& error) {
    // The error is only written for a key that is neither a label nor an asset address. A known
    // key without a remote group returns null with the error untouched, which callers read as
    // nothing to download.
    auto& catalogue = CurrentCatalogue();
    if (auto it = catalogue.remote.find(label); it != catalogue.remote.end()) return &it->second;
    if (!catalogue.labels.contains(label) && !catalogue.assets.contains(label))
        error = fmt::format("No addressable content has the key '{}'", label);
    return nullptr;
}

// A bundle counts as cached when a file of exactly the listed size lies at cache/label/name. For a
// listed size of 4096, a file cut short at 1000 bytes is not cached and will be fetched again. The
// contents are not compared.
bool IsCached(std::string_view label, const Catalogue::Bundle& bundle) {
    auto cache = CachePath();
    if (cache.empty()) return false;
    std::error_code ec;
    auto file = cache / std::string(label) / bundle.name;
    auto size = std::filesystem::file_size(file, ec);
    // The error code is tested first, since the size means nothing when the file could not be
    // read.
    return !ec && static_cast<long long>(size) == bundle.size;
}

// Where a bundle is fetched from: a file path, or an error for what cannot be fetched yet.
std::filesystem::path SourceOf(const Catalogue::RemoteGroup& group, std::string_view label,
                               std::string& error) {
    constexpr std::string_view kFile = "file://";
    std::string_view url = group.baseUrl;
    if (!url.starts_with(kFile)) {
        error = fmt::format(
            "Cannot download '{}': unsupported URL '{}' (only file:// is supported)", label, url);
        return {};
    }
    std::filesystem::path path(url.substr(kFile.size()));
    return path.is_absolute() ? path : CurrentCatalogue().root / path;
}

// A one-frame operation on a label's remote group (null for a label with nothing remote); an
// unknown label fails.
template <class Work>
detail::OperationPtr StartForLabel(std::string_view label, Work work) {
    // The label is copied into the step because the caller's string_view may be gone by the time
    // it runs. The group is looked up inside the step too, so no pointer into the catalogue
    // outlives a frame.
    return AddressablesSystem::Current().Start(
        std::string(label), [label = std::string(label), work](detail::AddressableOperation& o) {
            std::string error;
            auto group = GroupOf(label, error);
            // The text, not the null group, marks failure: a known label without remote content
            // also has no group, and it succeeds.
            if (!error.empty()) {
                Fail(o, error);
                return true;
            }
            work(o, label, group);
            o.status = AsyncOperationStatus::Succeeded;
            return true;
        });
}

}  // namespace

bool AsyncOperationHandleBase::WaitForCompletion() const {
    if (!IsValid()) return false;
    return AddressablesSystem::Current().FinishNow(op_);
}

// With a byte total the value follows the bytes copied so far. Other operations jump from 0 to 1
// when done, as does a download with nothing to fetch.
float AsyncOperationHandleBase::PercentComplete() const {
    if (!IsValid()) return 0.0f;
    if (op_->totalBytes > 0 && !op_->isDone()) return GetDownloadStatus().Percent();
    return op_->isDone() ? 1.0f : 0.0f;
}

AsyncOperationHandleBase::DownloadStatus AsyncOperationHandleBase::GetDownloadStatus() const {
    if (!IsValid()) return {};
    return {op_->totalBytes, op_->downloadedBytes};
}

const std::string& AsyncOperationHandleBase::OperationException() const {
    // A static string, so that an invalid handle also has something to return a reference to.
    static const std::string none;
    return IsValid() ? op_->error : none;
}

// Handlers never run inside this call. If the operation is done, the handler is deferred to a
// later frame; otherwise it joins the list that Complete runs. On an invalid handle it is dropped.
void AsyncOperationHandleBase::AddCompletedRaw(std::function<void()> handler) const {
    if (!IsValid()) return;
    if (op_->isDone())
        AddressablesSystem::Current().Defer(op_, std::move(handler));
    else
        op_->completed.push_back(std::move(handler));
}

void AsyncOperationHandleAwaiter::await_suspend(Routine::Handle h) const {
    // The wait holds no ownership. A routine also resumes when the operation is released or
    // destroyed, so it cannot hang on one that will never complete.
    std::weak_ptr<detail::AddressableOperation> weak = op;
    detail::BeginPredicateWait(h.promise().state, h, [weak] {
        auto o = weak.lock();
        return !o || o->released || o->isDone();
    });
}

void AssetReference::ReleaseAsset() {
    // The check keeps a reference that was never loaded, or was released already, from logging an
    // error; clearing the handle afterwards makes a second call do nothing.
    if (operation_.IsValid()) Addressables::Release(operation_);
    operation_ = {};
}

detail::OperationPtr Addressables::Load(std::string_view address, const TypeInfo& type) {
    return AddressablesSystem::Current().Load(address, type);
}

void Addressables::Acquire(const AsyncOperationHandleBase& handle) {
    if (!handle.IsValid()) {
        Debug::LogError(
            "Addressables.ResourceManager.Acquire: the handle is not valid (never loaded, or "
            "released already)");
        return;
    }
    AddressablesSystem::Current().Acquire(handle.operation());
}

void Addressables::Release(const AsyncOperationHandleBase& handle) {
    if (!handle.IsValid()) {
        Debug::LogError(
            "Addressables.Release: the handle is not valid (never loaded, or released already)");
        return;
    }
    AddressablesSystem::Current().Release(handle.operation());
}

// Releases one hold on the oldest load under the key. An address loaded twice therefore needs two
// calls.
void Addressables::Release(std::string_view key) {
    auto& system = AddressablesSystem::Current();
    auto load = system.HeldLoad(key);
    if (!load) {
        Debug::LogError(
            fmt::format("Addressables.Release: nothing is loaded under the key '{}'", key));
        return;
    }
    system.Release(load);
}

// Returns a handle in every case. The scene manager does the loading, and the operation only
// mirrors its outcome: the callback copies the scene and status over, then runs the handlers.
SceneHandle Addressables::LoadSceneAsync(std::string_view address, LoadSceneMode mode,
                                         bool activateOnLoad, int priority, bool releaseOnUnload) {
    auto& system = AddressablesSystem::Current();
    std::string name = SceneNameOf(address);
    auto load = SceneManager::LoadSceneAsync(name, mode);
    if (!load) {
        // The failure still comes on a later frame, like every outcome.
        auto error = fmt::format("No scene '{}' for the address '{}'", name, address);
        return SceneHandle(
            system.Start(std::string(address), [error](detail::AddressableOperation& o) {
                Fail(o, error);
                return true;
            }));
    }
    load->SetAllowSceneActivation(activateOnLoad);
    load->SetPriority(priority);
    // Started without a step, since the scene load's callback completes it and CompleteDue must
    // not.
    auto op = system.Start(std::string(address), nullptr);
    op->releaseOnUnload = releaseOnUnload;
    std::weak_ptr<detail::AddressableOperation> weak = op;
    load->AddCompleted([weak, name](AsyncOperation& done) {
        auto o = weak.lock();
        // A handle released during the load gets no scene, status or handlers, and no unload
        // listener is added for it.
        if (!o || o->released) return;
        if (done.succeeded()) {
            o->scene = done.scene();
            o->status = AsyncOperationStatus::Succeeded;
            // The listener needs its own event handle to remove itself, but Add returns that only
            // after the listener is made; the shared id bridges the gap.
            if (o->releaseOnUnload) {
                // Unloading the scene by any path ends the handle's life with it.
                auto id = std::make_shared<EventHandle>();
                *id = SceneManager::sceneUnloaded().Add([weak, id, scene = o->scene](Scene s) {
                    if (s != scene) return;
                    // Removed before the release, so it acts once, even when the operation is
                    // already gone.
                    SceneManager::sceneUnloaded().Remove(*id);
                    auto held = weak.lock();
                    if (held && !held->released) Addressables::Release(SceneHandle(held));
                });
            }
        } else {
            Fail(*o, fmt::format("The scene '{}' failed to load", name));
        }
        // Handlers run last, after the status and scene they may read are set, and on failure as
        // well as success.
        AddressablesSystem::Complete(*o);
    });
    return SceneHandle(op);
}

// Returns null, after logging, unless the handle's load has succeeded.
std::shared_ptr<AsyncOperation> Addressables::UnloadSceneAsync(const SceneHandle& handle) {
    if (!handle.IsDone() || handle.Status() != AsyncOperationStatus::Succeeded) {
        Debug::LogError("Addressables.UnloadSceneAsync: the handle holds no loaded scene");
        return nullptr;
    }
    auto unload = SceneManager::UnloadSceneAsync(handle.Result().Scene);
    // Tested again because the unload listener set up by LoadSceneAsync may have released the
    // handle already. The scene is read from the handle above, before this release.
    if (handle.IsValid()) Release(handle);
    return unload;
}

// Sums the listed sizes of the bundles not yet cached. With bundles of 100 and 250 bytes and only
// the first cached, the result is 250; a label without remote content gives 0.
DownloadSizeHandle Addressables::GetDownloadSizeAsync(std::string_view label) {
    return DownloadSizeHandle(
        StartForLabel(label, [](detail::AddressableOperation& o, const std::string& key,
                                const Catalogue::RemoteGroup* group) {
            if (group)
                for (auto& b : group->bundles)
                    if (!IsCached(key, b)) o.downloadSize += b.size;
        }));
}

// A key may be a remote label, a plain label or an asset address; an address brings in each remote
// group whose label lists it. One unknown key fails the whole request, while an empty list
// succeeds with 0.
DownloadSizeHandle Addressables::GetDownloadSizeAsync(const std::vector<std::string>& keys) {
    std::string name = "[";
    // The operation is named after its keys: "a" and "b" give "[a, b]".
    for (const auto& key : keys) name += (name.size() > 1 ? ", " : "") + key;
    return DownloadSizeHandle(
        AddressablesSystem::Current().Start(name + "]", [keys](detail::AddressableOperation& o) {
            auto& catalogue = CurrentCatalogue();
            // A set, so a group reached through several keys is counted once. Sizes are added only
            // after all keys have passed, which leaves the total at 0 on failure.
            std::set<std::string, std::less<>> groups;
            for (const auto& key : keys) {
                if (catalogue.remote.contains(key)) groups.insert(key);
                bool known = catalogue.labels.contains(key) || catalogue.assets.contains(key) ||
                             catalogue.remote.contains(key);
                for (const auto& [label, addresses] : catalogue.labels) {
                    if (!catalogue.remote.contains(label)) continue;
                    if (std::find(addresses.begin(), addresses.end(), key) == addresses.end())
                        continue;
                    groups.insert(label);
                    known = true;
                }
                if (!known) {
                    Fail(o, fmt::format("No addressable content has the key '{}'", key));
                    return true;
                }
            }
            for (const auto& label : groups)
                for (auto& b : catalogue.remote.find(label)->second.bundles)
                    if (!IsCached(label, b)) o.downloadSize += b.size;
            o.status = AsyncOperationStatus::Succeeded;
            return true;
        }));
}

DownloadSizeHandle Addressables::GetDownloadSizeAsync(
    const std::vector<AssetReference>& references) {
    std::vector<std::string> keys;
    keys.reserve(references.size());
    for (const auto& reference : references) keys.push_back(reference.RuntimeKey());
    return GetDownloadSizeAsync(keys);
}

// Copies a label's missing bundles into the cache, one per frame. What to fetch is settled here,
// at the call, but an error found now is kept and reported by the step, so that it too arrives
// through the handle.
AsyncOperationHandleBase Addressables::DownloadDependenciesAsync(std::string_view label) {
    std::string error;
    auto group = GroupOf(label, error);
    // Copies of the bundles, since the step runs over several frames and the catalogue may be
    // reloaded in between.
    std::vector<Catalogue::Bundle> todo;
    if (group)
        for (auto& b : group->bundles)
            if (!IsCached(label, b)) todo.push_back(b);
    std::filesystem::path source =
        group && !todo.empty() ? SourceOf(*group, label, error) : std::filesystem::path();
    auto cache = CachePath();
    if (error.empty() && !todo.empty() && cache.empty())
        error =
            fmt::format("Cannot download '{}': the app has no data folder for the cache", label);
    // Captured by value in the mutable step, which keeps its own position from one frame to the
    // next.
    std::size_t next = 0;
    auto op = AddressablesSystem::Current().Start(
        std::string(label),
        [=, label = std::string(label)](detail::AddressableOperation& o) mutable {
            if (!error.empty()) {
                Fail(o, error);
                return true;
            }
            if (next < todo.size()) {
                auto& bundle = todo[next++];
                auto from = source / bundle.name;
                auto to = cache / label / bundle.name;
                std::error_code ec;
                std::filesystem::create_directories(to.parent_path(), ec);
                if (!std::filesystem::exists(from, ec)) {
                    Fail(o, fmt::format("Cannot download '{}': the bundle '{}' is missing at '{}'",
                                        label, bundle.name, from.string()));
                    return true;
                }
                std::filesystem::copy_file(from, to,
                                           std::filesystem::copy_options::overwrite_existing, ec);
                if (ec) {
                    Fail(o, fmt::format("Cannot download '{}': copying '{}' failed: {}", label,
                                        bundle.name, ec.message()));
                    return true;
                }
                // Counted only after the copy has succeeded, so a failed bundle does not add to
                // the progress.
                o.downloadedBytes += bundle.size;
                // The last copy falls through to success in the same frame: three bundles take
                // three steps, not four. With nothing to fetch, the first step succeeds directly.
                if (next < todo.size()) return false;
            }
            o.status = AsyncOperationStatus::Succeeded;
            return true;
        });
    // Set after Start but still before the first step, which waits for a later frame, so progress
    // has its total from the beginning.
    for (auto& b : todo) op->totalBytes += b.size;
    return AsyncOperationHandleBase(op);
}

// Removes only the files listed for the label's group. A bundle that was never cached is no error,
// and a label without remote content succeeds with nothing done.
AsyncOperationHandleBase Addressables::ClearDependencyCacheAsync(std::string_view label) {
    return AsyncOperationHandleBase(
        StartForLabel(label, [](detail::AddressableOperation&, const std::string& key,
                                const Catalogue::RemoteGroup* group) {
            auto cache = CachePath();
            std::error_code ec;
            if (group && !cache.empty())
                for (auto& b : group->bundles) std::filesystem::remove(cache / key / b.name, ec);
        }));
}

std::string Addressables::CacheFolder() {
    return CachePath().string();
}

// The location as the catalogue has it, prefix included, or an empty string for an unknown
// address.
std::string Addressables::LocationOf(std::string_view address) {
    auto& assets = CurrentCatalogue().assets;
    auto it = assets.find(address);
    return it == assets.end() ? std::string() : it->second;
}

// An address missing from the scene table is taken to be the scene name itself.
std::string Addressables::SceneNameOf(std::string_view address) {
    auto& scenes = CurrentCatalogue().scenes;
    auto it = scenes.find(address);
    return it == scenes.end() ? std::string(address) : it->second;
}

// A copy, empty for an unknown label, so the caller may keep it when the catalogue is reloaded.
std::vector<std::string> Addressables::AddressesWithLabel(std::string_view label) {
    auto& labels = CurrentCatalogue().labels;
    auto it = labels.find(label);
    return it == labels.end() ? std::vector<std::string>() : it->second;
}

}  // namespace engine

ENGINE_REGISTER(engine::AssetReference, void, "Engine.AddressableAssets.AssetReference",
                t.Field("m_AssetGUID", &engine::AssetReference::m_AssetGUID))
ENGINE_REGISTER(engine::AssetLabelReference, void, "Engine.AddressableAssets.AssetLabelReference",
                t.Field("m_labelString", &engine::AssetLabelReference::m_labelString))
