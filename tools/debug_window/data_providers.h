#pragma once
// What a member tab of the debug window shows: titled groups of member instances. The scene,
// static and app-info providers read the service's attribute mapping (none yet: nothing to show);
// an instance provider scans its own object on every call.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_info.h"
#include "engine/scene/component.h"
#include "tools/debug_window/attribute_mapping.h"
#include "tools/debug_window/member_model.h"

namespace Quillmoth::DebugWindow {

class IDataProvider {
public:
    virtual ~IDataProvider() = default;
    virtual std::string Title() const = 0;
};

}  // namespace Quillmoth::DebugWindow

namespace Quillmoth::DebugWindow::DataProviders {

class IMemberCategoryGroup {
public:
    virtual ~IMemberCategoryGroup() = default;
    virtual std::string Title() const = 0;
    virtual const std::vector<Models::InstancePtr>& MemberInstances() const = 0;
};
using GroupPtr = std::shared_ptr<const IMemberCategoryGroup>;

class IMemberCollectionProvider : public IDataProvider {
public:
    // False, with no groups, while there is nothing to show yet.
    virtual bool TryGetMembers(std::vector<GroupPtr>& groups) = 0;
};

class MemberGroup : public IMemberCategoryGroup {
public:
    MemberGroup(std::string title, std::vector<Models::InstancePtr> members)
        : title_(std::move(title)), members_(std::move(members)) {}
    std::string Title() const override { return title_; }
    const std::vector<Models::InstancePtr>& MemberInstances() const override { return members_; }

private:
    std::string title_;
    std::vector<Models::InstancePtr> members_;
};

// One component of one scene object: "Object [Type]".
class SceneComponentCategoryGroup : public IMemberCategoryGroup {
public:
    explicit SceneComponentCategoryGroup(engine::Object& component);
    std::string Title() const override { return title_; }
    const std::vector<Models::InstancePtr>& MemberInstances() const override { return members_; }
    void AddMember(Models::InstancePtr member) { members_.push_back(std::move(member)); }

private:
    std::string title_;
    std::vector<Models::InstancePtr> members_;
};

// Every field and method of one object, as the type it was registered under (or a base of it)
// declares them.
class InstanceDataProvider : public IMemberCollectionProvider {
public:
    // Marks every member an instance provider lists.
    class InstanceDebugInfo : public Attributes::IDebugInfo {
    public:
        static const Models::DebugInfoPtr& Tag();
    };

    // Throws std::invalid_argument "{0} must inherit from {1}!" when `typeMask` is given and the
    // object is not one.
    InstanceDataProvider(engine::Object* instance, const engine::TypeInfo* typeMask = nullptr,
                         std::optional<std::string> title = std::nullopt);
    // A plain object of a registered struct or class.
    InstanceDataProvider(void* instance, const engine::TypeInfo& instanceType,
                         std::optional<std::string> title = std::nullopt);

    std::string Title() const override { return title_; }
    const engine::TypeInfo& InstanceType() const { return *type_; }
    // The object shown (an engine object, or the plain object's address).
    const void* Instance() const;
    // "Fields" then "Methods", each only when not empty; a destroyed object has neither.
    bool TryGetMembers(std::vector<GroupPtr>& groups) override;

private:
    engine::Ref<engine::Object> object_;
    void* plain_ = nullptr;
    const engine::TypeInfo* type_;
    std::string title_;
};

// The marked members of components in the loaded scenes, grouped per component.
template <class TAttribute>
class SceneMemberProviderBase : public IMemberCollectionProvider {
public:
    bool TryGetMembers(std::vector<GroupPtr>& groups) override {
        groups.clear();
        if (descriptors_.empty() && !FillFromMapping()) return false;
        groups = Collect(descriptors_);
        return true;
    }

protected:
    using DescriptorMap = std::map<const engine::TypeInfo*, std::vector<Models::DescriptorPtr>>;
    static std::vector<GroupPtr> Collect(const DescriptorMap& descriptors);

private:
    bool FillFromMapping();
    DescriptorMap descriptors_;
};

// The marked static members, one group per declaring type.
template <class TAttribute>
class StaticClassMemberProviderBase : public IMemberCollectionProvider {
public:
    bool TryGetMembers(std::vector<GroupPtr>& groups) override {
        groups.clear();
        if (members_.empty() && !FillFromMapping()) return false;
        // By the types' full names, so the order does not depend on where types live.
        std::vector<const engine::TypeInfo*> types;
        for (auto& [type, list] : members_)
            if (!list.empty()) types.push_back(type);
        std::sort(types.begin(), types.end(),
                  [](auto* a, auto* b) { return a->fullName < b->fullName; });
        for (auto* type : types)
            groups.push_back(std::make_shared<MemberGroup>(type->name, members_.at(type)));
        return true;
    }

private:
    bool FillFromMapping();
    std::map<const engine::TypeInfo*, std::vector<Models::InstancePtr>> members_;
};

// The mapping of the installed service, or null.
std::shared_ptr<IDebugAttributeMapping> CurrentAttributeMapping();

template <class TAttribute>
bool SceneMemberProviderBase<TAttribute>::FillFromMapping() {
    auto mapping = CurrentAttributeMapping();
    if (!mapping) return false;
    descriptors_ =
        mapping->GetInstanceDescriptorsForAttribute<TAttribute>(&engine::Component::StaticType());
    return true;
}

template <class TAttribute>
bool StaticClassMemberProviderBase<TAttribute>::FillFromMapping() {
    auto mapping = CurrentAttributeMapping();
    if (!mapping) return false;
    members_ = mapping->GetStaticMembersForAttribute<TAttribute>();
    return true;
}

// Implemented once for every attribute type: the component search does not depend on it.
std::vector<GroupPtr> CollectSceneGroups(
    const std::map<const engine::TypeInfo*, std::vector<Models::DescriptorPtr>>& descriptors);

template <class TAttribute>
std::vector<GroupPtr> SceneMemberProviderBase<TAttribute>::Collect(
    const DescriptorMap& descriptors) {
    return CollectSceneGroups(descriptors);
}

}  // namespace Quillmoth::DebugWindow::DataProviders

namespace Quillmoth::DebugWindow::UI {

class SceneDebugMemberProvider
    : public DataProviders::SceneMemberProviderBase<ShowInDebugWindowAttribute> {
public:
    std::string Title() const override { return "Scene Items"; }
};

class StaticDebugMemberProvider
    : public DataProviders::StaticClassMemberProviderBase<ShowInDebugWindowAttribute> {
public:
    std::string Title() const override { return "Static Items"; }
};

}  // namespace Quillmoth::DebugWindow::UI

namespace Quillmoth::DebugWindow::DataProviders {

// The application's details, in five static classes whose members carry AppInfoAttribute.
class AppDetailsMemberProvider
    : public StaticClassMemberProviderBase<Attributes::AppInfoAttribute> {
public:
    std::string Title() const override { return "App Info"; }

    struct AppOverview {
        ENGINE_STRUCT(AppOverview)
        static std::string AppIdentifier();
        static std::string Version();
        static std::string EngineVersion();
    };
    struct Timing {
        ENGINE_STRUCT(Timing)
        static int TargetFrameRate();
        static void SetTargetFrameRate(int value);
        static float TimeScale();
        static void SetTimeScale(float value);
    };
    struct Memory {
        ENGINE_STRUCT(Memory)
        static std::string ManagedHeap();
        static std::string Gpu();
        static std::string TotalAllocated();
        static std::string TotalReserved();
    };
    struct DeviceDetails {
        ENGINE_STRUCT(DeviceDetails)
        static std::string OS();
        static std::string DeviceModel();
        static std::string InternetReachability();
        static std::string SystemLanguage();
        static std::string CPU();
    };
    struct GraphicsDetails {
        ENGINE_STRUCT(GraphicsDetails)
        static std::string Screen();
        static std::string GraphicsApi();
        static std::string GPU();
        static std::string SupportsInstancing();
    };
};

}  // namespace Quillmoth::DebugWindow::DataProviders
