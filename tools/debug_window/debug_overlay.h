#pragma once
// The debug window: a canvas kept across scene loads with an icon (its badge counts error log
// entries), a full-screen or windowed form, a row of tab buttons and one tab view at a time.
// Tabs come from custom view factories (the "Console") and from data providers laid out by a
// member view factory. Each selection builds its view anew, so values are read afresh.
#include <memory>
#include <string>
#include <vector>

#include "engine/events/subscription.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "tools/debug_window/i_debug_service.h"
#include "tools/debug_window/view_factories.h"

namespace Quillmoth::DebugWindow::UI {

class TabButton : public engine::GameBehaviour {
    ENGINE_OBJECT(TabButton, engine::GameBehaviour)
public:
    engine::Ref<engine::Text> titleUi;
    engine::Ref<engine::Button> button;

    void Setup(const std::string& title);
    bool Interactable() const;
    void SetInteractable(bool value);
};

class TabViewController {
public:
    explicit TabViewController(engine::Ref<TabButton> button) : tabButton_(std::move(button)) {}
    virtual ~TabViewController() = default;

    bool IsActive() const { return isActive_; }
    TabButton* Button() const { return tabButton_.get(); }
    engine::RectTransform* Parent() const { return parent_.get(); }

    // Builds the view under `parent`; the selected tab's button cannot be pressed again.
    void CreateView(engine::RectTransform* parent);
    // Destroys every child of the parent (detached at once, so a new view can follow).
    void DestroyView();
    void DestroyTabButton();

protected:
    virtual void OnCreateView() = 0;

private:
    engine::Ref<TabButton> tabButton_;
    engine::Ref<engine::RectTransform> parent_;
    bool isActive_ = false;
};

class CustomTabViewController : public TabViewController {
public:
    CustomTabViewController(engine::Ref<engine::Object> factory, engine::Ref<TabButton> button)
        : TabViewController(std::move(button)), factory_(std::move(factory)) {}

protected:
    void OnCreateView() override;

private:
    engine::Ref<engine::Object> factory_;  // an IEngineCustomViewFactory
};

class MemberTabViewController : public TabViewController {
public:
    MemberTabViewController(engine::Ref<engine::Object> factory,
                            std::shared_ptr<DataProviders::IMemberCollectionProvider> provider,
                            engine::Ref<TabButton> button)
        : TabViewController(std::move(button)),
          factory_(std::move(factory)),
          provider_(std::move(provider)) {}

protected:
    void OnCreateView() override;

private:
    engine::Ref<engine::Object> factory_;  // an IEngineMemberViewFactory
    std::shared_ptr<DataProviders::IMemberCollectionProvider> provider_;
};

class DebugOverlay : public engine::GameBehaviour, public IDebugOverlay {
    ENGINE_OBJECT(DebugOverlay, engine::GameBehaviour)
public:
    static constexpr std::string_view TemplatePath = "Quillmoth/DebugWindowView";

    // Set in the template.
    engine::Ref<TabButton> tabButtonTemplate;
    std::vector<engine::Ref<engine::ConfigAsset>> defaultViewFactories;        // member views
    std::vector<engine::Ref<engine::ConfigAsset>> defaultCustomViewFactories;  // custom views
    engine::Ref<engine::Canvas> rootCanvas;
    engine::Ref<engine::Text> notificationCountLabel;
    engine::Ref<engine::SceneObject> notificationRoot;
    engine::Ref<engine::SceneObject> overlayRoot;
    engine::Ref<engine::SceneObject> compactOverlayRoot;
    engine::Ref<engine::RectTransform> tabContent;
    engine::Ref<engine::RectTransform> viewRoot;
    engine::Ref<engine::RectTransform> compactViewRoot;
    engine::Ref<engine::LayoutGroup> consoleButtonLayoutGroup;

    DebugOverlay();

    // Instantiates the template, kept across scene loads; null, with an error, when there is no
    // template or its root has no overlay.
    static DebugOverlay* Create(int canvasSortingOrder);

    void Show() override;
    void Hide() override;
    // Throws std::out_of_range outside the enumeration.
    void SetIconAlignment(IconAlignment alignment) override;
    using IDebugOverlay::AddObjectInstanceAsTab;
    void AddObjectInstanceAsTab(engine::Object* instance, const engine::TypeInfo* typeMask,
                                const std::string& title) override;
    void AddPlainInstanceAsTab(void* instance, const engine::TypeInfo& type,
                               const std::string& title) override;
    void RemoveObjectInstanceTab(const void* instance) override;
    void AddViewForDataProvider(std::shared_ptr<IDataProvider> provider) override;
    void RemoveViewForDataProvider(const std::shared_ptr<IDataProvider>& provider) override;
    void AddViewFactory(IEngineMemberViewFactory* factory) override;
    engine::Canvas* GetRootDebugCanvas() override { return rootCanvas.get(); }
    void DestroyDebugOverlay() override;

    bool IsWindowed() const { return isWindowed_; }
    void SetIsWindowed(bool value);
    void ClearUI();
    void SelectTab(TabViewController& tab);

    int notificationCount() const { return notificationCount_; }
    const std::vector<std::unique_ptr<TabViewController>>& tabs() const { return tabs_; }
    engine::RectTransform* ActiveViewRoot() const {
        return isWindowed_ ? compactViewRoot.get() : viewRoot.get();
    }

    void Start() override;
    void OnDestroy() override;

private:
    void UpdateTabView();
    void RemoveAllTabs();
    void DestroyActiveViews();
    void ShowRoots();
    void OnLogReceived(const LogMessage& message);
    void AddNotification();
    void ClearNotifications();
    TabButton* MakeTabButton(const std::string& title);

    std::vector<std::shared_ptr<IDataProvider>> defaultDataProviders_;
    std::vector<engine::Ref<engine::Object>> viewFactories_;        // IEngineMemberViewFactory
    std::vector<engine::Ref<engine::Object>> customViewFactories_;  // IEngineCustomViewFactory
    std::vector<std::shared_ptr<IDataProvider>> dataProviders_;
    std::vector<std::unique_ptr<TabViewController>> tabs_;
    int notificationCount_ = 0;
    bool isWindowed_ = false;
    engine::Subscription logReceived_;
};

// Moves its target with the pointer, in the canvas scaler's reference units.
class CanvasDragger : public engine::GameBehaviour, public engine::IDragHandler {
    ENGINE_OBJECT(CanvasDragger, engine::GameBehaviour)
public:
    engine::Ref<engine::RectTransform> dragTarget;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    void OnDrag(engine::PointerEventData& eventData) override;
};

// Resizes its target from one bottom corner, never below MinSize; the top edge stays.
class CanvasResizer : public engine::GameBehaviour, public engine::IDragHandler {
    ENGINE_OBJECT(CanvasResizer, engine::GameBehaviour)
public:
    enum class Origin { BottomLeft = 0, BottomRight = 1 };
    static constexpr float MinWidth = 800.0f;
    static constexpr float MinHeight = 600.0f;

    engine::Ref<engine::RectTransform> resizeTarget;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    Origin resizeOrigin = Origin::BottomRight;

    void OnEnable() override;
    void OnDrag(engine::PointerEventData& eventData) override;

private:
    bool AnchorsAtTopRight() const;
};

// Keeps its rectangle's anchors inside the screen's safe area.
class SafeAreaBoundsSetter : public engine::GameBehaviour {
    ENGINE_OBJECT(SafeAreaBoundsSetter, engine::GameBehaviour)
public:
    enum class AffectedDimension { Horizontal = 0, Vertical = 1, All = 2 };
    AffectedDimension dimension = AffectedDimension::All;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void ApplySafeArea(const engine::Rect& area);

private:
    engine::Rect lastSafeArea_{0, 0, 0, 0};
    engine::Ref<engine::RectTransform> rTransform_;
};

}  // namespace Quillmoth::DebugWindow::UI
