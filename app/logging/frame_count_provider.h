#pragma once
// The engine's frame number for other threads: the main thread publishes it every frame under a
// lock, any thread reads the number of the last frame the main thread reached.
#include <mutex>

#include "app/logging/i_logger.h"
#include "engine/scene/scene_object.h"

namespace Quillmoth::LogUtilities {

class FrameCountProvider final : public engine::GameBehaviour, public IFrameCountProvider {
    ENGINE_OBJECT(FrameCountProvider, engine::GameBehaviour)
public:
    // Run once before the first scene: a scene object "FrameCountProvider" with the component,
    // kept across scene loads so the number stays current for the whole run.
    static void Create();

    // The current world's running provider (main thread); null before Create and once it is
    // destroyed. Other threads are handed the provider itself.
    static IFrameCountProvider* Instance();
    static void SetInstance(IFrameCountProvider* provider);

    int GetFrameCount() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Publish();

    std::mutex frameCountLock;
    int frameCount = 0;
};

}  // namespace Quillmoth::LogUtilities
