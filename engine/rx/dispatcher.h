#pragma once
// The main-thread scheduler of the reactive streams: a hidden component on an object that
// survives scene loads, made on first use in each world. Time streams run as routines on it
// (scaled time, resumed in the routine pass after Update). Frame streams run as steps that two
// of its routines take once per frame: one at routine time (after every Update, before
// LateUpdate), one at the end of the frame. A step added before this frame's pass of its runner
// first runs in that pass; one added during or after it first runs in the next frame.
#include <exception>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine::rx {

class Dispatcher final : public GameBehaviour {
    ENGINE_OBJECT(Dispatcher, GameBehaviour)
public:
    // One step of a frame routine; returns false once it has ended. A step that throws is
    // dropped and its exception logged.
    using Step = std::function<bool()>;

    static Dispatcher& Instance();

    void AddUpdateStep(Step step) { update_.steps.push_back(std::move(step)); }
    void AddEndOfFrameStep(Step step) { endOfFrame_.steps.push_back(std::move(step)); }

    // How an exception that reached the scheduler is reported: the engine's exception log.
    static void LogUnhandled(std::exception_ptr error);

    struct Runner {
        std::vector<Step> steps;
        void Run();
    };

private:
    Runner update_;
    Runner endOfFrame_;
};

}  // namespace engine::rx
