// The widgets as content declares them: a flick menu whose panel holds a link, a safe-area
// setter and a padded list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/ui/layout_group.h"
#include "tests/ui/widgets_test.h"
#include "ui/widgets/flick_navigation.h"

namespace {

using engine::Vector2;

class WidgetsContentTest : public uitest::WidgetsTest {};

TEST_F(WidgetsContentTest, ASceneDeclaresTheWidgetsAndTheyWork) {
    engine::Screen::SetSafeArea(engine::Rect{90, 60, 1920 - 90, 1080 - 60});
    engine::Object::DontDestroyOnLoad(eventSystem->sceneObject());
    MountContent("tests/ui/fixtures/widgets");
    ASSERT_TRUE(LoadContentScene("SCN_Widgets").IsValid()) << log.Dump();

    auto* safe = RectOf(engine::SceneObject::Find("Canvas/Safe")->transform());
    EXPECT_EQ(safe->anchorMin(), Vector2(90.0f / 1920, 0));
    EXPECT_EQ(safe->anchorMax(), Vector2(1, 1));
    auto* list = engine::SceneObject::Find("Canvas/List")->GetComponent<engine::LayoutGroup>();
    EXPECT_EQ(list->padding(), (engine::RectOffset{100, 10, 70, 10}));

    // A tap on the link of the centred panel opens it through the panel.
    Down({960, 540});
    Up({960, 540});
    EXPECT_EQ(engine::Application::openedUrls(),
              std::vector<std::string>{"https://example.com/overview"});

    // A flick brings the legal page in.
    auto* nav =
        engine::SceneObject::Find("Canvas/Strip")->GetComponent<Tamblin::UI::FlickNavigation>();
    Down({960, 540});
    MoveTo({900, 540});
    Up({860, 540});
    Seconds(1);
    EXPECT_EQ(nav->panels[0]->anchoredPosition().x, -nav->spacing);
    EXPECT_EQ(engine::Application::openedUrls().size(), 1u);
}

}  // namespace
