/*
 * Drives the FirebaseService wrapper, its stored user id, the remote-configuration test component
 * and the query-string parser against the in-process mobile backend, then checks what they log,
 * store and pass on. Most tests get the wrapper from Instance(), turn switches on, let frames run
 * until a condition holds and compare the log, the recorded analytics or the callback results. The
 * switches are set before the first frame runs, because the start step that acts on them belongs
 * to a later frame. Log lines are often compared word for word and in order, so rewording or
 * moving a message in the wrapper fails tests here.
 */
#include "tests/app/backend_test.h"

#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <regex>
#include <stdexcept>
#include <vector>

#include "app/backend/firebase_identifier.h"
#include "app/backend/remote_config_tester.h"
#include "engine/backend/backend_error.h"
#include "engine/prefs/player_prefs.h"

using namespace Firebase::Quillmoth;
using backendtest::BackendTest;
using UriExtensionsTest = BackendTest;
using engine::LogType;
using engine::MobileBackend;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

// Instance() gives this name to the object it creates, and the TrackScreenviews log lines repeat
// it, so both kinds of check share the constant.
const std::string kServiceObject = "(FirebaseSingleton)Firebase.Quillmoth.FirebaseService";

// One call of the remote-configuration handler. A successful fetch carries an empty error text.
struct RemoteResult {
    bool success;
    std::string error;
};

class FirebaseServiceTest : public BackendTest {
protected:
    // The wrapper as the analytics back end leaves it, started and initialised.
    FirebaseService* StartedService() {
        // No frame runs between this call and the switches below, so the start step already sees
        // them on. RunUntil then lets that step and the dependency answer happen.
        auto* service = FirebaseService::Instance();
        service->SetIsAnalyticsEnabled(true);
        service->SetIsRemoteConfigEnabled(true);
        // EXPECT is used because ASSERT needs a function returning void. If initialisation does
        // not finish, the failure is recorded and the test still goes on with the wrapper.
        EXPECT_TRUE(RunUntil([&] { return service->IsInitialized(); })) << log.Dump();
        return service;
    }

    void Record(FirebaseService* service) {
        // The handler adds to the list instead of keeping the last outcome, so a test can count
        // the raises as well as read them.
        service->AddOnRemoteConfigData([this](bool success, const std::string& error) {
            results.push_back({success, error});
        });
    }

    std::vector<RemoteResult> results;
};

// --- Instance ---

TEST_F(FirebaseServiceTest, InstanceCreatesOnePersistentObjectAndReturnsItAgain) {
    auto* first = FirebaseService::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->sceneObject()->name(), kServiceObject);
    EXPECT_TRUE(log.Has(
        LogType::Log,
        "[FirebaseSingleton<Firebase.Quillmoth.FirebaseService>] An instance is needed in the "
        "scene and no existing instances were found, so a new instance will be created."));
    EXPECT_EQ(FirebaseService::Instance(), first);

    // Loading another scene is what would remove an ordinary scene object, so the same pointer
    // afterwards shows that the object persists.
    LoadEmptyScene("Next");
    EXPECT_EQ(FirebaseService::Instance(), first) << "kept across scene loads";
}

TEST_F(FirebaseServiceTest, SeveralPlacedInstancesLeaveTheFirst) {
    auto* a = engine::SceneObject::Create("A")->AddComponent<FirebaseService>();
    engine::SceneObject::Create("B")->AddComponent<FirebaseService>();
    engine::SceneObject::Create("C")->AddComponent<FirebaseService>();

    // This is the first call of Instance() in the test, made after all three components exist, so
    // it has to search the scene and choose instead of creating one.
    EXPECT_EQ(FirebaseService::Instance(), a);
    EXPECT_TRUE(log.Has(
        LogType::Warning,
        "[FirebaseSingleton<Firebase.Quillmoth.FirebaseService>] There should never be more than "
        "one FirebaseSingleton of type Firebase.Quillmoth.FirebaseService in the scene, but 3 were "
        "found. The first instance found will be used, and all others will be destroyed."));
    // The surplus components are only gone after a frame. Their scene objects stay: Find must
    // still return B and C for the lookups below to work.
    Frames(1);
    EXPECT_EQ(engine::SceneObject::Find("B")->GetComponent<FirebaseService>(), nullptr);
    EXPECT_EQ(engine::SceneObject::Find("C")->GetComponent<FirebaseService>(), nullptr);
    EXPECT_EQ(FirebaseService::Instance(), a);
}

TEST_F(FirebaseServiceTest, APlacedInstanceAlsoFollowsQuitting) {
    // Instance() is not called before the shutdown, so the quitting state must be picked up
    // without the path that creates or finds the wrapper.
    engine::SceneObject::Create("Placed")->AddComponent<FirebaseService>();
    world.Shutdown();
    EXPECT_EQ(FirebaseService::Instance(), nullptr);
}

TEST_F(FirebaseServiceTest, DestroyedInstanceIsReplaced) {
    auto* first = FirebaseService::Instance();
    engine::Object::DestroyImmediate(first->sceneObject());
    auto* second = FirebaseService::Instance();
    ASSERT_NE(second, nullptr);
    // Liveness is checked through Ref instead of comparing second with first, as a new object may
    // be given the address of the freed one.
    EXPECT_NE(engine::Ref<FirebaseService>(second), nullptr);
    // Each creation writes one line. No frame has run, so nothing from the start step adds to the
    // count of two.
    EXPECT_EQ(log.Count(LogType::Log), 2) << log.Dump();
}

TEST_F(FirebaseServiceTest, NothingIsReturnedOnceTheApplicationQuits) {
    // The instance exists before the shutdown, so the null below means that even an existing
    // wrapper is withheld, not merely that none is created.
    FirebaseService::Instance();
    world.Shutdown();
    EXPECT_TRUE(FirebaseSingleton::Quitting());
    EXPECT_EQ(FirebaseService::Instance(), nullptr);
    EXPECT_TRUE(log.Has(
        LogType::Warning,
        "[FirebaseSingleton<Firebase.Quillmoth.FirebaseService>] Instance will not be returned "
        "because the application is quitting."));
}

// --- start step ---

TEST_F(FirebaseServiceTest, StartStepInitialisesWithANewStoredUserId) {
    auto* service = StartedService();
    const std::string id = service->UserId();
    // This is the form of a random (version 4) UUID in lower case: the third group starts with 4
    // and the fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(
        id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    // The same id must end up in three places: the wrapper, the player preferences, where the next
    // start finds it, and the analytics back end.
    EXPECT_EQ(engine::PlayerPrefs::GetString(FirebaseIdentifier::FIREBASE_USER_ID_KEYNAME), id);
    EXPECT_EQ(Analytics().userId(), id);
    EXPECT_TRUE(Analytics().analyticsCollectionEnabled());
    // 1800 seconds is a session timeout of 30 minutes.
    EXPECT_DOUBLE_EQ(Analytics().sessionTimeoutSeconds(), 1800.0);

    // The log travels with bug reports: the id shows by its start only.
    std::vector<std::string> expected{
        "Enabling data collection.", "Firebase User ID not found. Creating one.",
        "Firebase Set User ID " + id.substr(0, 4) + "********", "Firebase SDK Initialized"};
    // The whole list is compared, not single lines, so an extra message or a changed order during
    // start fails the test too.
    auto messages = log.Messages(LogType::Log);
    messages.erase(messages.begin());  // the creation line
    EXPECT_EQ(messages, expected);
}

TEST_F(FirebaseServiceTest, StoredUserIdIsReused) {
    // The id has to be stored before the wrapper starts, because the start step decides between
    // reusing an id and creating one.
    FirebaseIdentifier::SetUserId("2b1e8f0c-0000-4000-8000-000000000001");
    auto* service = StartedService();
    EXPECT_EQ(service->UserId(), "2b1e8f0c-0000-4000-8000-000000000001");
    EXPECT_FALSE(log.Has("Firebase User ID not found. Creating one."));
    EXPECT_TRUE(log.Has("Firebase Set User ID 2b1e********"));
    // The masked form shows four characters, 2b1e, followed by eight stars. Searching for the
    // first eight characters of the id catches any line that shows more than that.
    EXPECT_FALSE(log.Matches("2b1e8f0c")) << log.Dump();
}

TEST_F(FirebaseServiceTest, IdentifierTreatsAnEmptyStoredIdAsMissing) {
    // The text starts non-empty so that the check below can tell a cleared output from an
    // untouched one.
    std::string id = "stale";
    EXPECT_FALSE(FirebaseIdentifier::GetUserId(id));
    EXPECT_EQ(id, "");
    // The first lookup had no entry at all; this one has an entry with empty text. Both must count
    // as missing, otherwise an empty id would be reused.
    engine::PlayerPrefs::SetString(FirebaseIdentifier::FIREBASE_USER_ID_KEYNAME, "");
    EXPECT_FALSE(FirebaseIdentifier::GetUserId(id));
}

TEST_F(FirebaseServiceTest, FailedDependencyCheckStopsInitialisation) {
    // Set before the wrapper exists, since its start step asks for this status.
    MobileBackend::SetDependencyStatus(engine::DependencyStatus::UnavailableMissing);
    auto* service = FirebaseService::Instance();
    // A fixed number of frames is used because there is no event to wait for: initialisation must
    // not finish, and RunUntil could only time out.
    Frames(5);
    EXPECT_TRUE(
        log.Has(LogType::Error, "Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_FALSE(service->IsInitialized());
    EXPECT_FALSE(log.Has("Enabling data collection."));
    EXPECT_TRUE(service->UserId().empty());
}

TEST_F(FirebaseServiceTest, DestroyedBeforeTheDependencyAnswerDoesNothing) {
    auto* service = FirebaseService::Instance();
    Frames(1);  // start step asked
    // The dependency question is still open here, so its answer arrives during the next five
    // frames, when the wrapper no longer exists.
    engine::Object::DestroyImmediate(service->sceneObject());
    Frames(5);
    EXPECT_FALSE(log.Has("Enabling data collection.")) << log.Dump();
}

// --- switches ---

TEST_F(FirebaseServiceTest, EverySwitchOffMeansNoCallsAndNoLines) {
    auto* service = FirebaseService::Instance();
    // Initialisation finishes even with all switches off, so the silence checked below comes from
    // the switches and not from a wrapper that is not ready.
    ASSERT_TRUE(RunUntil([&] { return service->IsInitialized(); }));
    // Removes the lines of creation and start, which are written whatever the switches say.
    log.Clear();

    // The four calls go through the different forms of LogEvent: no parameter, a text, a whole
    // number and a set of parameters. Each form has to respect the switch.
    service->LogEvent("e");
    service->LogEvent("e", "p", std::string("v"));
    service->LogEvent("e", "p", std::int64_t{3});
    service->LogEvent("e", engine::BackendParameters{{"p", "v"}});
    service->TrackScreenviews("MainMenu", std::string("Menu"));
    service->SetUserProperties("n", "v");
    service->ResetAnalyticsData();
    service->InitializeRemoteConfigDefault();
    service->FetchRemoteData();
    service->RequestMessagingPermission();
    service->ToggleTokenOnInit();
    service->SubscribeMessagingTopic("news");
    service->UnsubscribeMessagingTopic("news");
    EXPECT_EQ(service->GetMessagingToken(), "");
    service->DeleteMessagingToken();
    // Gives operations that were started by mistake the time to complete and write their line
    // before the log is checked.
    Frames(5);

    EXPECT_TRUE(log.entries().empty()) << log.Dump();
    EXPECT_TRUE(Analytics().records().empty());
    EXPECT_TRUE(MobileBackend::Messaging().topics().empty());
    // Subscribing to "news" above must not have changed the topic. With messaging on, the same
    // call does change it, as TopicsAndTokenOperations shows.
    EXPECT_EQ(service->defaultTopic(), "default");
}

// --- analytics ---

TEST_F(FirebaseServiceTest, ScreenViewWithoutClassSendsTheScreenNameOnly) {
    auto* service = StartedService();
    // A missing class leaves the parameter out of the event altogether, instead of sending it with
    // an empty value.
    service->TrackScreenviews("MainMenu", std::nullopt);
    service->TrackScreenviews("Pack", std::string("PackScene"));

    ASSERT_EQ(Analytics().records().size(), 2u);
    EXPECT_EQ(Analytics().records()[0].name, "screen_view");
    EXPECT_THAT(Analytics().records()[0].parameters, ElementsAre(Pair("screen_name", "MainMenu")));
    EXPECT_THAT(Analytics().records()[1].parameters,
                ElementsAre(Pair("screen_name", "Pack"), Pair("screen_class", "PackScene")));
    // The log line has a fixed form, so without a class it ends in "Class " with the trailing
    // space.
    EXPECT_TRUE(log.Has("TrackScreenviews " + kServiceObject + " Screen Name MainMenu Class "));
    EXPECT_TRUE(
        log.Has("TrackScreenviews " + kServiceObject + " Screen Name Pack Class PackScene"));
}

TEST_F(FirebaseServiceTest, EventsLogTheirOneParameterAsText) {
    auto* service = StartedService();
    service->LogEvent("plain");
    service->LogEvent("level", "index", std::int32_t{7});
    service->LogEvent("level", "ratio", 0.25);
    service->SetUserProperties("age_band", "3-5");

    EXPECT_TRUE(log.Has("LogEvent plain"));
    EXPECT_TRUE(log.Has("LogEvent level Attribute Name index Value 7"));
    EXPECT_TRUE(log.Has("LogEvent level Attribute Name ratio Value 0.25"));
    EXPECT_TRUE(log.Has("Setting User Name age_band Property 3-5"));
    // Only the three LogEvent calls count. The user property is kept apart from the events, and
    // starting the wrapper records no event of its own.
    ASSERT_EQ(Analytics().records().size(), 3u);
    // The number 7 passed as std::int32_t is compared here as the text "7", the same form the log
    // line shows.
    EXPECT_THAT(Analytics().records()[1].parameters, ElementsAre(Pair("index", "7")));
    EXPECT_THAT(Analytics().userProperties(), ElementsAre(Pair("age_band", "3-5")));
}

TEST_F(FirebaseServiceTest, InstanceIdIsLogged) {
    auto* service = StartedService();
    auto task = service->DisplayAnalyticsInstanceId();
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    // The id differs between runs, so only its shape is checked. The anchors make sure that it is
    // exactly 32 hexadecimal digits with nothing after them.
    EXPECT_TRUE(log.Matches("^App instance ID: [0-9a-f]{32}$")) << log.Dump();
}

// --- task outcomes ---

TEST_F(FirebaseServiceTest, TaskCompletionNamesTheOutcome) {
    auto* service = FirebaseService::Instance();
    // Drops the creation line, so that the list at the end holds only what the five calls below
    // write. No frame runs in this test, so the start step adds nothing.
    log.Clear();

    engine::TaskCompletionSource<> canceled;
    canceled.SetCanceled();
    EXPECT_FALSE(service->LogTaskCompletion(canceled.Task(), "Op"));
    EXPECT_TRUE(service->LogTaskCompletion(engine::Task<>::CompletedTask(), "Op"));
    engine::TaskCompletionSource<> pending;
    // A task that is still running returns false like a failed one, but writes no line, which is
    // why "Pending" does not appear in the expected list.
    EXPECT_FALSE(service->LogTaskCompletion(pending.Task(), "Pending"));
    // For a back-end exception the code is turned into a name before the message: code 2 with
    // "denied" gives "Error.NoAccess: denied". Other exceptions, like the one below, log their
    // message alone.
    EXPECT_FALSE(service->LogTaskCompletion(engine::Task<>::FromException(std::make_exception_ptr(
                                                engine::BackendException(2, "denied"))),
                                            "Own"));
    EXPECT_FALSE(service->LogTaskCompletion(
        engine::Task<>::FromException(std::make_exception_ptr(std::runtime_error("broken"))),
        "Other"));

    // Cancelled and completed write one line each, pending none, and the two failures two lines
    // each: 1 + 1 + 0 + 2 + 2 makes the six lines here.
    EXPECT_THAT(log.Messages(),
                ElementsAre("Op cancelled", "Op completed", "Own encountered an Error",
                            "Error.NoAccess: denied", "Other encountered an Error", "broken"));
}

// --- remote configuration ---

TEST_F(FirebaseServiceTest, SuccessfulFetchRaisesOnlyAfterActivation) {
    SetFetchSource(R"({"config_test_string": "from server"})");
    auto* service = StartedService();
    service->InitializeRemoteConfigDefault();
    // The value is read inside the handler, at the moment of the raise. A raise before activation
    // would still see the local default, "default local string", and fail the comparison below.
    std::string valueAtRaise;
    service->AddOnRemoteConfigData([&](bool success, const std::string& error) {
        results.push_back({success, error});
        valueAtRaise = MobileBackend::RemoteConfig().GetValue("config_test_string").StringValue();
    });
    service->FetchRemoteData();
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); })) << log.Dump();

    EXPECT_TRUE(results[0].success);
    EXPECT_EQ(results[0].error, "");
    EXPECT_EQ(valueAtRaise, "from server");
    EXPECT_TRUE(log.Has("RemoteConfig configured and ready!"));
    EXPECT_TRUE(log.Has("Fetching data..."));
    EXPECT_TRUE(log.Has("FetchRemoteDataAsync completed"));
    // The time depends on the run, so the pattern fixes its format and not its value.
    EXPECT_TRUE(log.Matches(
        R"(^Remote data loaded and ready \(last fetch time \d{4}-\d\d-\d\d \d\d:\d\d:\d\d$)"))
        << log.Dump();
    // Further frames would bring out a second raise for the same fetch.
    Frames(5);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(FirebaseServiceTest, FailedFetchesRaiseTheirReason) {
    auto* service = StartedService();
    Record(service);

    // An hour ahead is far enough for the limit to be in force still when the fetch is answered.
    MobileBackend::RemoteConfig().SetThrottledUntil(std::chrono::system_clock::now() +
                                                    std::chrono::hours(1));
    service->FetchRemoteData();
    ASSERT_TRUE(RunUntil([&] { return results.size() == 1; }));
    EXPECT_FALSE(results[0].success);
    EXPECT_TRUE(std::regex_match(
        results[0].error, std::regex(R"(Fetch throttled until \d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")))
        << results[0].error;
    // The handler and the log must give the same reason. The back end's own exception is logged
    // besides it, as the two lines below check.
    EXPECT_TRUE(log.Has(results[0].error));
    EXPECT_TRUE(log.Has("FetchRemoteDataAsync encountered an Error"));
    EXPECT_TRUE(log.Has("Error.Throttled: Fetch throttled"));

    // With the limit lifted, the fetch fails because no source was set in this test, so the reason
    // is the general one without a time.
    MobileBackend::RemoteConfig().SetThrottledUntil(std::nullopt);  // and no fetch source
    service->FetchRemoteData();
    // The results pile up over both fetches, so the wait is for the second entry, not for a
    // non-empty list.
    ASSERT_TRUE(RunUntil([&] { return results.size() == 2; }));
    EXPECT_FALSE(results[1].success);
    EXPECT_EQ(results[1].error, "Fetch failed for Unknown Reasons");
    EXPECT_TRUE(log.Has("Fetch failed for Unknown Reasons"));
}

TEST_F(FirebaseServiceTest, DisplayLogsTestValuesAndKeys) {
    auto* service = StartedService();
    service->InitializeRemoteConfigDefault();
    // Setting the defaults finishes over frames and writes a line of its own. Waiting before the
    // log is cleared keeps that line out of the exact list below.
    Frames(2);
    log.Clear();
    service->DisplayDefaultData();
    service->DisplayAllKeys();
    // The lines show how values become text: the whole float prints as 1 and the boolean as False.
    // Keys are listed alphabetically, and the prefix "config_test_s" leaves only
    // config_test_string of the four.
    EXPECT_THAT(log.Messages(),
                ElementsAre("Current Data:", "config_test_string: default local string",
                            "config_test_int: 1", "config_test_float: 1", "config_test_bool: False",
                            "Current Keys:", "    config_test_bool", "    config_test_float",
                            "    config_test_int", "    config_test_string",
                            "GetKeysByPrefix(\"config_test_s\"):", "    config_test_string"));
}

TEST_F(FirebaseServiceTest, FetchEndingAfterTheWrapperIsGoneRaisesNothing) {
    SetFetchSource("{}");
    auto* service = StartedService();
    Record(service);
    service->FetchRemoteData();
    // Destroyed in the same frame as the request, so the fetch can only end once the wrapper is
    // gone. The source is valid, so it is not a failed fetch that keeps the handler quiet.
    engine::Object::DestroyImmediate(service->sceneObject());
    Frames(5);
    EXPECT_TRUE(results.empty());
}

TEST_F(FirebaseServiceTest, RemoteConfigTestComponentLogsAfterASuccessfulFetch) {
    SetFetchSource("{}");
    StartedService();
    auto* probe = Spawn<RemoteConfigTest>("Probe");
    // The test has not asked for a fetch itself up to here; the component and the wrapper must
    // bring the data in between them.
    ASSERT_TRUE(RunUntil([&] { return log.Has("Current Data:"); })) << log.Dump();
    EXPECT_TRUE(log.Has("Current Keys:"));

    engine::Object::DestroyImmediate(probe->sceneObject());
    log.Clear();
    // The wrapper outlives the probe and can fetch again. If the component had left its handler
    // behind, this successful fetch would write the data lines once more.
    FirebaseService::Instance()->FetchRemoteData();
    Frames(5);
    EXPECT_FALSE(log.Has("Current Data:")) << "unsubscribed when destroyed";
}

// --- messaging ---

TEST_F(FirebaseServiceTest, MessagingAtStartAsksPermissionAndKeepsTheTokenOutOfTheLog) {
    // StartedService() is not used, because the messaging switches have to be on before the first
    // frame and analytics is not needed.
    auto* service = FirebaseService::Instance();
    service->SetIsMessagingEnabled(true);
    service->SetIsMessagingEnabledOnAppStart(true);
    ASSERT_TRUE(RunUntil([&] { return service->IsMessagingPermissionAuthorized(); })) << log.Dump();
    EXPECT_TRUE(log.Has("RequestPermissionAsync completed"));

    MobileBackend::Messaging().RaiseTokenReceived("secret-token-123");
    // The message announces the token but ends after the colon. The raise is handled at once, so
    // no frame is needed before the log is read.
    EXPECT_TRUE(log.Has("Received Registration Token: "));
    EXPECT_FALSE(log.Matches("secret-token-123"));

    // Every optional part that has a log line is filled in, so that the list below covers the full
    // output for one message and its order.
    engine::BackendMessage message;
    message.From = "sender";
    message.MessageId = "m1";
    message.Notification = engine::BackendNotification{
        "T", "B", "I", "S", engine::BackendAndroidNotificationParams{"c"}};
    message.Link = "app://x";
    message.Data = {{"k", "v"}};
    log.Clear();
    MobileBackend::Messaging().RaiseMessageReceived(message);
    EXPECT_THAT(log.Messages(),
                ElementsAre("Received a new message from: sender", "Message ID: m1", "Title: T",
                            "Body: B", "Icon: I", "Sound: S", "Android Channel ID: c",
                            "From: sender", "Link: app://x", "Data: ", " k: v"));

    log.Clear();
    // Raising the same message again after this must write nothing: a handler still registered
    // would run on a destroyed wrapper.
    engine::Object::DestroyImmediate(service->sceneObject());
    MobileBackend::Messaging().RaiseMessageReceived(message);
    EXPECT_TRUE(log.entries().empty()) << "handlers go with the wrapper";
}

TEST_F(FirebaseServiceTest, TopicsAndTokenOperations) {
    auto* service = FirebaseService::Instance();
    service->SetIsMessagingEnabled(true);
    service->SubscribeMessagingTopic("news");
    // The topic and the "Subscribed" line follow at once, before the back end has answered.
    // "SubscribeAsync completed" only appears after the frames further down.
    EXPECT_EQ(service->defaultTopic(), "news");
    EXPECT_TRUE(log.Has("Subscribed to news"));
    // The call does not wait for the token. It starts the request and returns what is known so
    // far, which is still empty.
    EXPECT_EQ(service->GetMessagingToken(), "") << "the request has not completed yet";
    EXPECT_TRUE(log.Has("GetTokenAsync "));
    // The toggle logs the new value, so False here means that registration at start was on before.
    service->ToggleTokenOnInit();
    EXPECT_TRUE(log.Has("Set TokenRegistrationOnInitEnabled to False"));
    Frames(2);
    EXPECT_TRUE(log.Has("SubscribeAsync completed"));
    EXPECT_TRUE(log.Has("GetTokenAsync completed"));
    EXPECT_THAT(MobileBackend::Messaging().topics(), ElementsAre("news"));

    service->UnsubscribeMessagingTopic("news");
    EXPECT_TRUE(log.Has("Unsubscribed from news"));
    service->DeleteMessagingToken();
    Frames(2);
    EXPECT_TRUE(log.Has("UnsubscribeAsync completed"));
    EXPECT_TRUE(log.Has("DeleteTokenAsync completed"));
    EXPECT_TRUE(MobileBackend::Messaging().topics().empty());
}

// --- in-app messaging ---

class FakeMessage : public IFIAMDisplayMessage {
public:
    std::string MessageID() const override { return id; }
    void SetMessageID(std::string v) override { id = std::move(v); }
    std::string CampaignName() const override { return campaign; }
    void SetCampaignName(std::string v) override { campaign = std::move(v); }
    bool IsRenderAsTestMessage() const override { return test; }
    void SetIsRenderAsTestMessage(bool v) override { test = v; }
    FIAMDisplayMessageType Type() const override { return type; }
    void SetType(FIAMDisplayMessageType v) override { type = v; }
    FIAMDisplayTriggerType TriggerType() const override { return trigger; }
    void SetTriggerType(FIAMDisplayTriggerType v) override { trigger = v; }
    bool AgeGateEnabled() const override { return gated; }
    void SetAgeGateEnabled(bool v) override { gated = v; }
    std::string ActionText() const override { return text; }
    void SetActionText(std::string v) override { text = std::move(v); }
    std::string ActionURL() const override { return url; }
    void SetActionURL(std::string v) override { url = std::move(v); }

    // Public, so that a test fills in only what it needs. An empty url stands for a message
    // without a link.
    std::string id, campaign, text, url;
    bool test = false, gated = false;
    FIAMDisplayMessageType type = FIAMDisplayMessageType::FIRInAppMessagingDisplayMessageTypeModal;
    FIAMDisplayTriggerType trigger =
        FIAMDisplayTriggerType::FIRInAppMessagingDisplayTriggerTypeOnAppForeground;
};

// A bridge whose clicks the test can raise by hand. Only the click handlers are kept; those of the
// other events are accepted and dropped.
class FakeBridge : public IFIAMNotificationPlatform {
public:
    void AddOnMessageClickedWithAction(MessageHandler h) override { clicked.Add(std::move(h)); }
    void RemoveOnMessageClickedWithAction(const MessageHandler& h) override { clicked.Remove(h); }
    void AddOnMessageDissmissed(DismissHandler) override {}
    void RemoveOnMessageDissmissed(const DismissHandler&) override {}
    void AddOnImpressionDetectedForMessage(MessageHandler) override {}
    void RemoveOnImpressionDetectedForMessage(const MessageHandler&) override {}
    void AddOnDisplayErrorForMessage(MessageHandler) override {}
    void RemoveOnDisplayErrorForMessage(const MessageHandler&) override {}
    // Only noted, not acted on: the test holds the bridge by shared pointer and reads the flag
    // after the wrapper has gone.
    void Dispose() override { disposed = true; }

    ::Quillmoth::Core::DelegateList<const IFIAMDisplayMessage&> clicked;
    bool disposed = false;
};

TEST_F(FirebaseServiceTest, InAppMessageClicksReachSubscribersThroughTheBridge) {
    auto bridge = std::make_shared<FakeBridge>();
    // The factory must be in place before the start step builds the bridge. It hands out the
    // test's own object, so the test and the wrapper share one bridge.
    FirebaseService::SetFIAMPlatformFactory([bridge](FirebaseService&) { return bridge; });
    auto* service = FirebaseService::Instance();
    service->SetIsInAppMessagingEnabled(true);
    std::vector<std::pair<std::string, bool>> clicks;
    service->AddOnFIAMActionUrlMessageClicked(
        [&](const std::string& url, bool gated) { clicks.emplace_back(url, gated); });
    ASSERT_TRUE(RunUntil([&] { return service->IsInitialized(); }));
    ASSERT_EQ(service->FIAMNotificationService(), bridge.get());

    FakeMessage message;
    message.text = "Open";
    message.gated = true;
    bridge->clicked.Invoke(message);  // no link: logged, not passed on
    message.url = "app://pack/3";
    bridge->clicked.Invoke(message);

    EXPECT_TRUE(log.Has("FIAM OnMessageClickedWithAction - message Open Gated True"));
    // Two clicks were raised but only the second had a link, so exactly one arrives, together with
    // its age-gate flag.
    EXPECT_THAT(clicks, ElementsAre(Pair("app://pack/3", true)));

    engine::Object::DestroyImmediate(service->sceneObject());
    EXPECT_TRUE(bridge->disposed);
    EXPECT_TRUE(bridge->clicked.Empty());
}

TEST_F(FirebaseServiceTest, InAppMessagingWithoutAPlatformBridgeStillInitialises) {
    // The fixture clears the factory before each test, so the switch is on here with nothing to
    // build a bridge from.
    auto* service = FirebaseService::Instance();
    service->SetIsInAppMessagingEnabled(true);
    ASSERT_TRUE(RunUntil([&] { return service->IsInitialized(); }));
    EXPECT_EQ(service->FIAMNotificationService(), nullptr);
}

// --- query strings ---

TEST_F(UriExtensionsTest, ParseQueryStringTakesKeysAndValuesInOrder) {
    struct Case {
        std::string uri;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    // In the second case "flag" has no equals sign and "empty" has no value, so only n=3 is taken.
    // In the third, the fragment after # is not searched, so y is left out. The last shows that no
    // scheme or host is needed.
    const std::vector<Case> cases{
        {"https://example.org/open?a=1&b.c=x", {{"a", "1"}, {"b.c", "x"}}},
        {"app://pack?flag&empty=&n=3", {{"n", "3"}}},
        {"app://pack/path?x=1#frag?y=2", {{"x", "1"}}},
        {"app://pack", {}},
        {"?q=relative", {{"q", "relative"}}},
    };
    for (const auto& c : cases) {
        auto parsed = UriExtensions::ParseQueryString(c.uri);
        // Copied into a vector of pairs so that the order of the keys is compared along with their
        // values.
        std::vector<std::pair<std::string, std::string>> got(parsed.begin(), parsed.end());
        EXPECT_EQ(got, c.expected) << c.uri;
    }
}

TEST_F(UriExtensionsTest, ParseQueryStringRefusesARepeatedKey) {
    // A repeated key is an error: neither the first nor the last value silently wins.
    EXPECT_THROW(UriExtensions::ParseQueryString("app://x?a=1&a=2"), std::invalid_argument);
}

TEST_F(UriExtensionsTest, AGivenPatternStaysForLaterCalls) {
    // The first group of the pattern is the key and the second the value, so "key-1;other-2" gives
    // key=1 and other=2.
    auto parsed = UriExtensions::ParseQueryString("app://x/key-1;other-2", R"(([a-z]+)-(\d))");
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed.at("other"), "2");
    // No pattern is passed, yet "y-9" is split at the hyphen: the pattern of the call before is
    // still in force. It is state shared by all callers in the process.
    EXPECT_EQ(UriExtensions::ParseQueryString("app://x/y-9").at("y"), "9");
    auto keysOnly = UriExtensions::ParseQueryString("app://x/k1", R"(k(\d))");
    EXPECT_EQ(keysOnly.at("1"), "") << "no second group: empty value";
}

}  // namespace
