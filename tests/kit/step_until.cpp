#include "tests/kit/step_until.h"

#include "engine/net/web_request_system.h"

namespace testkit {

bool StepUntil(engine::World& world, const std::function<bool()>& done, int maxFrames,
               int waitMilliseconds, float frameDelta) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        world.Step(frameDelta);
        engine::WebRequestSystem::WaitForActivity(world, waitMilliseconds);
    }
    return done();
}

}  // namespace testkit
