#pragma once
// The widgets' tests: an overlay canvas at scale 1 (world units are screen pixels, the default
// 1920 x 1080 screen), boxes on it and fingers driven a frame at a time.
#include <string>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/kit/screen_canvas.h"
#include "tests/ui/ui_test.h"

namespace uitest {

class WidgetsTest : public UiTest {
protected:
    engine::EventSystem* eventSystem = Spawn<engine::EventSystem>("EventSystem");

    static engine::Canvas* MakeCanvas(const std::string& name = "Canvas") {
        return testkit::ScreenCanvas(name);
    }
    static engine::RectTransform* RectOf(const engine::Component* c) {
        return dynamic_cast<engine::RectTransform*>(c->transform());
    }
    // A rectangle of `size` under `parent`, centred on the screen point `at`.
    static engine::RectTransform* Rectangle(const std::string& name, engine::Component* parent,
                                            engine::Vector2 at, engine::Vector2 size = {100, 100}) {
        return testkit::CentredRect(name, parent->transform(), at, size);
    }
    // The same with an image that takes the pointer.
    static engine::Image* Box(const std::string& name, engine::Component* parent,
                              engine::Vector2 at, engine::Vector2 size = {100, 100}) {
        return Rectangle(name, parent, at, size)->sceneObject()->AddComponent<engine::Image>();
    }

    // One finger, a frame per call.
    void Down(engine::Vector2 at, int finger = 0) {
        engine::Input::SimulateTouch(finger, engine::TouchPhase::Began, at);
        Frames(1);
    }
    void MoveTo(engine::Vector2 at, int finger = 0) {
        engine::Input::SimulateTouch(finger, engine::TouchPhase::Moved, at);
        Frames(1);
    }
    void Up(engine::Vector2 at, int finger = 0) {
        engine::Input::SimulateTouch(finger, engine::TouchPhase::Ended, at);
        Frames(1);
    }
};

}  // namespace uitest
