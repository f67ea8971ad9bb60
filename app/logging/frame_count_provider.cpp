/*
 * A component copies the engine's frame number into a locked field on Awake and on each Update,
 * and GetFrameCount reads only that copy, so other threads need not ask the engine. Create runs
 * before the first scene loads and stores the component in a slot of the current world, where
 * Instance finds it.
 */
#include "app/logging/frame_count_provider.h"

#include "engine/app/runtime_initialize.h"
#include "engine/loop/time.h"
#include "engine/loop/world.h"

namespace Quillmoth::LogUtilities {

namespace {
// Held as a system of the world, so each world has its own provider pointer.
struct ProviderSlot {
    explicit ProviderSlot(engine::World&) {}
    IFrameCountProvider* instance = nullptr;
};
ProviderSlot& Slot() {
    return engine::World::Current().GetSystem<ProviderSlot>();
}
}  // namespace

IFrameCountProvider* FrameCountProvider::Instance() {
    return Slot().instance;
}
void FrameCountProvider::SetInstance(IFrameCountProvider* provider) {
    Slot().instance = provider;
}

void FrameCountProvider::Create() {
    auto* go = engine::SceneObject::Create("FrameCountProvider");
    auto* provider = go->AddComponent<FrameCountProvider>();
    engine::Object::DontDestroyOnLoad(go);
    SetInstance(provider);
}

// Publishes at once, so readers do not see the initial 0 until the first Update.
void FrameCountProvider::Awake() {
    Publish();
}
void FrameCountProvider::Update() {
    Publish();
}

void FrameCountProvider::OnDestroy() {
    auto& slot = Slot();
    // Clears the slot only if it still points here; a provider set later through SetInstance is
    // kept.
    if (slot.instance == this) slot.instance = nullptr;
}

void FrameCountProvider::Publish() {
    std::lock_guard lock(frameCountLock);
    frameCount = engine::Time::frameCount();
}

int FrameCountProvider::GetFrameCount() {
    std::lock_guard lock(frameCountLock);
    return frameCount;
}

}  // namespace Quillmoth::LogUtilities

namespace {
void CreateFrameCountProvider() {
    Quillmoth::LogUtilities::FrameCountProvider::Create();
}
}  // namespace
ENGINE_RUNTIME_INITIALIZE(BeforeSceneLoad, CreateFrameCountProvider)

ENGINE_REGISTER(Quillmoth::LogUtilities::FrameCountProvider, engine::GameBehaviour,
                "Quillmoth.LogUtilities.FrameCountProvider")
