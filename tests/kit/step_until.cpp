#include "tests/kit/step_until.h"

#include "engine/net/web_request_system.h"
#include "engine/threading/worker_pool.h"

namespace testkit {

bool StepUntil(engine::World& world, const std::function<bool()>& done, int maxFrames,
               int waitMilliseconds, float frameDelta) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        world.Step(frameDelta);
        engine::WebRequestSystem::WaitForActivity(world, waitMilliseconds);
        // Work handed to worker threads (file writes, decoding) gets its turn too, so a loaded
        // machine cannot make the frames outrun it.
        engine::WorkerPool::WaitUntilIdle(waitMilliseconds);
    }
    return done();
}

}  // namespace testkit
