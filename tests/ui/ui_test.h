#pragma once
// The screens' tests: a fresh world and service map, and the hardware back key.
#include "engine/input/input.h"
#include "tests/core/core_test.h"

namespace uitest {

class UiTest : public coretest::CoreTest {
protected:
    // One press: down for a frame, then up for a frame.
    void PressBack() {
        engine::Input::SetKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine::Input::SetKey(engine::KeyCode::Escape, false);
        Frames(1);
    }
};

}  // namespace uitest
