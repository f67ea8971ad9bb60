/*
 * Supplies the debug window's tabs with titled groups of members bound to something that can be
 * read. Scene groups come from matching the attribute mapping's descriptors against the components
 * of the current world, while an instance provider asks for the descriptors of one object's type
 * and binds them to that object. The application details are plain static getters; the
 * registrations at the end mark them so that the static member provider finds them through the
 * same mapping.
 */
#include "tools/debug_window/data_providers.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/app/application.h"
#include "engine/app/display_texts.h"
#include "engine/app/memory_figures.h"
#include "engine/app/screen.h"
#include "engine/app/system_info.h"
#include "engine/loop/time.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"
#include "tools/debug_window/debug_service_container.h"

namespace Quillmoth::DebugWindow::DataProviders {

using Models::DescriptorPtr;
using Models::InstancePtr;
using Models::MemberTarget;

// Null covers two cases: no service is installed, or the service has no mapping to give.
// FillFromMapping then reports false and its provider's cache stays empty, so the next
// TryGetMembers asks again.
std::shared_ptr<IDebugAttributeMapping> CurrentAttributeMapping() {
    std::shared_ptr<IDebugAttributeMapping> mapping;
    if (IDebugService* service = DebugServiceContainer::Instance())
        if (service->TryGetAttributeMapping(mapping)) return mapping;
    return nullptr;
}

// A component is titled by the scene object that owns it, any other object by its own name. A
// component of type Light on the object "Lamp" gives "Lamp [Light]".
SceneComponentCategoryGroup::SceneComponentCategoryGroup(engine::Object& component) {
    auto* asComponent = dynamic_cast<engine::Component*>(&component);
    std::string owner = asComponent ? asComponent->sceneObject()->name() : component.name();
    title_ = owner + " [" + component.GetType().name + "]";
}

const Models::DebugInfoPtr& InstanceDataProvider::InstanceDebugInfo::Tag() {
    // One shared tag, made on the first call, serves every instance provider.
    static const Models::DebugInfoPtr tag = std::make_shared<InstanceDebugInfo>();
    return tag;
}

InstanceDataProvider::InstanceDataProvider(engine::Object* instance,
                                           const engine::TypeInfo* typeMask,
                                           std::optional<std::string> title)
    : object_(instance) {
    // Has to come before GetType(), which needs a live object.
    if (!instance) throw std::invalid_argument("An instance tab needs an object");
    const engine::TypeInfo& own = instance->GetType();
    if (typeMask && !own.IsSubclassOf(*typeMask))
        throw std::invalid_argument(
            fmt::format("{} must inherit from {}!", own.fullName, typeMask->name));
    // The mask, when given, decides which type's members are listed, but the default title still
    // names the object's own type. A Crate shown through the mask Item is titled "Crate".
    type_ = typeMask ? typeMask : &own;
    title_ = title ? *title : own.name;
}

// The address carries no type of its own, so the caller must pass the type the object really has.
// Both the object and the type info are held by address and must outlive this provider.
InstanceDataProvider::InstanceDataProvider(void* instance, const engine::TypeInfo& instanceType,
                                           std::optional<std::string> title)
    : plain_(instance), type_(&instanceType) {
    if (!instance) throw std::invalid_argument("An instance tab needs an object");
    title_ = title ? *title : instanceType.name;
}

// Each constructor sets just one of the two pointers, so a non-null plain_ settles which kind of
// object is shown.
const void* InstanceDataProvider::Instance() const {
    return plain_ ? plain_ : static_cast<const void*>(object_.get());
}

// Returns true in every case, even with no groups: unlike the mapping-based providers, an instance
// tab has nothing to wait for. Descriptors are fetched and bound anew on each call.
bool InstanceDataProvider::TryGetMembers(std::vector<GroupPtr>& groups) {
    groups.clear();
    MemberTarget target;
    if (plain_)
        target.plain = plain_;
    else if (object_)
        target.object = object_.get();
    else
        return true;  // the object is gone: nothing to list
    std::vector<InstancePtr> fields;
    std::vector<InstancePtr> methods;
    for (const DescriptorPtr& d : Models::MemberDescriptorUtilities::GetDynamicDebugMembers(
             *type_, Models::InstanceBindingFlags, InstanceDebugInfo::Tag())) {
        // Whatever is not a method descriptor counts as a field. Both lists keep the order in
        // which the descriptors arrive.
        InstancePtr made = Models::MemberInstanceUtilities::Create(d, target);
        (dynamic_cast<const Models::IMethodDescriptor*>(d.get()) ? methods : fields)
            .push_back(std::move(made));
    }
    if (!fields.empty()) groups.push_back(std::make_shared<MemberGroup>("Fields", fields));
    if (!methods.empty()) groups.push_back(std::make_shared<MemberGroup>("Methods", methods));
    return true;
}

// Gives one group per matching component, so two components of the same type yield two groups
// built from the same descriptors.
std::vector<GroupPtr> CollectSceneGroups(
    const std::map<const engine::TypeInfo*, std::vector<DescriptorPtr>>& descriptors) {
    std::vector<GroupPtr> groups;
    // Scene objects in the order met, their components in order; inactive ones too.
    for (engine::SceneObject* root : engine::World::Current().AllRootObjects()) {
        for (engine::Component* component :
             root->GetComponentsInChildren<engine::Component>(true)) {
            // Only a component's own type counts: a subclass of a mapped type has no group.
            auto found = descriptors.find(&component->GetType());
            if (found == descriptors.end()) continue;
            // Filled while still mutable: once in the list, the group is reachable only through a
            // pointer to const.
            auto group = std::make_shared<SceneComponentCategoryGroup>(*component);
            // Binding happens here: each descriptor is paired with this very component, so a
            // member reads from the right object.
            for (const DescriptorPtr& d : found->second)
                group->AddMember(
                    Models::MemberInstanceUtilities::Create(d, MemberTarget::Of(component)));
            // A type can be in the map with an empty list; its components then get no heading.
            if (!group->MemberInstances().empty()) groups.push_back(std::move(group));
        }
    }
    return groups;
}

namespace {

// Integer division drops the fraction: 1572864 bytes, one and a half times 1048576, reads "1 MB",
// and anything under 1048576 reads "0 MB".
std::string Megabytes(long long bytes) {
    return fmt::format("{} MB", bytes / 1048576LL);
}

}  // namespace

std::string AppDetailsMemberProvider::AppOverview::AppIdentifier() {
    return engine::Application::identifier();
}
std::string AppDetailsMemberProvider::AppOverview::Version() {
    return engine::Application::version();
}
std::string AppDetailsMemberProvider::AppOverview::EngineVersion() {
    return std::string(engine::DisplayTexts::EngineVersion());
}

int AppDetailsMemberProvider::Timing::TargetFrameRate() {
    return engine::Application::targetFrameRate();
}
// Registered as the property's setter, which makes the row writable. The value is handed on as
// given, with no range check here; SetTimeScale works the same way.
void AppDetailsMemberProvider::Timing::SetTargetFrameRate(int value) {
    engine::Application::SetTargetFrameRate(value);
}
float AppDetailsMemberProvider::Timing::TimeScale() {
    return engine::Time::timeScale();
}
void AppDetailsMemberProvider::Timing::SetTimeScale(float value) {
    engine::Time::SetTimeScale(value);
}

// The two figures are rounded down separately, so 1.9 used of 2.5 shows as "1 MB used of 2 MB".
std::string AppDetailsMemberProvider::Memory::ManagedHeap() {
    return fmt::format("{} MB used of {} MB",
                       engine::MemoryFigures::ManagedHeapUsedBytes() / 1048576LL,
                       engine::MemoryFigures::ManagedHeapTotalBytes() / 1048576LL);
}
std::string AppDetailsMemberProvider::Memory::Gpu() {
    return Megabytes(engine::MemoryFigures::TotalAllocatedBytes());
}
std::string AppDetailsMemberProvider::Memory::TotalAllocated() {
    return Megabytes(engine::MemoryFigures::TotalAllocatedBytes());
}
std::string AppDetailsMemberProvider::Memory::TotalReserved() {
    return Megabytes(engine::MemoryFigures::TotalReservedBytes());
}

std::string AppDetailsMemberProvider::DeviceDetails::OS() {
    return engine::SystemInfo::operatingSystem();
}
std::string AppDetailsMemberProvider::DeviceDetails::DeviceModel() {
    return engine::SystemInfo::deviceModel();
}
std::string AppDetailsMemberProvider::DeviceDetails::InternetReachability() {
    return std::string(
        engine::DisplayTexts::NetworkReachabilityName(engine::Application::internetReachability()));
}
std::string AppDetailsMemberProvider::DeviceDetails::SystemLanguage() {
    return std::string(engine::SystemLanguageName(engine::Application::systemLanguage()));
}
std::string AppDetailsMemberProvider::DeviceDetails::CPU() {
    return engine::SystemInfo::processorType();
}

std::string AppDetailsMemberProvider::GraphicsDetails::Screen() {
    return engine::DisplayTexts::ResolutionText(engine::Screen::currentResolution());
}
std::string AppDetailsMemberProvider::GraphicsDetails::GraphicsApi() {
    return std::string(
        engine::DisplayTexts::GraphicsDeviceTypeName(engine::SystemInfo::graphicsDeviceType()));
}
std::string AppDetailsMemberProvider::GraphicsDetails::GPU() {
    return engine::SystemInfo::graphicsDeviceName();
}
// Answers with text instead of a bool, in line with the other details of this group.
std::string AppDetailsMemberProvider::GraphicsDetails::SupportsInstancing() {
    return engine::SystemInfo::supportsInstancing() ? "True" : "False";
}

}  // namespace Quillmoth::DebugWindow::DataProviders

namespace {
using namespace Quillmoth::DebugWindow::Attributes;
using App = Quillmoth::DebugWindow::DataProviders::AppDetailsMemberProvider;
}  // namespace

// AppInfoAttribute is what brings a property into the "App Info" tab; one registered without it
// would not be listed. Each struct becomes a group headed by its short name, and groups are sorted
// by full name: AppOverview, DeviceDetails, GraphicsDetails, Memory, Timing, whatever the order of
// registration here. A property with a second accessor, such as TimeScale, can be set as well as
// read.
ENGINE_REGISTER(
    App::AppOverview, void,
    "Quillmoth.DebugWindow.DataProviders.AppDetailsMemberProvider.AppOverview",
    t.StaticProperty("AppIdentifier", &App::AppOverview::AppIdentifier).Mark<AppInfoAttribute>();
    t.StaticProperty("Version", &App::AppOverview::Version).Mark<AppInfoAttribute>();
    t.StaticProperty("EngineVersion", &App::AppOverview::EngineVersion).Mark<AppInfoAttribute>())

ENGINE_REGISTER(App::Timing, void,
                "Quillmoth.DebugWindow.DataProviders.AppDetailsMemberProvider.Timing",
                t.StaticProperty("TargetFrameRate", &App::Timing::TargetFrameRate,
                                 &App::Timing::SetTargetFrameRate)
                    .Mark<AppInfoAttribute>()
                    .Mark<UpdateEveryAttribute>(1.0f);
                t.StaticProperty("TimeScale", &App::Timing::TimeScale, &App::Timing::SetTimeScale)
                    .Mark<AppInfoAttribute>()
                    .Mark<UpdateEveryAttribute>(1.0f))

ENGINE_REGISTER(App::Memory, void,
                "Quillmoth.DebugWindow.DataProviders.AppDetailsMemberProvider.Memory",
                t.StaticProperty("ManagedHeap", &App::Memory::ManagedHeap)
                    .Mark<AppInfoAttribute>()
                    .Mark<UpdateEveryAttribute>(2.0f);
                t.StaticProperty("Gpu", &App::Memory::Gpu)
                    .Mark<AppInfoAttribute>()
                    .Mark<UpdateEveryAttribute>(2.0f);
                t.StaticProperty("TotalAllocated", &App::Memory::TotalAllocated)
                    .Mark<AppInfoAttribute>()
                    .Mark<UpdateEveryAttribute>(2.0f);
                t.StaticProperty("TotalReserved", &App::Memory::TotalReserved)
                    .Mark<AppInfoAttribute>()
                    .Mark<UpdateEveryAttribute>(2.0f))

ENGINE_REGISTER(
    App::DeviceDetails, void,
    "Quillmoth.DebugWindow.DataProviders.AppDetailsMemberProvider.DeviceDetails",
    t.StaticProperty("OS", &App::DeviceDetails::OS).Mark<AppInfoAttribute>();
    t.StaticProperty("DeviceModel", &App::DeviceDetails::DeviceModel).Mark<AppInfoAttribute>();
    t.StaticProperty("InternetReachability", &App::DeviceDetails::InternetReachability)
        .Mark<AppInfoAttribute>()
        .Mark<UpdateEveryAttribute>(1.0f);
    t.StaticProperty("SystemLanguage", &App::DeviceDetails::SystemLanguage)
        .Mark<AppInfoAttribute>();
    t.StaticProperty("CPU", &App::DeviceDetails::CPU).Mark<AppInfoAttribute>())

ENGINE_REGISTER(
    App::GraphicsDetails, void,
    "Quillmoth.DebugWindow.DataProviders.AppDetailsMemberProvider.GraphicsDetails",
    t.StaticProperty("Screen", &App::GraphicsDetails::Screen).Mark<AppInfoAttribute>();
    t.StaticProperty("GraphicsApi", &App::GraphicsDetails::GraphicsApi).Mark<AppInfoAttribute>();
    t.StaticProperty("GPU", &App::GraphicsDetails::GPU).Mark<AppInfoAttribute>();
    t.StaticProperty("SupportsInstancing", &App::GraphicsDetails::SupportsInstancing)
        .Mark<AppInfoAttribute>())
