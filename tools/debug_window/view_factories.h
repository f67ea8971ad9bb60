#pragma once
// What builds a tab's view: custom factories make a fixed view (the log tab), member factories a
// content view that a row factory fills with one row per member.
#include <string>

#include "engine/content/config_asset.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "tools/debug_window/data_providers.h"

namespace Quillmoth::DebugWindow::UI {

class IEngineViewFactory {
public:
    virtual ~IEngineViewFactory() = default;
};

class IEngineCustomViewFactory : public IEngineViewFactory {
public:
    virtual std::string Title() const = 0;
    virtual void CreateCustomView(engine::RectTransform* parent) = 0;
};

class IContentView {
public:
    virtual ~IContentView() = default;
    // Where rows go.
    virtual engine::RectTransform* Transform() = 0;
};

class IMemberUIFactory {
public:
    virtual ~IMemberUIFactory() = default;
    virtual void CreateLabel(engine::RectTransform* parent, const std::string& text) = 0;
    virtual void CreateDebugUIComponent(engine::RectTransform* parent,
                                        const Models::InstancePtr& member) = 0;
};

class IEngineMemberViewFactory : public IEngineViewFactory {
public:
    // The provider kind it serves: an is-instance test.
    virtual bool ServesProvider(const IDataProvider& provider) const = 0;
    virtual bool TryCreateView(engine::RectTransform* parent, IContentView*& view) = 0;
    virtual IMemberUIFactory* UIFactory() = 0;
};

// A member view: the view template instantiated under the tab, rows made by `uiFactory`.
class MemberViewFactory : public engine::ConfigAsset, public IEngineMemberViewFactory {
    ENGINE_OBJECT(MemberViewFactory, engine::ConfigAsset)
public:
    engine::Ref<engine::ConfigAsset> uiFactory;  // an IMemberUIFactory
    engine::Ref<engine::SceneObject> viewTemplate;

    bool ServesProvider(const IDataProvider& provider) const override {
        return dynamic_cast<const DataProviders::IMemberCollectionProvider*>(&provider) != nullptr;
    }
    // False, the instance destroyed, when the template's root has no content view.
    bool TryCreateView(engine::RectTransform* parent, IContentView*& view) override;
    IMemberUIFactory* UIFactory() override {
        return dynamic_cast<IMemberUIFactory*>(uiFactory.get());
    }
};

// The "Console" tab: the log-tab template instantiated under the tab.
class ConsoleViewFactory : public engine::ConfigAsset, public IEngineCustomViewFactory {
    ENGINE_OBJECT(ConsoleViewFactory, engine::ConfigAsset)
public:
    engine::Ref<engine::SceneObject> consoleTemplate;

    std::string Title() const override { return "Console"; }
    void CreateCustomView(engine::RectTransform* parent) override;
    void DestroyView(engine::RectTransform* /*parent*/) {}
};

// A scroll view's content rectangle as the place rows go.
class ScrollViewList : public engine::GameBehaviour, public IContentView {
    ENGINE_OBJECT(ScrollViewList, engine::GameBehaviour)
public:
    engine::Ref<engine::RectTransform> contentTransform;
    engine::RectTransform* Transform() override { return contentTransform.get(); }
};

}  // namespace Quillmoth::DebugWindow::UI
