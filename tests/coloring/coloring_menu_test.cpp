// The colouring menus' common base: show at once, hide after the transition in game time, the
// shown count, the hardware-button listener stack, and typed reads of message channels.
#include <gtest/gtest.h>

#include "coloring/screen/coloring_broadcasts.h"
#include "coloring/screen/menu_controller.h"
#include "coloring/screen/messaging_manager_helper.h"
#include "core/messaging/messaging_manager.h"
#include "core/services/service_container.h"
#include "interaction/inputs/hardware_button_service.h"
#include "tests/kit/world_test.h"

using namespace QXV::UI::Common;
using Quillmoth::Core::ServiceContainer;
using Quillmoth::Inputs::HardwareButtonService;
using Quillmoth::Inputs::IHardwareButtonService;
using Quillmoth::Messaging::MessagingManager;

namespace {

class ColoringMenuTest : public testkit::WorldTest {
protected:
    MenuController* menu = Spawn<MenuController>("Menu");
    bool Visible() const { return menu->sceneObject()->activeSelf(); }
};

TEST_F(ColoringMenuTest, HideWaitsForTheTransitionInGameTimeAndDestroyingCancelsIt) {
    menu->ShowMenu(0.0f);
    menu->HideMenu(0.5f);
    EXPECT_TRUE(Visible()) << "never hidden inside the call";
    Seconds(0.45);
    EXPECT_TRUE(Visible());
    Seconds(0.1);
    EXPECT_FALSE(Visible());

    // A show does not cancel a pending hide; destroying the menu does.
    auto* object = menu->sceneObject();
    menu->ShowMenu(0.0f);
    menu->HideMenu(0.5f);
    menu->ShowMenu(0.0f);
    Seconds(0.6);
    EXPECT_FALSE(object->activeSelf());
    menu->ShowMenu(0.0f);
    menu->HideMenu(0.5f);
    engine::Object::Destroy(menu);
    Seconds(1.0);
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(ColoringMenuTest, CountsShowsAndHidesWithoutAServiceAndLogsNothing) {
    menu->ShowMenu(0.0f);
    menu->ShowMenu(0.0f);
    menu->HideMenu(0.2f);
    Seconds(0.3);
    EXPECT_EQ(menu->menuShownCount, 1);
    EXPECT_FALSE(Visible());
    menu->HideMenu(0.0f);
    menu->HideMenu(0.0f);
    EXPECT_EQ(menu->menuShownCount, -1) << "not clamped";
    EXPECT_TRUE(log.entries().empty()) << log.Dump();
}

TEST_F(ColoringMenuTest, PushesAndPopsItselfAndARefusedPopIsLoggedAsAnError) {
    auto* buttons = HardwareButtonService::Instance();
    ServiceContainer::AddService<IHardwareButtonService>(buttons);
    auto* other = Spawn<MenuController>("Other");
    menu->ShowMenu(0.0f);
    EXPECT_EQ(buttons->listenerCount(), 1u);
    other->ShowMenu(0.0f);
    menu->HideMenu(0.0f);  // the other is on top: refused, still hidden and counted
    EXPECT_EQ(log.Count(engine::LogType::Error), 1) << log.Dump();
    EXPECT_TRUE(log.Matches("PopListener - The top listener"));
    EXPECT_EQ(menu->menuShownCount, 0);
    Frames(1);
    EXPECT_FALSE(Visible());
    menu->HideMenu(0.0f);  // the menu is on top again now: popped
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    menu->HideMenu(0.0f);  // nothing left to pop
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_TRUE(log.Matches("PopListener - No listeners reside in the stack"));
    EXPECT_EQ(menu->menuShownCount, -2);
}

TEST_F(ColoringMenuTest, ReadsOneTypedMessageFromAChannel) {
    auto* messaging = MessagingManager::Instance();
    const std::string channel = MenuStateBroadcast::channel;
    messaging->CreateChannel(channel);
    auto state = std::make_shared<MenuStateBroadcast>();
    state->targetMenuState = MenuState::ShareMenu;
    messaging->QueueMessage(channel, state);
    messaging->QueueMessage(channel, std::make_shared<SceneNavigationBroadcast>());
    auto taken = MessagingManagerHelper<MenuStateBroadcast>::TryGetMessageAndClear(channel);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->targetMenuState, MenuState::ShareMenu);
    EXPECT_FALSE(messaging->HasQueueItems(channel)) << "the rest is cleared";

    // A message of another type is taken out and dropped, silently.
    messaging->QueueMessage(channel, std::make_shared<MenuStateBroadcast>());
    log.Clear();
    EXPECT_FALSE(MessagingManagerHelper<SceneNavigationBroadcast>::DequeueMessage(channel));
    EXPECT_FALSE(messaging->HasQueueItems(channel));
    EXPECT_TRUE(log.entries().empty()) << log.Dump();

    // An empty channel warns; TryGetMessageAndClear does not even ask.
    EXPECT_FALSE(MessagingManagerHelper<MenuStateBroadcast>::DequeueMessage(channel));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1) << log.Dump();
    EXPECT_TRUE(
        log.Matches("^No message of type \\(QXV\\.UI\\.Common\\.MenuStateBroadcast\\) "
                    "found for channel \\(MenuStateBroadcast\\) error \\("));
    EXPECT_FALSE(MessagingManagerHelper<MenuStateBroadcast>::TryGetMessageAndClear(channel));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

}  // namespace
