/*
 * Checks that a keyboard service reports key presses and releases except while a text input field
 * is selected. Each case loads a fresh scene, builds its selection, resolves the service from a
 * new container, and then plays one Escape press and one release, each followed by a frame.
 */
#include "core/input/keyboard_input_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/input/input_installer.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "tests/core/core_test.h"

using namespace engine;
using Core::Engine::Input::IKeyboardInputService;

namespace {

class KeyboardInputServiceTest : public coretest::CoreTest {
protected:
    std::shared_ptr<IKeyboardInputService> MakeService() {
        DiContainer container;
        Core::Engine::Input::InputInstaller::Install(container);
        auto service = container.Resolve<IKeyboardInputService>();
        // Resolving twice must give the same instance. The returned shared_ptr keeps the service
        // alive after the local container is gone.
        EXPECT_EQ(container.Resolve<IKeyboardInputService>(), service);
        return service;
    }
};

TEST_F(KeyboardInputServiceTest, KeysAreHiddenOnlyWhileATextFieldHasTheFocus) {
    struct Case {
        std::string name;
        std::function<void()> setUp;
        bool keysVisible;
    };
    // Returns a set-up step that creates nothing until it is called. The inner lambda copies
    // decorate because it outlives this call.
    auto selected = [](std::function<void(SceneObject*)> decorate) {
        return [decorate] {
            auto* system = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
            auto* field = SceneObject::Create("Field");
            decorate(field);
            system->SetSelectedSceneObject(field);
        };
    };
    const Case cases[] = {
        {"no event system", [] {}, true},
        {"nothing selected",
         [] { SceneObject::Create("EventSystem")->AddComponent<EventSystem>(); }, true},
        {"a button selected", selected([](SceneObject*) {}), true},
        {"a plain input field", selected([](SceneObject* go) { go->AddComponent<InputField>(); }),
         false},
        {"a rich-text input field",
         selected([](SceneObject* go) { go->AddComponent<RichTextInputField>(); }), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before setUp: it clears away the previous case's event system and field, and a
        // load afterwards would remove the new ones.
        LoadEmptyScene("Keys " + c.name);
        c.setUp();
        auto service = MakeService();

        Input::SetKey(KeyCode::Escape, true);
        Frames(1);
        EXPECT_EQ(service->GetKeyDown(KeyCode::Escape), c.keysVisible);
        EXPECT_FALSE(service->GetKeyUp(KeyCode::Escape));
        Input::SetKey(KeyCode::Escape, false);
        Frames(1);
        // Down is false in the release frame whatever is selected; up alone depends on the focus.
        EXPECT_FALSE(service->GetKeyDown(KeyCode::Escape));
        EXPECT_EQ(service->GetKeyUp(KeyCode::Escape), c.keysVisible);
    }
}

}  // namespace
