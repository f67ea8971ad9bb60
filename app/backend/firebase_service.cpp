/*
 * Wraps the mobile backend for the app: start-up, messaging, remote configuration and analytics.
 * Start checks the backend's dependencies and only then runs InitializeFirebase, which sets up
 * analytics, the user id, messaging permission and the in-app bridge. Requests are tasks; their
 * continuations hold a Ref to the service and test it after each wait, because the service may be
 * destroyed meanwhile. Many calls return at once while the enabled flag of their feature is off.
 * OnDestroy drops the subscriptions and the bridge.
 */
#include "app/backend/firebase_service.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <random>
#include <vector>

#include "app/backend/firebase_identifier.h"
#include "app/logging/log_mask.h"
#include "engine/backend/backend_error.h"
#include "engine/content/field_codec.h"
#include "engine/events/subscribe.h"
#include "engine/log/log.h"

namespace Firebase::Quillmoth {

ENGINE_REGISTER(FirebaseService, FirebaseSingletonOf<FirebaseService>,
                "Firebase.Quillmoth.FirebaseService",
                t.Field("_persistent",
                        static_cast<bool FirebaseService::*>(&FirebaseService::_persistent)))

namespace {

using engine::MobileBackend;

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// Waits for a task to end however it ends; the caller then reads its status.
template <class T>
engine::Task<> Settle(engine::Task<T> task) {
    // Failure and cancellation both surface as an exception from co_await. Swallowing it here
    // loses nothing, because the task itself still holds its status and exception.
    try {
        co_await task;
    } catch (...) {
    }
}

// Runs `then` on the main thread once `task` has ended, while the wrapper still lives.
template <class T, class Then>
engine::Task<> ContinueWith(engine::Ref<FirebaseService> self, engine::Task<T> task, Then then) {
    // The task is copied into Settle, not moved, because the continuation reads its outcome
    // afterwards.
    co_await Settle(task);
    // The service may have been destroyed during the wait; the continuation is then skipped
    // without a log line.
    if (self) then(*self, task);
}

// Logs the outcome of a request once it has ended.
template <class T>
void LogWhenDone(FirebaseService& service, engine::Task<T> task, std::string operation) {
    // Forget lets the continuation run with nobody awaiting it. The operation name moves into the
    // lambda, since this call returns before the request ends.
    ContinueWith(
        engine::Ref<FirebaseService>(&service), std::move(task),
        [operation = std::move(operation)](FirebaseService& self, const engine::Task<T>& done) {
            self.LogTaskCompletion(done, operation);
        })
        .Forget();
}

// Builds a random identifier of 36 characters from two 64-bit draws. The fixed bits show in the
// text: the third group starts with 4 and the fourth with 8, 9, a or b. A top byte of FF in the
// low half, for example, becomes 3F by the mask and BF once the variant bit is set.
std::string NewGuid() {
    static std::mt19937_64 random{std::random_device{}()};
    std::uint64_t high = random();
    std::uint64_t low = random();
    high = (high & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;  // version 4
    low = (low & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;    // RFC variant
    // The high half gives 8, 4 and 4 digits. The low half gives 4 digits from its top 16 bits and
    // 12 from the remaining 48.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFFF, low >> 48, low & 0xFFFFFFFFFFFFULL);
}

std::string TimeText(const std::optional<std::chrono::system_clock::time_point>& time) {
    // An absent time becomes empty text, so callers can append the result without a test.
    if (!time) return {};
    std::time_t seconds = std::chrono::system_clock::to_time_t(*time);
    std::tm parts{};
    // Gives UTC, not local time, and fills the caller's own struct instead of a shared static one.
    gmtime_r(&seconds, &parts);
    // With a four-digit year the format needs 19 characters and the terminator, so 32 bytes leave
    // room.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// The backend keeps defaults as a closed set of types; other boxed values have no form there.
std::optional<engine::RemoteDefault> ToRemoteDefault(const std::any& value) {
    // any_cast matches the exact type and never converts, so each accepted type has its own line.
    // An int32 is widened to int64 and a float to double; an unsigned int matches none of them and
    // gives nullopt.
    if (auto* s = std::any_cast<std::string>(&value)) return *s;
    if (auto* c = std::any_cast<const char*>(&value)) return std::string(*c);
    if (auto* b = std::any_cast<bool>(&value)) return *b;
    if (auto* i = std::any_cast<std::int32_t>(&value)) return static_cast<std::int64_t>(*i);
    if (auto* l = std::any_cast<std::int64_t>(&value)) return *l;
    if (auto* f = std::any_cast<float>(&value)) return static_cast<double>(*f);
    if (auto* d = std::any_cast<double>(&value)) return *d;
    return std::nullopt;
}

}  // namespace

namespace {

FirebaseService::FIAMPlatformFactory& DefaultFIAMPlatformFactory() {
    // Built on first use, because the Android bridge stores its factory from a static initializer,
    // and the order of initializers across source files is not fixed.
    static FirebaseService::FIAMPlatformFactory factory;
    return factory;
}

struct FIAMPlatformFactorySlot {
    // Copies the default when the world's slot is made. A default set later does not reach a world
    // that already has its slot.
    explicit FIAMPlatformFactorySlot(engine::World&) : factory(DefaultFIAMPlatformFactory()) {}
    FirebaseService::FIAMPlatformFactory factory;
};

}  // namespace

FirebaseService::FIAMPlatformFactory& FirebaseService::fiamPlatformFactory() {
    return engine::World::Current().GetSystem<FIAMPlatformFactorySlot>().factory;
}

void FirebaseService::SetFIAMPlatformFactory(FIAMPlatformFactory factory) {
    // Affects the current world only. InitializeFirebase reads the factory when it creates the
    // bridge, so a change made after that does not replace the existing one.
    fiamPlatformFactory() = std::move(factory);
}

void FirebaseService::SetDefaultFIAMPlatformFactory(FIAMPlatformFactory factory) {
    DefaultFIAMPlatformFactory() = std::move(factory);
}

void FirebaseService::Log(const std::string& message) {
    engine::Debug::Log(message);
}

// --- start and initialisation ---

void FirebaseService::Start() {
    isInitialized_ = false;
    // Start returns before initialisation is finished; isInitialized_ turns true later, at the end
    // of InitializeFirebase.
    RunStartStep(engine::Ref<FirebaseService>(this)).Forget();
}

engine::Task<> FirebaseService::RunStartStep(engine::Ref<FirebaseService> self) {
    auto check = MobileBackend::CheckAndFixDependenciesAsync();
    co_await Settle(check);
    if (!self) co_return;
    // The result is read only from a successful check. One that failed or was cancelled counts as
    // UnavailableOther and takes the error path below.
    auto status = check.IsCompletedSuccessfully() ? check.GetResult()
                                                  : engine::DependencyStatus::UnavailableOther;
    if (status != engine::DependencyStatus::Available) {
        engine::Debug::LogError(fmt::format("Could not resolve all Firebase dependencies: {0}",
                                            engine::DependencyStatusName(status)));
        // Nothing is set up on this path, and isInitialized_ stays false.
        co_return;
    }
    self->InitializeFirebase();
}

void FirebaseService::InitializeFirebase() {
    Log("Enabling data collection.");
    MobileBackend::Analytics().SetAnalyticsCollectionEnabled(true);
    // The product is 1800, half an hour in seconds.
    MobileBackend::Analytics().SetSessionTimeoutDuration(30.0 * 60.0);
    SetUserId();

    isMessagingPermissionAuthorized_ = false;
    // Both flags are needed: messaging may be enabled without asking for permission at start. The
    // request can then come later through RequestMessagingPermission.
    if (isMessagingEnabled_ && isMessagingEnabledOnAppStart_) RequestMessagingPermission();

    if (isInAppMessagingEnabled_) {
        // PLATFORM HOOK: the in-app messaging bridge belongs to the platform layer. The Android
        // bridge (app/backend/android) installs itself as the factory; a host or test may set
        // another, and an empty factory leaves in-app messaging without a bridge.
        if (auto& factory = fiamPlatformFactory(); factory && !fiamNotificationService_) {
            fiamNotificationService_ = factory(*this);
            // The subscription is kept in a member so that OnDestroy can end it; the handler
            // points at this service.
            fiamMessageClicked_ = engine::Subscribe(
                fiamNotificationService_, &IFIAMNotificationPlatform::AddOnMessageClickedWithAction,
                &IFIAMNotificationPlatform::RemoveOnMessageClickedWithAction,
                IFIAMNotificationPlatform::MessageHandler(this,
                                                          &FirebaseService::OnFIAMMessageClicked));
        }
    }

    Log("Firebase SDK Initialized");
    // Set last. It does not wait for the permission request, which may still be running, nor does
    // it say that a bridge exists.
    isInitialized_ = true;
}

void FirebaseService::OnDestroy() {
    // The messaging handlers capture this service, so they must be gone before it is.
    tokenReceived_.Reset();
    messageReceived_.Reset();
    // Reset ahead of the bridge's disposal, because the click handler is removed through the
    // bridge itself.
    fiamMessageClicked_.Reset();
    if (fiamNotificationService_) {
        fiamNotificationService_->Dispose();
        fiamNotificationService_.reset();
    }
}

void FirebaseService::SetUserId() {
    std::string id;
    // An id found in the preferences is used again. A missing or empty one is replaced by a new
    // identifier that is stored at once, so later starts find the same id.
    if (!FirebaseIdentifier::GetUserId(id)) {
        id = NewGuid();
        Log("Firebase User ID not found. Creating one.");
        FirebaseIdentifier::SetUserId(id);
    }
    userId_ = id;
    // The log gets the masked form only; analytics gets the full id.
    Log("Firebase Set User ID " + ::Quillmoth::LogUtilities::MaskedIdentifier(id));
    MobileBackend::Analytics().SetUserId(id);
}

// --- messaging ---

void FirebaseService::RequestMessagingPermission() {
    // With messaging off, neither the permission request nor the handlers below are set up.
    if (!isMessagingEnabled_) return;
    auto& messaging = MobileBackend::Messaging();
    ContinueWith(engine::Ref<FirebaseService>(this), messaging.RequestPermissionAsync(),
                 [](FirebaseService& service, const engine::Task<bool>& task) {
                     service.isMessagingPermissionAuthorized_ = true;
                     service.LogTaskCompletion(task, "RequestPermissionAsync");
                 })
        .Forget();
    // Asked again, the handlers stay subscribed once.
    using engine::BackendMessaging;
    if (!tokenReceived_) {
        tokenReceived_ = engine::Subscribe(
            &messaging, &BackendMessaging::AddTokenReceived, &BackendMessaging::RemoveTokenReceived,
            [this](const std::string& token) { OnTokenReceived(token); });
    }
    if (!messageReceived_) {
        messageReceived_ = engine::Subscribe(
            &messaging, &BackendMessaging::AddMessageReceived,
            &BackendMessaging::RemoveMessageReceived,
            [this](const engine::BackendMessage& message) { OnMessageReceived(message); });
    }
}

void FirebaseService::OnTokenReceived(const std::string& /*token*/) {
    // The token is a credential of this device: it stays out of the log.
    Log("Received Registration Token: ");
    // Opens the gate that the topic and token methods test.
    isMessagingEnabled_ = true;
}

void FirebaseService::OnMessageReceived(const engine::BackendMessage& message) {
    Log("Received a new message from: " + message.From);
    Log("Message ID: " + message.MessageId);
    // The notification part is optional, and so is its Android part; each is tested before it is
    // read.
    if (message.Notification) {
        const auto& notification = *message.Notification;
        Log("Title: " + notification.Title);
        Log("Body: " + notification.Body);
        Log("Icon: " + notification.Icon);
        Log("Sound: " + notification.Sound);
        if (notification.Android) Log("Android Channel ID: " + notification.Android->ChannelId);
    }
    if (!message.From.empty()) Log("From: " + message.From);
    if (!message.Link.empty()) Log("Link: " + message.Link);
    if (!message.Data.empty()) {
        Log("Data: ");
        for (const auto& [key, value] : message.Data) Log(" " + key + ": " + value);
    }
}

void FirebaseService::ToggleTokenOnInit() {
    if (!isMessagingEnabled_) return;
    auto& messaging = MobileBackend::Messaging();
    // Flips the backend's current setting: if registration on init was on, it is switched off and
    // the log says False.
    bool enabled = !messaging.tokenRegistrationOnInitEnabled();
    messaging.SetTokenRegistrationOnInitEnabled(enabled);
    Log(std::string("Set TokenRegistrationOnInitEnabled to ") + BoolText(enabled));
}

void FirebaseService::SubscribeMessagingTopic(const std::string& topic) {
    if (!isMessagingEnabled_) return;
    // Remembers the latest topic asked for, before the outcome of the request is known.
    defaultTopic_ = topic;
    LogWhenDone(*this, MobileBackend::Messaging().SubscribeAsync(topic), "SubscribeAsync");
    Log("Subscribed to " + topic);
}

void FirebaseService::UnsubscribeMessagingTopic(const std::string& topic) {
    if (!isMessagingEnabled_) return;
    LogWhenDone(*this, MobileBackend::Messaging().UnsubscribeAsync(topic), "UnsubscribeAsync");
    Log("Unsubscribed from " + topic);
}

std::string FirebaseService::GetMessagingToken() {
    if (!isMessagingEnabled_) return {};
    Log("GetTokenAsync ");
    // Kept in a local because LogWhenDone takes its own copy, while the status is read again
    // below.
    auto request = MobileBackend::Messaging().GetTokenAsync();
    LogWhenDone(*this, request, "GetTokenAsync");
    // Does not wait. The token is returned only if the request has already succeeded at this
    // point; otherwise the result is empty, just as when messaging is off.
    return request.IsCompletedSuccessfully() ? request.GetResult() : std::string();
}

void FirebaseService::DeleteMessagingToken() {
    if (!isMessagingEnabled_) return;
    LogWhenDone(*this, MobileBackend::Messaging().DeleteTokenAsync(), "DeleteTokenAsync");
}

void FirebaseService::OnFIAMMessageClicked(const IFIAMDisplayMessage& message) {
    const bool gated = message.AgeGateEnabled();
    Log("FIAM OnMessageClickedWithAction - message " + message.ActionText() + " Gated " +
        BoolText(gated));
    const std::string url = message.ActionURL();
    // Listeners are told only of clicks that carry a URL. The age gate flag goes with it, so the
    // listener decides what a gated link needs.
    if (!url.empty() && !onFIAMActionUrlMessageClicked_.Empty())
        onFIAMActionUrlMessageClicked_.Invoke(url, gated);
}

// --- remote configuration ---

void FirebaseService::SetDefaults(std::map<std::string, engine::RemoteDefault> defaults) {
    // The map is moved into the request, so the caller's values need not outlive this call.
    ContinueWith(engine::Ref<FirebaseService>(this),
                 MobileBackend::RemoteConfig().SetDefaultsAsync(std::move(defaults)),
                 [](FirebaseService& service, const engine::Task<>&) {
                     service.isRemoteConfigEnabled_ = true;
                     service.Log("RemoteConfig configured and ready!");
                 })
        .Forget();
}

void FirebaseService::InitializeRemoteConfigDefault() {
    if (!isRemoteConfigEnabled_) return;
    // DisplayDefaultData prints these same four keys, so a renamed key has to change in both
    // places.
    SetDefaults({{"config_test_string", std::string("default local string")},
                 {"config_test_int", std::int64_t{1}},
                 {"config_test_float", 1.0},
                 {"config_test_bool", false}});
}

void FirebaseService::InitializeRemoteConfigDefaultWithValues(const Defaults& defaults) {
    if (!isRemoteConfigEnabled_) return;
    std::map<std::string, engine::RemoteDefault> converted;
    for (const auto& [key, value] : defaults) {
        // Each value is judged alone: an unsupported one is left out with a warning and the others
        // are still sent. An int32 of 7, for example, goes out as the int64 7.
        if (auto remote = ToRemoteDefault(value)) {
            converted.insert_or_assign(key, *remote);
        } else {
            engine::Debug::LogWarning(
                "[FirebaseService::InitializeRemoteConfigDefaultWithValues] Unsupported value type "
                "for key " +
                key);
        }
    }
    SetDefaults(std::move(converted));
}

void FirebaseService::FetchRemoteData() {
    if (!isRemoteConfigEnabled_) return;
    // The version for callers that do not wait. The enabled flag is tested here and not in
    // FetchRemoteDataAsync.
    FetchRemoteDataAsync().Forget();
}

engine::Task<> FirebaseService::FetchRemoteDataAsync() {
    Log("Fetching data...");
    // The returned task ends after the outcome has been handled, activation included, not merely
    // when the download is done.
    return FetchComplete(engine::Ref<FirebaseService>(this),
                         MobileBackend::RemoteConfig().FetchAsync());
}

engine::Task<> FirebaseService::FetchComplete(engine::Ref<FirebaseService> self,
                                              engine::Task<> fetch) {
    // A failed fetch must not throw out of here, since the status below decides what listeners are
    // told.
    co_await Settle(fetch);
    if (!self) co_return;
    self->LogTaskCompletion(fetch, "FetchRemoteDataAsync");
    auto& config = MobileBackend::RemoteConfig();
    // Copied once, so the status, the failure reason and the throttle time all come from the same
    // moment.
    const engine::ConfigInfo info = config.Info();
    switch (info.lastFetchStatus) {
        case engine::LastFetchStatus::Success: {
            // Fetched values take effect only when activated, so listeners are told after the
            // activation has ended.
            auto activation = config.ActivateAsync();
            co_await Settle(activation);
            // Tested again because the activation was a second wait in which the service could
            // have been destroyed.
            if (!self) co_return;
            self->Log(fmt::format("Remote data loaded and ready (last fetch time {0}",
                                  TimeText(config.Info().fetchTime)));
            self->RaiseRemoteConfigData(true, std::string());
            break;
        }
        case engine::LastFetchStatus::Failure:
            switch (info.lastFetchFailureReason) {
                case engine::FetchFailureReason::Throttled: {
                    // Listeners get the same text as the log. Without an end time it stops after
                    // "until ".
                    const std::string text =
                        "Fetch throttled until " + TimeText(info.throttledEndTime);
                    self->Log(text);
                    self->RaiseRemoteConfigData(false, text);
                    break;
                }
                case engine::FetchFailureReason::Error: {
                    const std::string text = "Fetch failed for Unknown Reasons";
                    self->Log(text);
                    self->RaiseRemoteConfigData(false, text);
                    break;
                }
                case engine::FetchFailureReason::Invalid:
                    break;
            }
            break;
        // Listeners hear nothing in this case; only the log records it.
        case engine::LastFetchStatus::Pending:
            self->Log("Last Fetch call still pending");
            break;
    }
}

// Reports a task's outcome in the log and returns true for success alone. A task that is still
// pending returns false with no line, so callers wait for the end first.
bool FirebaseService::LogTaskCompletion(const engine::Task<>& task, const std::string& operation) {
    switch (task.Status()) {
        case engine::TaskStatus::Canceled:
            Log(operation + " cancelled");
            return false;
        case engine::TaskStatus::Faulted: {
            Log(operation + " encountered an Error");
            // The error and whatever it was raised from, outermost first.
            std::exception_ptr error = task.Exception();
            // Each round rethrows one exception to learn its type, logs it and moves on to the one
            // nested in it. A backend error raised from a runtime error, for example, gives two
            // entries, the backend error first. The loop ends when nothing is nested.
            while (error) {
                std::exception_ptr inner;
                try {
                    std::rethrow_exception(error);
                } catch (const engine::BackendException& e) {
                    // This handler stands ahead of the one for std::exception so that the error
                    // code is logged along with the text.
                    Log(fmt::format("Error.{0}: ", engine::MessagingErrorName(e.ErrorCode())) +
                        e.what());
                    try {
                        // Throws only if the exception carries a nested one, which the handler
                        // below captures. Otherwise inner stays null and the loop stops after this
                        // round.
                        std::rethrow_if_nested(e);
                    } catch (...) {
                        inner = std::current_exception();
                    }
                } catch (const std::exception& e) {
                    Log(e.what());
                    try {
                        std::rethrow_if_nested(e);
                    } catch (...) {
                        inner = std::current_exception();
                    }
                } catch (...) {
                    // Such an exception offers no text and is not searched for a nested one, so
                    // the chain ends here.
                    Log("Unknown error");
                }
                error = inner;
            }
            return false;
        }
        case engine::TaskStatus::Succeeded:
            Log(operation + " completed");
            return true;
        case engine::TaskStatus::Pending:
            break;
    }
    return false;
}

void FirebaseService::DisplayDefaultData() {
    auto& config = MobileBackend::RemoteConfig();
    Log("Current Data:");
    // Each key is read with the getter that matches the type of its default in
    // InitializeRemoteConfigDefault.
    Log("config_test_string: " + config.GetValue("config_test_string").StringValue());
    Log(fmt::format("config_test_int: {}", config.GetValue("config_test_int").LongValue()));
    Log(fmt::format("config_test_float: {}", config.GetValue("config_test_float").DoubleValue()));
    Log(std::string("config_test_bool: ") +
        BoolText(config.GetValue("config_test_bool").BooleanValue()));
}

void FirebaseService::DisplayAllKeys() {
    auto& config = MobileBackend::RemoteConfig();
    Log("Current Keys:");
    for (const auto& key : config.Keys()) Log("    " + key);
    Log("GetKeysByPrefix(\"config_test_s\"):");
    // Of the four test keys, only config_test_string begins with this prefix; the int, float and
    // bool keys do not.
    for (const auto& key : config.GetKeysByPrefix("config_test_s")) Log("    " + key);
}

// --- analytics ---

engine::Task<> FirebaseService::DisplayAnalyticsInstanceId() {
    // Hands back the continuation's task, so a caller can wait until the outcome has been logged.
    return ContinueWith(
        engine::Ref<FirebaseService>(this),
        MobileBackend::Analytics().GetAnalyticsInstanceIdAsync(),
        [](FirebaseService& service, const engine::Task<std::string>& task) {
            // Cancellation and failure are ruled out first, because only a successful task has a
            // result to read.
            if (task.IsCanceled()) {
                service.Log("App instance ID fetch was canceled.");
            } else if (task.IsFaulted()) {
                std::string text;
                try {
                    // The stored exception has to be rethrown to reach its message. One that is
                    // not a std::exception leaves the text empty.
                    std::rethrow_exception(task.Exception());
                } catch (const std::exception& e) {
                    text = e.what();
                } catch (...) {
                }
                service.Log(fmt::format("Encounted an error fetching app instance ID {0}", text));
            } else {
                service.Log(fmt::format("App instance ID: {0}", task.GetResult()));
            }
        });
}

void FirebaseService::ResetAnalyticsData() {
    if (!isAnalyticsEnabled_) return;
    Log("Reset analytics data.");
    MobileBackend::Analytics().ResetAnalyticsData();
}

void FirebaseService::SetUserProperties(const std::string& name, const std::string& property) {
    if (!isAnalyticsEnabled_) return;
    Log("Setting User Name " + name + " Property " + property);
    MobileBackend::Analytics().SetUserProperty(name, property);
}

void FirebaseService::LogEvent(const std::string& name) {
    if (!isAnalyticsEnabled_) return;
    Log("LogEvent " + name);
    MobileBackend::Analytics().LogEvent(name);
}

void FirebaseService::LogEvent(const std::string& name, const std::string& parameterName,
                               const std::string& value) {
    if (!isAnalyticsEnabled_) return;
    Log("LogEvent " + name + " Attribute Name " + parameterName + " Value " + value);
    // The single parameter is sent as a list of one name and value pair.
    MobileBackend::Analytics().LogEvent(name, {{parameterName, value}});
}

void FirebaseService::LogEvent(const std::string& name, const std::string& parameterName,
                               std::int64_t value) {
    // Numbers are sent as text, 42 as "42". The string overload tests the enabled flag and writes
    // the log, so neither is repeated here.
    LogEvent(name, parameterName, std::to_string(value));
}

void FirebaseService::LogEvent(const std::string& name, const std::string& parameterName,
                               std::int32_t value) {
    // Without this overload a plain int argument would be ambiguous, as it converts equally well
    // to int64 and to double.
    LogEvent(name, parameterName, std::to_string(value));
}

void FirebaseService::LogEvent(const std::string& name, const std::string& parameterName,
                               double value) {
    // The {} format gives the shortest text that reads back as the same number: 0.1 becomes "0.1",
    // where std::to_string would give "0.100000".
    LogEvent(name, parameterName, fmt::format("{}", value));
}

void FirebaseService::LogEvent(const std::string& name,
                               const engine::BackendParameters& parameters) {
    if (!isAnalyticsEnabled_) return;
    // Logs the event name only; the parameters go to the backend without being listed.
    Log("LogEvent " + name);
    MobileBackend::Analytics().LogEvent(name, parameters);
}

void FirebaseService::TrackScreenviews(const std::string& screenName,
                                       const std::optional<std::string>& className) {
    if (!isAnalyticsEnabled_) return;
    Log("TrackScreenviews " + sceneObject()->name() + " Screen Name " + screenName + " Class " +
        className.value_or(std::string()));
    // An absent class name is logged as empty text but passed on as absent, so the backend can
    // still tell the two apart.
    MobileBackend::Analytics().SetCurrentScreen(screenName, className);
}

}  // namespace Firebase::Quillmoth
