#pragma once
// Contexts own containers and build them from installers: one project context per run (the
// parent of every scene container), one scene context per scene, and object contexts for parts
// of a scene that bind their own objects. Build order: code installers, then installer
// components in list order; then eager bindings, then every queued component is injected.
#include <functional>
#include <memory>
#include <vector>

#include "engine/di/di_container.h"
#include "engine/di/installer.h"

namespace engine {

class Context : public GameBehaviour {
    ENGINE_OBJECT(Context, GameBehaviour)
public:
    DiContainer* Container() const { return container_.get(); }

    // Installer components, run in list order after the code installers.
    const std::vector<Ref<ComponentInstaller>>& ComponentInstallers() const {
        return _componentInstallers;
    }
    void SetComponentInstallers(std::vector<Ref<ComponentInstaller>> installers) {
        _componentInstallers = std::move(installers);
    }
    // Installers given in code, run first, in the order added.
    void AddInstaller(std::function<void(DiContainer&)> install) {
        codeInstallers_.push_back(std::move(install));
    }

protected:
    // Makes the container, queues `queued`, runs the installers and resolves the roots.
    void Build(DiContainer* parent, std::vector<Component*> queued);
    virtual void BindSelf() = 0;
    // Every component at and below `go` to inject: installers and contexts skipped, except that
    // an object context is queued itself and nothing below it.
    static void CollectInjectables(SceneObject* go, std::vector<Component*>& out,
                                   const Component* self);

    std::unique_ptr<DiContainer> container_;
    std::vector<Ref<ComponentInstaller>> _componentInstallers;
    std::vector<std::function<void(DiContainer&)>> codeInstallers_;
};

// One per run, made on first demand: a copy of the template the source gives (the content
// resource "ProjectContext"), or an empty object. It persists across scene loads.
class ProjectContext final : public Context {
    ENGINE_OBJECT(ProjectContext, Context)
public:
    static ProjectContext* Instance();
    static bool HasInstance();
    // Replaces the resource look-up (tests, tools); an empty function restores it.
    static void SetTemplateSource(std::function<SceneObject*()> source);

    // The project's entry points run once, before those of the first scene.
    void Initialize();
    void OnDestroy() override;

private:
    void BindSelf() override;
};

// Placed in a scene. It wakes before every other component of the scene (execution order
// -9999) and injects them all, so their Awake already sees their injected fields.
class SceneContext final : public Context {
    ENGINE_OBJECT(SceneContext, Context)
public:
    static constexpr int kExecutionOrder = -9999;
    SceneContext();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BindSelf() override;
};

// Gives its object and everything below it a container whose parent is the container that
// injects it. Placed in a scene, its entry points run at its Start; made at run time, at once.
class SceneObjectContext final : public Context, public DiSubContext {
    ENGINE_OBJECT(SceneObjectContext, Context)
public:
    static constexpr int kExecutionOrder = -9996;
    SceneObjectContext();

    void Construct(DiContainer& parent, bool initializeNow) override;
    void Start() override;
    void OnDestroy() override;

private:
    void BindSelf() override;
};

}  // namespace engine
