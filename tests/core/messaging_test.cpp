/*
 * Checks a messaging singleton made of named channels, each with a queue of messages and lists of
 * listeners by event id. Queued messages wait until someone takes them out, oldest first, whereas
 * dispatched events reach the registered listeners during the call. Tests work through the manager
 * by channel name or directly on a Channel reference, and both routes act on the same state.
 * Listeners add their name to a shared list, which shows who ran and in what order.
 */
#include <gmock/gmock.h>

#include "core/messaging/messaging_explorer_helper.h"
#include "core/messaging/messaging_manager.h"
#include "tests/core/core_test.h"

using namespace engine;
using namespace Quillmoth::Messaging;
using EventSystem::EventListener;
using EventSystem::SimpleEvent;
using ::testing::ElementsAre;

class MessagingTest : public coretest::CoreTest {
protected:
    MessagingManager& manager = *MessagingManager::Instance();
    std::vector<std::string> calls;

    EventListener Record(std::string name) {
        return [this, name](std::shared_ptr<SimpleEvent>) { calls.push_back(name); };
    }
};

TEST_F(MessagingTest, LookingUpAMissingChannelWarnsOnceAndMakesIt) {
    EXPECT_EQ(manager.sceneObject()->name(), "(Singleton) MessagingManager");
    // Even this query creates the missing channel. The first call warns, the second finds the
    // channel and stays silent, hence exactly one warning.
    EXPECT_FALSE(manager.HasQueueItems("Menu"));
    EXPECT_FALSE(manager.HasQueueItems("Menu"));
    EXPECT_EQ(log.Messages(LogType::Warning),
              std::vector<std::string>{"Channel Menu not found. Maybe its missing registering."});

    // CreateChannel is silent and returns the existing channel.
    Channel& made = manager.CreateChannel("Other");
    EXPECT_EQ(&manager.CreateChannel("Other"), &made);
    EXPECT_EQ(made.Name(), "Other");
    manager.RemoveChannel("Other");
    ASSERT_EQ(manager.GetChannels().size(), 2u);
    EXPECT_EQ(manager.GetChannels().begin()->first, "Menu");
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_EQ(Channel().Name(), "unnamed");
}

TEST_F(MessagingTest, QueuedMessagesSurviveASceneChangeInOrder) {
    manager.CreateChannel("ChannelSceneLoading");
    manager.QueueMessage("ChannelSceneLoading", std::make_shared<SimpleBroadcast>(1));
    manager.QueueMessage("ChannelSceneLoading",
                         std::make_shared<SimpleBroadcast>(2, std::string("two")));
    LoadEmptyScene("Loading");

    MessagingManager& after = *MessagingManager::Instance();
    // The manager outlives the scene change as the same object, so the reference held by the
    // fixture stays valid and the queue keeps its order.
    EXPECT_EQ(&after, &manager);
    ASSERT_TRUE(after.HasQueueItems("ChannelSceneLoading"));
    EXPECT_EQ(after.DequeueMessage("ChannelSceneLoading")->m_Type, 1);
    auto second = after.DequeueMessage("ChannelSceneLoading");
    EXPECT_EQ(std::any_cast<std::string>(second->m_Data), "two");
    EXPECT_FALSE(after.HasQueueItems("ChannelSceneLoading"));
    // The untyped form throws on an empty queue, so callers check HasQueueItems first; the typed
    // form returns nullopt instead.
    EXPECT_THROW(after.DequeueMessage("ChannelSceneLoading"), std::logic_error);
}

TEST_F(MessagingTest, TypedMailTakesOutTheOldestMessageAndReadsItsData) {
    manager.CreateChannel("C");
    manager.Queue("C", std::string("first"), 4);
    manager.QueueMessage("C", std::make_shared<SimpleBroadcast>(0, 42));  // not a string
    manager.QueueMessage("C", nullptr);
    manager.Queue("C", std::string("last"));

    Channel& c = manager.CreateChannel("C");
    ASSERT_TRUE(c.HasQueuedItens());
    EXPECT_EQ(c.Dequeue()->m_Type, 4);  // the typed form queues a plain message with its type
    // With "first" taken out, the queue holds 42, null and "last", and this goes behind them. The
    // calls below drain it in that order, some through the manager and some through the channel.
    c.QueueMessage(std::make_shared<SimpleBroadcast>(0, std::string("again")));
    EXPECT_EQ(manager.Dequeue<std::string>("C"), std::nullopt);  // 42: taken out all the same
    EXPECT_EQ(manager.Dequeue<std::string>("C"), std::nullopt);  // the null message
    EXPECT_EQ(manager.Dequeue<std::string>("C"), "last");
    EXPECT_EQ(c.Dequeue<std::string>(), "again");
    EXPECT_EQ(c.Dequeue<std::string>(), std::nullopt);  // empty: nothing, no exception
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

TEST_F(MessagingTest, ClearChannelDropsMessagesAndListeners) {
    manager.CreateChannel("C");
    manager.QueueMessage("C", std::make_shared<SimpleBroadcast>());
    manager.RegisterEvent("C", 7, Record("a"));
    manager.ClearChannel("C");
    EXPECT_FALSE(manager.HasQueueItems("C"));
    EXPECT_TRUE(manager.CreateChannel("C").EventList().empty());
    // The listener for id 7 went with the clear, so the dispatch finds nobody and calls stays
    // empty.
    manager.DispatchEvent("C", 7, std::make_shared<SimpleEvent>());
    EXPECT_TRUE(calls.empty());
}

TEST_F(MessagingTest, ListenersRegisteredTwiceRunTwiceAndLeaveOneAtATime) {
    Channel& c = manager.CreateChannel("C");
    // Kept in a variable because unregistering has to be given the very listener that was
    // registered.
    auto a = Record("a");
    c.RegisterEvent(1, a);
    c.RegisterEvent(1, a);
    c.RegisterEvent(1, Record("b"));
    auto event = std::make_shared<SimpleEvent>(std::string("payload"));
    c.DispatchEvent(1, event);
    EXPECT_THAT(calls, ElementsAre("a", "a", "b"));
    // Dispatching writes the event id into the caller's event object.
    EXPECT_EQ(event->m_Type, 1);

    calls.clear();
    // Removes one of the two entries for a, so the next dispatch runs a once and then b.
    c.UnregisterEvent(1, a);
    c.UnregisterEvent(1, Record("b"));  // an equal-looking lambda is another listener
    c.UnregisterEvent(2, a);            // no list for the id: nothing
    c.DispatchEvent(1, nullptr);        // an absent event is passed on as it is
    EXPECT_THAT(calls, ElementsAre("a", "b"));

    // RegisterSingleEvent replaces every listener of the id.
    calls.clear();
    c.RegisterSingleEvent(1, Record("only"));
    c.DispatchEvent(1, event);
    EXPECT_THAT(calls, ElementsAre("only"));
}

TEST_F(MessagingTest, AnIdWithoutListenersHasNoList) {
    Channel& c = manager.CreateChannel("C");
    auto a = Record("a");
    c.RegisterEvent(3, a);
    c.UnregisterEvent(3, a);
    // Removing the last listener drops the id's entry altogether instead of leaving an empty list
    // behind.
    EXPECT_FALSE(c.EventList().contains(3));
}

TEST_F(MessagingTest, ADispatchCallsTheListenersItStartedWith) {
    Channel& c = manager.CreateChannel("C");
    auto b = Record("b");
    // Changes the list while it is being dispatched. The running dispatch keeps to its starting
    // set, so b is still called although just removed, and "added" waits for the next one. Each
    // further dispatch registers another "added", which likewise does not run until the one after.
    c.RegisterEvent(1, [&](std::shared_ptr<SimpleEvent>) {
        calls.push_back("a");
        c.RegisterEvent(1, Record("added"));
        c.UnregisterEvent(1, b);
    });
    c.RegisterEvent(1, b);
    c.DispatchEvent(1, nullptr);
    EXPECT_THAT(calls, ElementsAre("a", "b"));
    calls.clear();
    c.DispatchEvent(1, nullptr);
    EXPECT_THAT(calls, ElementsAre("a", "added"));
}

TEST_F(MessagingTest, StringIdsHashToTheIntIdsTheyReach) {
    int id = MessagingManager::Hash("OnOpen");
    EXPECT_EQ(MessagingManager::Hash("OnOpen"), id);
    EXPECT_NE(MessagingManager::Hash("OnClose"), id);
    // Hashing also records the text under its id, so a numeric id can be traced back to its name.
    EXPECT_EQ(MessagingManager::hashBackups().at(id), "OnOpen");

    // No channel C was created first; registering makes it. Name and id lead to the same list, so
    // each of the two dispatches runs both listeners in the order of registration.
    manager.RegisterEvent("C", "OnOpen", Record("by name"));
    manager.RegisterEvent("C", id, Record("by id"));
    manager.DispatchEvent("C", id, nullptr);
    manager.DispatchEvent("C", "OnOpen", nullptr);
    EXPECT_THAT(calls, ElementsAre("by name", "by id", "by name", "by id"));
}

TEST_F(MessagingTest, TheInspectionHookHearsChangesAndCalls) {
    std::vector<bool> heard;  // whether a listener came with the notification
    // The hook is static and its lambda refers to the local vector, so it has to be reset before
    // the test ends, or later notifications would write to a destroyed object.
    MessagingExplorerHelper::m_ActionCaller = [&](const EventListener& l) {
        heard.push_back(static_cast<bool>(l));
    };
    Channel& c = manager.CreateChannel("C");
    c.RegisterEvent(1, Record("a"));
    c.DispatchEvent(1, nullptr);
    MessagingExplorerHelper::m_ActionCaller = nullptr;
    // The registration notifies with an empty listener and the dispatch with the one it calls.
    // Creating the channel gives no notification.
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(MessagingTest, AnExceptionFromAListenerEndsTheDispatch) {
    Channel& c = manager.CreateChannel("C");
    c.RegisterEvent(1, [](std::shared_ptr<SimpleEvent>) { throw std::runtime_error("listener"); });
    c.RegisterEvent(1, Record("after"));
    // The dispatch does not catch the exception, so it reaches the caller and the second listener
    // is not run.
    EXPECT_THROW(c.DispatchEvent(1, nullptr), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}
