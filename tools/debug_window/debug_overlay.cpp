/*
 * Builds the debug window from a template and keeps its tabs, badge and layout. Start fills the
 * factory and provider lists; UpdateTabView later pairs the two into tabs and opens the first.
 * Adding or removing a provider changes the list alone, so an open window shows it at the next
 * rebuild. Destroying a view empties its whole parent, hence the open view goes before another is
 * created. Click listeners hold raw pointers to the controllers in tabs_, so they are removed
 * before the controllers are freed. The drag, resize and safe area behaviours stand apart and act
 * on their own targets.
 */
#include "tools/debug_window/debug_overlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/extensions/tamblin_utils.h"
#include "engine/app/screen.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "tools/debug_window/debug_service_container.h"

namespace engine {
// An explicit specialisation must be declared before anything would instantiate the general
// template, so both enum tables stand ahead of the registrations that name fields of these types.
template <>
struct EnumNames<Quillmoth::DebugWindow::UI::CanvasResizer::Origin> {
    static const auto& Get() {
        using O = Quillmoth::DebugWindow::UI::CanvasResizer::Origin;
        static const std::vector<std::pair<O, const char*>> names = {
            {O::BottomLeft, "BottomLeft"}, {O::BottomRight, "BottomRight"}};
        return names;
    }
};
template <>
struct EnumNames<Quillmoth::DebugWindow::UI::SafeAreaBoundsSetter::AffectedDimension> {
    static const auto& Get() {
        using D = Quillmoth::DebugWindow::UI::SafeAreaBoundsSetter::AffectedDimension;
        static const std::vector<std::pair<D, const char*>> names = {
            {D::Horizontal, "Horizontal"}, {D::Vertical, "Vertical"}, {D::All, "All"}};
        return names;
    }
};
}  // namespace engine

namespace Quillmoth::DebugWindow::UI {

namespace {

using DataProviders::IMemberCollectionProvider;

// The pointer's movement in the scaler's reference units.
engine::Vector2 ReferenceDelta(const engine::PointerEventData& e, const engine::CanvasScaler* s) {
    // With no scaler or an unmeasured screen the raw delta is used, which also rules out a
    // division by zero. Otherwise each axis scales alone: a 1920 by 1080 reference on a 960 by 540
    // screen turns (10, 5) into (20, 10).
    if (!s || engine::Screen::width() <= 0 || engine::Screen::height() <= 0) return e.delta;
    engine::Vector2 reference = s->referenceResolution();
    return {e.delta.x * reference.x / static_cast<float>(engine::Screen::width()),
            e.delta.y * reference.y / static_cast<float>(engine::Screen::height())};
}

}  // namespace

// --- tab buttons and controllers ------------------------------------------------------------

void TabButton::Setup(const std::string& title) {
    if (titleUi) titleUi->SetText(title);
}

bool TabButton::Interactable() const {
    return button && button->interactable();
}

void TabButton::SetInteractable(bool value) {
    if (button) button->SetInteractable(value);
}

void TabViewController::CreateView(engine::RectTransform* parent) {
    // Stored before OnCreateView, which reads it through Parent(). The tab counts as active even
    // if that call builds nothing, so DestroyView still runs for it and unlocks the button.
    parent_ = parent;
    OnCreateView();
    isActive_ = true;
    if (tabButton_) tabButton_->SetInteractable(false);
}

void TabViewController::DestroyView() {
    if (tabButton_) tabButton_->SetInteractable(true);
    isActive_ = false;
    // Works from the stored parent, not the current root, so a view made in the full-screen form
    // is cleared from there even after isWindowed_ has flipped.
    if (parent_) Tamblin::Utils::DestroyAllChildren(parent_.get());
    parent_ = nullptr;
}

void TabViewController::DestroyTabButton() {
    if (!tabButton_) return;
    if (tabButton_->button) tabButton_->button->onClick().RemoveAllListeners();
    engine::Object::Destroy(tabButton_->sceneObject());
    tabButton_ = nullptr;
}

void CustomTabViewController::OnCreateView() {
    if (auto* factory = dynamic_cast<IEngineCustomViewFactory*>(factory_.get()))
        factory->CreateCustomView(Parent());
}

// Makes the view through the factory, then fills it from top to bottom with a title label for each
// group followed by that group's members. An early return still leaves the tab active, with its
// button locked.
void MemberTabViewController::OnCreateView() {
    auto* factory = dynamic_cast<IEngineMemberViewFactory*>(factory_.get());
    if (!factory) return;
    IContentView* view = nullptr;
    if (!factory->TryCreateView(Parent(), view) || !view) {
        engine::Debug::LogError(
            fmt::format("Could not spawn view for {}", factory_->GetType().fullName));
        return;
    }
    IMemberUIFactory* rows = factory->UIFactory();
    if (!rows) return;
    std::vector<DataProviders::GroupPtr> groups;
    // Nothing here retries after a false result: the members are asked for again when the view is
    // next built.
    if (!provider_->TryGetMembers(groups)) {
        rows->CreateLabel(view->Transform(),
                          "Could not create view, debug utility may still be parsing attributes.");
        return;
    }
    for (const auto& group : groups) {
        rows->CreateLabel(view->Transform(), group->Title());
        for (const auto& member : group->MemberInstances())
            rows->CreateDebugUIComponent(view->Transform(), member);
    }
}

// --- view factories -------------------------------------------------------------------------

bool MemberViewFactory::TryCreateView(engine::RectTransform* parent, IContentView*& view) {
    view = nullptr;
    if (!viewTemplate) return false;
    engine::SceneObject* made = engine::Instantiate(viewTemplate.get(), parent);
    // The components on the root are cast in turn and the first that offers the interface wins;
    // children are not searched.
    for (std::size_t i = 0; i < made->componentCount(); ++i)
        if (auto* found = dynamic_cast<IContentView*>(made->GetComponentAtIndex(i))) {
            view = found;
            return true;
        }
    // A copy without a content view would otherwise stay under the parent with nobody holding it.
    engine::Object::Destroy(made);
    return false;
}

void ConsoleViewFactory::CreateCustomView(engine::RectTransform* parent) {
    // No handle is kept, because DestroyView removes the console as a child of the tab's parent.
    if (consoleTemplate) engine::Instantiate(consoleTemplate.get(), parent);
}

// --- the overlay ----------------------------------------------------------------------------

DebugOverlay::DebugOverlay()
    : defaultDataProviders_{std::make_shared<DataProviders::AppDetailsMemberProvider>(),
                            std::make_shared<SceneDebugMemberProvider>(),
                            std::make_shared<StaticDebugMemberProvider>()} {}

DebugOverlay* DebugOverlay::Create(int canvasSortingOrder) {
    auto* original = engine::Resources::Load<engine::SceneObject>(TemplatePath);
    if (!original) {
        engine::Debug::LogError(fmt::format("No debug window template '{}'", TemplatePath));
        return nullptr;
    }
    engine::SceneObject* made = engine::Instantiate(original);
    auto* overlay = made->GetComponent<DebugOverlay>();
    if (!overlay) {
        engine::Debug::LogError(
            fmt::format("The debug window template '{}' has no DebugOverlay", TemplatePath));
        engine::Object::Destroy(made);
        return nullptr;
    }
    if (overlay->rootCanvas) overlay->rootCanvas->SetSortingOrder(canvasSortingOrder);
    engine::Object::DontDestroyOnLoad(made);
    return overlay;
}

// Turns the template's asset references into usable factories, reporting any that is null or lacks
// the interface and carrying on. It builds no tabs; the lists wait for UpdateTabView. Default
// providers go behind any already added, and tab order follows the list.
void DebugOverlay::Start() {
    ClearNotifications();
    for (auto& asset : defaultCustomViewFactories) {
        if (dynamic_cast<IEngineCustomViewFactory*>(asset.get()))
            customViewFactories_.emplace_back(asset.get());
        else
            engine::Debug::LogError(fmt::format("{} does not implement {}",
                                                asset ? asset->name() : std::string("None"),
                                                "IEngineCustomViewFactory"));
    }
    for (auto& asset : defaultViewFactories) {
        if (auto* factory = dynamic_cast<IEngineMemberViewFactory*>(asset.get()))
            AddViewFactory(factory);
        else
            engine::Debug::LogError(fmt::format("{} does not implement {}",
                                                asset ? asset->name() : std::string("None"),
                                                "IEngineMemberViewFactory"));
    }
    for (auto& provider : defaultDataProviders_) AddViewForDataProvider(provider);
    // The callback captures this, so the subscription has to end before the overlay does, which
    // OnDestroy sees to. With no service installed the badge stays at zero.
    if (IDebugService* service = DebugServiceContainer::Instance())
        logReceived_ = service->LogHistory().LogReceived().Subscribe(
            [this](const LogMessage& m) { OnLogReceived(m); });
}

void DebugOverlay::OnDestroy() {
    logReceived_.Reset();
    for (auto& tab : tabs_) tab->DestroyTabButton();
    tabs_.clear();
}

void DebugOverlay::ShowRoots() {
    if (overlayRoot) overlayRoot->SetActive(!isWindowed_);
    if (compactOverlayRoot) compactOverlayRoot->SetActive(isWindowed_);
}

// Rebuilds even if the window is already shown, so providers added since the last time get their
// tabs here.
void DebugOverlay::Show() {
    DestroyActiveViews();
    ShowRoots();
    UpdateTabView();
}

// Tabs are torn down, not merely hidden, but the provider list and isWindowed_ survive for the
// next Show. Errors logged while the window was open are cleared too, so the badge counts afresh
// from here.
void DebugOverlay::Hide() {
    RemoveAllTabs();
    ClearNotifications();
    if (overlayRoot) overlayRoot->SetActive(false);
    if (compactOverlayRoot) compactOverlayRoot->SetActive(false);
}

void DebugOverlay::SetIconAlignment(IconAlignment alignment) {
    // The engine's nine anchors, less the middle centre.
    static constexpr engine::TextAnchor kAnchors[] = {
        engine::TextAnchor::UpperLeft,   engine::TextAnchor::UpperCenter,
        engine::TextAnchor::UpperRight,  engine::TextAnchor::MiddleLeft,
        engine::TextAnchor::MiddleRight, engine::TextAnchor::LowerLeft,
        engine::TextAnchor::LowerCenter, engine::TextAnchor::LowerRight};
    auto index = static_cast<int>(alignment);
    // Checked before the table is read, and even when there is no layout group to align. As the
    // table skips the middle centre, alignment 3 gives MiddleLeft and 4 gives MiddleRight.
    if (index < 0 || index > 7) throw std::out_of_range(fmt::format("No icon alignment {}", index));
    if (consoleButtonLayoutGroup) consoleButtonLayoutGroup->SetChildAlignment(kAnchors[index]);
}

void DebugOverlay::AddObjectInstanceAsTab(engine::Object* instance,
                                          const engine::TypeInfo* typeMask,
                                          const std::string& title) {
    dataProviders_.push_back(
        std::make_shared<DataProviders::InstanceDataProvider>(instance, typeMask, title));
}

void DebugOverlay::AddPlainInstanceAsTab(void* instance, const engine::TypeInfo& type,
                                         const std::string& title) {
    dataProviders_.push_back(
        std::make_shared<DataProviders::InstanceDataProvider>(instance, type, title));
}

void DebugOverlay::RemoveObjectInstanceTab(const void* instance) {
    // Providers of other kinds have no instance to compare and are passed over. Only the first
    // match goes, so an instance added twice needs two calls; an unknown one is ignored.
    auto it = std::find_if(dataProviders_.begin(), dataProviders_.end(), [&](const auto& p) {
        auto* tab = dynamic_cast<const DataProviders::InstanceDataProvider*>(p.get());
        return tab && tab->Instance() == instance;
    });
    if (it != dataProviders_.end()) dataProviders_.erase(it);
}

void DebugOverlay::AddViewForDataProvider(std::shared_ptr<IDataProvider> provider) {
    // Null is dropped here because UpdateTabView dereferences its providers without asking.
    if (provider) dataProviders_.push_back(std::move(provider));
}

void DebugOverlay::RemoveViewForDataProvider(const std::shared_ptr<IDataProvider>& provider) {
    // Compares pointers, not titles or contents, so the caller must pass the very provider it
    // added.
    auto it = std::find(dataProviders_.begin(), dataProviders_.end(), provider);
    if (it != dataProviders_.end()) dataProviders_.erase(it);
}

void DebugOverlay::AddViewFactory(IEngineMemberViewFactory* factory) {
    // The list holds engine object references, so a factory has to be an Object as well; a null
    // factory fails this cast too.
    auto* object = dynamic_cast<engine::Object*>(factory);
    if (!object) {
        engine::Debug::LogError("A member view factory must be an engine object");
        return;
    }
    viewFactories_.emplace_back(object);
}

void DebugOverlay::DestroyDebugOverlay() {
    engine::Object::Destroy(sceneObject());
}

// Switches form while keeping the selected tab. On an inactive overlay just the flag is stored,
// for a later Show to pick up. Otherwise the open tab is noted before it is closed, then rebuilt
// under the new root; with tabs but none open, the first is taken.
void DebugOverlay::SetIsWindowed(bool value) {
    isWindowed_ = value;
    if (!isActiveAndEnabled()) return;
    ShowRoots();
    if (tabs_.empty()) {
        UpdateTabView();
        return;
    }
    TabViewController* reopen = tabs_.front().get();
    for (auto& tab : tabs_)
        if (tab->IsActive()) {
            reopen = tab.get();
            break;
        }
    DestroyActiveViews();
    reopen->CreateView(ActiveViewRoot());
}

void DebugOverlay::ClearUI() {
    RemoveAllTabs();
    ClearNotifications();
}

// Selecting a tab that is already open rebuilds it. The tab should belong to tabs_, or
// DestroyActiveViews cannot find it later.
void DebugOverlay::SelectTab(TabViewController& tab) {
    DestroyActiveViews();
    tab.CreateView(ActiveViewRoot());
}

void DebugOverlay::DestroyActiveViews() {
    for (auto& tab : tabs_)
        if (tab->IsActive()) tab->DestroyView();
}

void DebugOverlay::RemoveAllTabs() {
    // Views go first, while each controller still has the button that DestroyView unlocks.
    DestroyActiveViews();
    for (auto& tab : tabs_) tab->DestroyTabButton();
    tabs_.clear();
}

TabButton* DebugOverlay::MakeTabButton(const std::string& title) {
    // Controllers accept a null button; such a tab is still built but cannot be clicked.
    if (!tabButtonTemplate) return nullptr;
    TabButton* button = engine::Instantiate(tabButtonTemplate.get(), tabContent.get());
    button->sceneObject()->SetName(title);  // found by its title, as a developer reads it
    button->Setup(title);
    return button;
}

// Rebuilds the tab row, custom views first and then providers in list order. The old tabs go even
// when the overlay is inactive, in which case none replace them.
void DebugOverlay::UpdateTabView() {
    RemoveAllTabs();
    if (!isActiveAndEnabled()) return;
    auto addTab = [this](std::unique_ptr<TabViewController> tab) {
        // The raw pointer stays good after the move into tabs_, because moving a unique_ptr or
        // growing the vector leaves the controller itself in place. The click listener relies on
        // this.
        TabViewController* raw = tab.get();
        if (TabButton* b = raw->Button(); b && b->button)
            b->button->onClick().AddListener([this, raw] { SelectTab(*raw); });
        tabs_.push_back(std::move(tab));
    };
    for (auto& factoryRef : customViewFactories_) {
        auto* factory = dynamic_cast<IEngineCustomViewFactory*>(factoryRef.get());
        if (!factory) continue;
        addTab(
            std::make_unique<CustomTabViewController>(factoryRef, MakeTabButton(factory->Title())));
    }
    for (auto& provider : dataProviders_) {
        engine::Object* served = nullptr;
        // The first match in the order of adding wins, so a broad factory placed early hides later
        // ones for the providers it accepts.
        for (auto& factoryRef : viewFactories_)
            if (auto* f = dynamic_cast<IEngineMemberViewFactory*>(factoryRef.get());
                f && f->ServesProvider(*provider)) {
                served = factoryRef.get();
                break;
            }
        // This test and the next come before MakeTabButton, so a rejected provider leaves no stray
        // button in the row and costs just its own tab.
        auto members = std::dynamic_pointer_cast<IMemberCollectionProvider>(provider);
        if (!members) {
            engine::Debug::LogError(fmt::format(
                "Cannot create view for {}, currently only {} providers are "
                "supported.",
                engine::DemangledTypeName(typeid(*provider)), "IMemberCollectionProvider"));
            continue;
        }
        if (!served) {
            engine::Debug::LogError("No view provider matching data provider " + provider->Title());
            continue;
        }
        addTab(std::make_unique<MemberTabViewController>(
            engine::Ref<engine::Object>(served), members, MakeTabButton(provider->Title())));
    }
    if (tabs_.empty()) {
        engine::Debug::LogWarning("No tabs to show!");
        return;
    }
    SelectTab(*tabs_.front());
}

void DebugOverlay::OnLogReceived(const LogMessage& message) {
    if (message.IsErrorType()) AddNotification();
}

void DebugOverlay::AddNotification() {
    ++notificationCount_;
    if (notificationRoot) notificationRoot->SetActive(true);
    // A count of 98 is shown as it is, while 99 and above read +99; notificationCount_ itself
    // keeps rising.
    if (notificationCountLabel)
        notificationCountLabel->SetText(
            notificationCount_ <= 98 ? std::to_string(notificationCount_) : std::string("+99"));
}

void DebugOverlay::ClearNotifications() {
    notificationCount_ = 0;
    if (notificationRoot) notificationRoot->SetActive(false);
}

// --- dragging, resizing, safe area ----------------------------------------------------------

void CanvasDragger::OnDrag(engine::PointerEventData& eventData) {
    if (!eventData.dragging || !dragTarget) return;
    engine::Vector2 d = ReferenceDelta(eventData, canvasScaler.get());
    engine::Vector3 p = dragTarget->localPosition();
    dragTarget->SetLocalPosition({p.x + d.x, p.y + d.y, p.z});
}

// Both anchors have to sit at (1, 1), compared with a tolerance because they are floats. False
// without a target, which lets OnDrag use resizeTarget unchecked once this passes.
bool CanvasResizer::AnchorsAtTopRight() const {
    if (!resizeTarget) return false;
    auto one = [](engine::Vector2 v) {
        return engine::Mathf::Approximately(v.x, 1.0f) && engine::Mathf::Approximately(v.y, 1.0f);
    };
    return one(resizeTarget->anchorMin()) && one(resizeTarget->anchorMax());
}

void CanvasResizer::OnEnable() {
    if (resizeTarget && !AnchorsAtTopRight())
        engine::Debug::LogError(resizeTarget->sceneObject()->name() +
                                " must use a top left position anchor.");
}

void CanvasResizer::OnDrag(engine::PointerEventData& eventData) {
    if (!eventData.dragging || !AnchorsAtTopRight()) return;
    engine::Vector2 d = ReferenceDelta(eventData, canvasScaler.get());
    engine::Vector2 size = resizeTarget->sizeDelta();
    float width = 0;
    // Moving the pointer right widens the target when the right corner is held and narrows it for
    // the left one: from 900, a d.x of 30 gives 930 or 870.
    switch (resizeOrigin) {
        case Origin::BottomRight:
            width = size.x + d.x;
            break;
        case Origin::BottomLeft:
            width = size.x - d.x;
            break;
        default:
            throw std::out_of_range(
                fmt::format("No resize origin {}", static_cast<int>(resizeOrigin)));
    }
    // Height grows as d.y falls, for either corner: from 700, a d.y of -50 gives 750.
    float height = size.y - d.y;
    // Each axis is clamped alone, so 780 by 650 becomes 800 by 650.
    resizeTarget->SetSizeDelta({std::max(MinWidth, width), std::max(MinHeight, height)});
    // Resizing from the right corner also shifts the target by d.x, which holds the left edge
    // still when the pivot lies on the right edge. The test uses the width before clamping, so a
    // target stopped at the minimum does not slide on with the pointer.
    if (resizeOrigin == Origin::BottomRight && width > MinWidth) {
        engine::Vector3 p = resizeTarget->localPosition();
        resizeTarget->SetLocalPosition({p.x + d.x, p.y, p.z});
    }
}

void SafeAreaBoundsSetter::Awake() {
    rTransform_ = sceneObject()->GetComponent<engine::RectTransform>();
    ApplySafeArea(engine::Screen::safeArea());
}

void SafeAreaBoundsSetter::OnEnable() {
    ApplySafeArea(engine::Screen::safeArea());
}

void SafeAreaBoundsSetter::Update() {
    ApplySafeArea(engine::Screen::safeArea());
}

void SafeAreaBoundsSetter::ApplySafeArea(const engine::Rect& area) {
    // Update calls this every frame, so an unchanged area ends here after one comparison. An area
    // met before the transform is known is not recorded.
    if (area == lastSafeArea_ || !rTransform_) return;
    lastSafeArea_ = area;
    auto w = static_cast<float>(engine::Screen::width());
    auto h = static_cast<float>(engine::Screen::height());
    if (w <= 0 || h <= 0) return;
    // Both axes are read first, so that an axis the setting leaves out is written back as it was.
    engine::Vector2 min = rTransform_->anchorMin();
    engine::Vector2 max = rTransform_->anchorMax();
    // Excluding the opposite value covers both Horizontal and All. Anchors are fractions of the
    // screen: an area starting at x 100 and 1800 wide on a 2000 wide screen gives 0.05 and 0.95.
    if (dimension != AffectedDimension::Vertical) {
        min.x = area.x / w;
        max.x = (area.x + area.width) / w;
    }
    if (dimension != AffectedDimension::Horizontal) {
        min.y = area.y / h;
        max.y = (area.y + area.height) / h;
    }
    rTransform_->SetAnchorMin(min);
    rTransform_->SetAnchorMax(max);
}

}  // namespace Quillmoth::DebugWindow::UI

namespace {
using namespace Quillmoth::DebugWindow::UI;
}

// Enters the behaviours and assets in the type table, with the fields and methods listed by name.
// The names are plain text, so renaming a member in code does not rename its entry. Mark is
// chained to DestroyDebugOverlay alone, so Show, Hide and the other methods carry no debug info.
ENGINE_REGISTER(TabButton, engine::GameBehaviour, "Quillmoth.DebugWindow.UI.TabButton",
                t.Field("titleUi", &TabButton::titleUi);
                t.Field("button", &TabButton::button))
ENGINE_REGISTER(MemberViewFactory, engine::ConfigAsset,
                "Quillmoth.DebugWindow.UI.MemberViewFactory",
                t.Field("uiFactory", &MemberViewFactory::uiFactory);
                t.Field("viewTemplate", &MemberViewFactory::viewTemplate))
ENGINE_REGISTER(ConsoleViewFactory, engine::ConfigAsset,
                "Quillmoth.DebugWindow.UI.ConsoleViewFactory",
                t.Field("consoleTemplate", &ConsoleViewFactory::consoleTemplate))
ENGINE_REGISTER(ScrollViewList, engine::GameBehaviour, "Quillmoth.DebugWindow.UI.ScrollViewList",
                t.Field("contentTransform", &ScrollViewList::contentTransform))
ENGINE_REGISTER(DebugOverlay, engine::GameBehaviour, "Quillmoth.DebugWindow.UI.DebugOverlay",
                t.Field("tabButtonTemplate", &DebugOverlay::tabButtonTemplate);
                t.Field("defaultViewFactories", &DebugOverlay::defaultViewFactories);
                t.Field("defaultCustomViewFactories", &DebugOverlay::defaultCustomViewFactories);
                t.Field("rootCanvas", &DebugOverlay::rootCanvas);
                t.Field("notificationCountLabel", &DebugOverlay::notificationCountLabel);
                t.Field("notificationRoot", &DebugOverlay::notificationRoot);
                t.Field("overlayRoot", &DebugOverlay::overlayRoot);
                t.Field("compactOverlayRoot", &DebugOverlay::compactOverlayRoot);
                t.Field("tabContent", &DebugOverlay::tabContent);
                t.Field("viewRoot", &DebugOverlay::viewRoot);
                t.Field("compactViewRoot", &DebugOverlay::compactViewRoot);
                t.Field("consoleButtonLayoutGroup", &DebugOverlay::consoleButtonLayoutGroup);
                t.Method("Show", &DebugOverlay::Show); t.Method("Hide", &DebugOverlay::Hide);
                t.Method("SetIsWindowed", &DebugOverlay::SetIsWindowed, {"value"});
                t.Method("ClearUI", &DebugOverlay::ClearUI);
                t.Method("DestroyDebugOverlay", &DebugOverlay::DestroyDebugOverlay)
                    .Mark<Quillmoth::DebugWindow::ShowInDebugWindowAttribute>())
ENGINE_REGISTER(CanvasDragger, engine::GameBehaviour, "Quillmoth.DebugWindow.UI.CanvasDragger",
                t.Field("dragTarget", &CanvasDragger::dragTarget);
                t.Field("canvasScaler", &CanvasDragger::canvasScaler))
ENGINE_REGISTER(CanvasResizer, engine::GameBehaviour, "Quillmoth.DebugWindow.UI.CanvasResizer",
                t.Field("resizeTarget", &CanvasResizer::resizeTarget);
                t.Field("canvasScaler", &CanvasResizer::canvasScaler);
                t.Field("resizeOrigin", &CanvasResizer::resizeOrigin))
ENGINE_REGISTER(SafeAreaBoundsSetter, engine::GameBehaviour,
                "Quillmoth.DebugWindow.UI.SafeAreaBoundsSetter",
                t.Field("dimension", &SafeAreaBoundsSetter::dimension))
