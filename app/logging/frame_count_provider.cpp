#include "app/logging/frame_count_provider.h"

#include "engine/app/runtime_initialize.h"
#include "engine/loop/time.h"

namespace Quillmoth::LogUtilities {

void FrameCountProvider::Create() {
    auto* go = engine::GameObject::Create("FrameCountProvider");
    auto* provider = go->AddComponent<FrameCountProvider>();
    engine::Object::DontDestroyOnLoad(go);
    SetInstance(provider);
}

void FrameCountProvider::Awake() { Publish(); }
void FrameCountProvider::Update() { Publish(); }

void FrameCountProvider::OnDestroy() {
    IFrameCountProvider* self = this;
    instance.compare_exchange_strong(self, nullptr);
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
void CreateFrameCountProvider() { Quillmoth::LogUtilities::FrameCountProvider::Create(); }
}  // namespace
ENGINE_RUNTIME_INITIALIZE(BeforeSceneLoad, CreateFrameCountProvider)

ENGINE_REGISTER(Quillmoth::LogUtilities::FrameCountProvider, engine::MonoBehaviour,
                "Quillmoth.LogUtilities.FrameCountProvider")
