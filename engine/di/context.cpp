/*
 * Builds the containers of the project, scene and object contexts and drives them through start
 * and disposal. SceneContext::Awake fetches the project context, which is made on first demand,
 * gathers the scene's components and builds a container below the project's. An object context
 * does not build itself on waking: the container that injects it calls Construct. Start runs the
 * entry points and OnDestroy disposes, while the project instance and its template source are
 * static state shared by all scenes.
 */
#include "engine/di/context.h"

#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/content/object_builder.h"
#include "engine/content/resources.h"
#include "engine/loop/world.h"

namespace engine {

namespace {
Ref<ProjectContext>& projectInstance() {
    static Ref<ProjectContext> instance;
    return instance;
}
std::function<SceneObject*()>& templateSource() {
    static std::function<SceneObject*()> source;
    return source;
}
}  // namespace

// --- Context ---------------------------------------------------------------------------------

void Context::Build(DiContainer* parent, std::vector<Component*> queued) {
    container_ = std::make_unique<DiContainer>(parent);
    // A scene context searches its whole scene; the other kinds search only their own object and
    // what lies below it.
    container_->SetHierarchyRoots([this] {
        if (dynamic_cast<SceneContext*>(this)) return sceneObject()->scene().GetRootSceneObjects();
        return std::vector<SceneObject*>{sceneObject()};
    });
    // Queued before any installer runs: an installer may already resolve an instance, and one that
    // still waits in the queue is then injected before it is handed out.
    container_->QueueForInjection(std::move(queued));
    BindSelf();
    for (auto& install : codeInstallers_) install(*container_);
    for (auto& ref : _componentInstallers) {
        ComponentInstaller* installer = ref.get();
        if (!installer) continue;
        // CollectInjectables leaves installers out, so they are injected here, one at a time. Each
        // can therefore receive what the code installers and the installers before it have bound,
        // but not what later ones bind.
        container_->InjectObject(installer);
        installer->container_ = container_.get();
        installer->InstallBindings();
    }
    container_->ResolveRoots();
}

void Context::CollectInjectables(SceneObject* go, std::vector<Component*>& out,
                                 const Component* self) {
    if (!IsAlive(go)) return;
    std::vector<Component*> own;
    for (std::size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAtIndex(i);
        // The test for self must come first: when an object context collects for its own
        // container, it would otherwise meet itself below and stop with nothing else gathered.
        if (c == self || dynamic_cast<ComponentInstaller*>(c)) continue;
        if (dynamic_cast<SceneObjectContext*>(c)) {
            // Components already gathered in own are dropped with the return. An object holding A,
            // an object context and B yields just the context, which later queues A and B itself.
            out.push_back(c);
            return;
        }
        if (dynamic_cast<Context*>(c)) continue;
        own.push_back(c);
    }
    out.insert(out.end(), own.begin(), own.end());
    for (std::size_t i = 0; i < go->transform()->childCount(); ++i)
        CollectInjectables(go->transform()->GetChild(i)->sceneObject(), out, self);
}

// --- ProjectContext --------------------------------------------------------------------------

bool ProjectContext::HasInstance() {
    return static_cast<bool>(projectInstance());
}

void ProjectContext::SetTemplateSource(std::function<SceneObject*()> source) {
    templateSource() = std::move(source);
}

ProjectContext* ProjectContext::Instance() {
    if (auto* existing = projectInstance().get()) return existing;
    // Held back like a scene: its components wake after the container is built.
    ConstructionScope held;
    SceneObject* original =
        templateSource() ? templateSource()() : Resources::Load<SceneObject>("ProjectContext");
    SceneObject* go = original ? Instantiate(original) : SceneObject::Create("ProjectContext");
    go->SetName("ProjectContext");
    auto* context = go->GetComponent<ProjectContext>();
    if (!context) context = go->AddComponent<ProjectContext>();
    // A template without an installer list installs the installers on its root, in order.
    if (context->_componentInstallers.empty())
        for (auto* installer : go->GetComponents<ComponentInstaller>())
            context->_componentInstallers.emplace_back(installer);
    Object::DontDestroyOnLoad(go);
    // Stored before Build, so an installer that asks for Instance() gets this context and does not
    // start a second one.
    projectInstance() = context;
    std::vector<Component*> queued;
    CollectInjectables(go, queued, context);
    context->Build(nullptr, std::move(queued));
    return context;
}

// Every scene context's Start calls this; the container ignores calls after the first.
void ProjectContext::Initialize() {
    container_->Initialize();
}

void ProjectContext::OnDestroy() {
    if (container_) container_->Dispose();
}

void ProjectContext::BindSelf() {
    container_->Bind<ProjectContext>().FromInstance(this);
}

// --- SceneContext ----------------------------------------------------------------------------

SceneContext::SceneContext() {
    World::Current().SetExecutionOrder(StaticType(), kExecutionOrder);
}

void SceneContext::Awake() {
    ProjectContext* project = ProjectContext::Instance();
    std::vector<Component*> queued;
    for (SceneObject* root : sceneObject()->scene().GetRootSceneObjects())
        CollectInjectables(root, queued, this);
    Build(project->Container(), std::move(queued));
}

void SceneContext::Start() {
    // Reads the stored instance directly, since Instance() would create a project context if none
    // were left.
    if (auto* project = projectInstance().get()) project->Initialize();
    if (container_) container_->Initialize();
}

void SceneContext::OnDestroy() {
    if (container_) container_->Dispose();
}

void SceneContext::BindSelf() {
    container_->Bind<SceneContext>().FromInstance(this);
}

// --- SceneObjectContext -----------------------------------------------------------------------

SceneObjectContext::SceneObjectContext() {
    World::Current().SetExecutionOrder(StaticType(), kExecutionOrder);
}

void SceneObjectContext::Construct(DiContainer& parent, bool initializeNow) {
    // A second injection keeps the container already built. After a run-time construction the
    // later Start also calls Initialize, which then does nothing.
    if (container_) return;
    std::vector<Component*> queued;
    CollectInjectables(sceneObject(), queued, this);
    Build(&parent, std::move(queued));
    if (initializeNow) container_->Initialize();
}

void SceneObjectContext::Start() {
    if (container_) container_->Initialize();
}

void SceneObjectContext::OnDestroy() {
    if (container_) container_->Dispose();
}

// Bound under its concrete type, so objects below get the nearest object context, yet still reach
// the SceneContext through the parent containers.
void SceneObjectContext::BindSelf() {
    container_->Bind<SceneObjectContext>().FromInstance(this);
}

}  // namespace engine

ENGINE_REGISTER(engine::ComponentInstaller, engine::GameBehaviour, "Engine.Di.ComponentInstaller")
ENGINE_REGISTER(engine::Context, engine::GameBehaviour, "Engine.Di.Context",
                t.Field("_componentInstallers", &engine::Context::_componentInstallers))
ENGINE_REGISTER(engine::ProjectContext, engine::Context, "Engine.Di.ProjectContext")
ENGINE_REGISTER(engine::SceneContext, engine::Context, "Engine.Di.SceneContext")
ENGINE_REGISTER(engine::SceneObjectContext, engine::Context, "Engine.Di.SceneObjectContext")
