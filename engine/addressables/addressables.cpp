#include "engine/addressables/addressables.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/content_library.h"
#include "engine/content/field_codec.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/log/run_logged.h"
#include "engine/loop/world.h"

namespace engine {

namespace {

constexpr std::string_view kResourcesPrefix = "Resources/";

struct Catalogue {
    std::filesystem::path root;
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> assets;
    std::map<std::string, std::vector<std::string>, std::less<>> labels;
};

Catalogue& CurrentCatalogue() {
    static Catalogue catalogue;
    const auto& root = Content::root();
    if (catalogue.loaded && catalogue.root == root) return catalogue;
    catalogue = Catalogue{root, true, {}, {}};
    auto file = root / "addressables.json";
    if (root.empty() || !std::filesystem::exists(file)) return catalogue;
    try {
        std::ifstream in(file);
        auto json = nlohmann::json::parse(in);
        const auto assets = json.value("assets", nlohmann::json::object());
        for (auto& [address, location] : assets.items()) catalogue.assets[address] = location.get<std::string>();
        const auto labels = json.value("labels", nlohmann::json::object());
        for (auto& [label, addresses] : labels.items())
            catalogue.labels[label] = addresses.get<std::vector<std::string>>();
    } catch (const std::exception& e) {
        detail::ReportContentError(fmt::format("{}: {}", file.string(), e.what()));
    }
    return catalogue;
}

// The operations of one world and the hook that completes them.
class AddressablesSystem {
public:
    explicit AddressablesSystem(World& w) {
        w.AddPhaseHook(FramePhase::Input, [this] { CompleteDue(); }, -500);
    }

    static AddressablesSystem& Current() { return World::Current().GetSystem<AddressablesSystem>(); }

    detail::OperationPtr Load(std::string_view address, const TypeInfo& type) {
        Key key{std::string(address), &type};
        auto& entry = entries_[key];
        if (!entry) entry = std::make_shared<detail::AddressableEntry>();
        ++entry->referenceCount;
        auto op = std::make_shared<detail::AddressableOperation>();
        op->address = key.address;
        op->type = &type;
        op->entry = entry;
        op->startFrame = World::Current().clock().frameCount;
        pending_.push_back(op);
        return op;
    }

    void Release(const detail::OperationPtr& op) {
        op->released = true;
        op->completed.clear();
        op->result.reset();
        if (--op->entry->referenceCount > 0) return;
        auto it = entries_.find(Key{op->address, op->type});
        if (it != entries_.end() && it->second == op->entry) entries_.erase(it);
    }

private:
    struct Key {
        std::string address;
        const TypeInfo* type;
        bool operator<(const Key& o) const {
            return address != o.address ? address < o.address : std::less<const TypeInfo*>()(type, o.type);
        }
    };

    void CompleteDue() {
        int frame = World::Current().clock().frameCount;
        std::vector<detail::OperationPtr> due;
        std::erase_if(pending_, [&](const detail::OperationPtr& op) {
            if (op->startFrame >= frame) return false;
            due.push_back(op);
            return true;
        });
        for (auto& op : due) {
            if (op->released) continue;
            Finish(*op);
            auto handlers = std::move(op->completed);
            op->completed.clear();
            for (auto& h : handlers) detail::RunLogged(h, "an addressable load's completion");
        }
    }

    static void Finish(detail::AddressableOperation& op) {
        auto& catalogue = CurrentCatalogue();
        auto it = catalogue.assets.find(op.address);
        Object* asset = nullptr;
        if (it == catalogue.assets.end()) {
            op.error = fmt::format("No addressable asset has the address '{}'", op.address);
        } else if (!it->second.starts_with(kResourcesPrefix)) {
            op.error = fmt::format("The address '{}' points outside the resources: '{}'", op.address, it->second);
        } else {
            asset = Resources::Load(std::string_view(it->second).substr(kResourcesPrefix.size()), *op.type);
            if (!asset)
                op.error = fmt::format("The asset '{}' at '{}' is missing or is not a {}", op.address, it->second,
                                       op.type->fullName);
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
};

}  // namespace

const std::string& AsyncOperationHandleBase::OperationException() const {
    static const std::string none;
    return IsValid() ? op_->error : none;
}

void AsyncOperationHandleBase::AddCompletedRaw(std::function<void()> handler) const {
    if (!IsValid()) return;
    if (op_->isDone()) handler();
    else op_->completed.push_back(std::move(handler));
}

void AssetReference::ReleaseAsset() {
    if (operation_.IsValid()) Addressables::Release(operation_);
    operation_ = {};
}

detail::OperationPtr Addressables::Load(std::string_view address, const TypeInfo& type) {
    return AddressablesSystem::Current().Load(address, type);
}

void Addressables::Release(const AsyncOperationHandleBase& handle) {
    if (!handle.IsValid()) {
        Debug::LogError("Addressables.Release: the handle is not valid (never loaded, or released already)");
        return;
    }
    AddressablesSystem::Current().Release(handle.operation());
}

std::string Addressables::LocationOf(std::string_view address) {
    auto& assets = CurrentCatalogue().assets;
    auto it = assets.find(address);
    return it == assets.end() ? std::string() : it->second;
}

std::vector<std::string> Addressables::AddressesWithLabel(std::string_view label) {
    auto& labels = CurrentCatalogue().labels;
    auto it = labels.find(label);
    return it == labels.end() ? std::vector<std::string>() : it->second;
}

}  // namespace engine

ENGINE_REGISTER(engine::AssetReference, void, "Engine.AddressableAssets.AssetReference",
                t.Field("m_AssetGUID", &engine::AssetReference::m_AssetGUID))
