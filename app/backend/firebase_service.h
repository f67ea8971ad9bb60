#pragma once
// The one gateway to the mobile backend: analytics events and screen views, the backend user id,
// remote-configuration defaults, fetch and activation, cloud messaging and the in-app messaging
// bridge. A persistent singleton that creates itself on first access; its start step (first
// frame) checks the backend's dependencies and then initialises, so switches set in the frame
// it was created in are seen. Every step writes a line to the engine log. Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/backend/fiam_types.h"
#include "app/backend/firebase_singleton.h"
#include "app/backend/i_firebase_core_service.h"
#include "core/events/delegate_list.h"
#include "core/util/ordered_map.h"
#include "engine/backend/mobile_backend.h"
#include "engine/events/subscription.h"
#include "engine/tasks/task.h"

namespace Firebase::Quillmoth {

class FirebaseService : public FirebaseSingletonOf<FirebaseService>, public IFirebaseCoreService {
    ENGINE_OBJECT(FirebaseService, FirebaseSingletonOf<FirebaseService>)
public:
    using Defaults = ::Quillmoth::Core::OrderedMap<std::string, std::any>;
    // Makes the platform's in-app messaging bridge for a wrapper. The bridges live with the
    // platform layer; without a factory no bridge is made.
    using FIAMPlatformFactory =
        std::function<std::shared_ptr<IFIAMNotificationPlatform>(FirebaseService&)>;

    // --- IFirebaseCoreService ---
    void AddOnFIAMActionUrlMessageClicked(ActionUrlHandler handler) override {
        onFIAMActionUrlMessageClicked_.Add(std::move(handler));
    }
    void RemoveOnFIAMActionUrlMessageClicked(const ActionUrlHandler& handler) override {
        onFIAMActionUrlMessageClicked_.Remove(handler);
    }
    void AddOnRemoteConfigData(RemoteConfigHandler handler) override {
        onRemoteConfigData_.Add(std::move(handler));
    }
    void RemoveOnRemoteConfigData(const RemoteConfigHandler& handler) override {
        onRemoteConfigData_.Remove(handler);
    }
    bool IsInitialized() const override { return isInitialized_; }
    void SetIsInitialized(bool value) override { isInitialized_ = value; }
    bool IsMessagingEnabled() const override { return isMessagingEnabled_; }
    void SetIsMessagingEnabled(bool value) override { isMessagingEnabled_ = value; }
    bool IsMessagingEnabledOnAppStart() const override { return isMessagingEnabledOnAppStart_; }
    void SetIsMessagingEnabledOnAppStart(bool value) override {
        isMessagingEnabledOnAppStart_ = value;
    }
    bool IsRemoteConfigEnabled() const override { return isRemoteConfigEnabled_; }
    void SetIsRemoteConfigEnabled(bool value) override { isRemoteConfigEnabled_ = value; }
    bool IsMessagingPermissionAuthorized() const override {
        return isMessagingPermissionAuthorized_;
    }
    void SetIsMessagingPermissionAuthorized(bool value) override {
        isMessagingPermissionAuthorized_ = value;
    }
    bool IsAnalyticsEnabled() const override { return isAnalyticsEnabled_; }
    void SetIsAnalyticsEnabled(bool value) override { isAnalyticsEnabled_ = value; }
    const std::string& UserId() const override { return userId_; }
    bool IsInAppMessagingEnabled() const override { return isInAppMessagingEnabled_; }
    void SetIsInAppMessagingEnabled(bool value) override { isInAppMessagingEnabled_ = value; }
    bool IsSandbox() const override { return isSandbox_; }
    void SetIsSandbox(bool value) override { isSandbox_ = value; }

    // --- operations ---
    void InitializeFirebase();
    void Log(const std::string& message);
    void SetUserId();

    void RequestMessagingPermission();
    void ToggleTokenOnInit();
    void SubscribeMessagingTopic(const std::string& topic);
    void UnsubscribeMessagingTopic(const std::string& topic);
    std::string GetMessagingToken();
    void DeleteMessagingToken();

    void InitializeRemoteConfigDefault();
    void InitializeRemoteConfigDefaultWithValues(const Defaults& defaults);
    void FetchRemoteData();
    engine::Task<> FetchRemoteDataAsync();
    bool LogTaskCompletion(const engine::Task<>& task, const std::string& operation);
    void DisplayDefaultData();
    void DisplayAllKeys();

    engine::Task<> DisplayAnalyticsInstanceId();
    void ResetAnalyticsData();
    void SetUserProperties(const std::string& name, const std::string& property);
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& value);
    void LogEvent(const std::string& name, const std::string& parameterName, const char* value) {
        LogEvent(name, parameterName, std::string(value));
    }
    void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value);
    void LogEvent(const std::string& name, const std::string& parameterName, std::int32_t value);
    void LogEvent(const std::string& name, const std::string& parameterName, double value);
    void LogEvent(const std::string& name, const engine::BackendParameters& parameters);
    // Without a class name only "screen_name" is sent.
    void TrackScreenviews(const std::string& screenName,
                          const std::optional<std::string>& className);

    // The last messaging topic subscribed to.
    const std::string& defaultTopic() const { return defaultTopic_; }
    IFIAMNotificationPlatform* FIAMNotificationService() const {
        return fiamNotificationService_.get();
    }

    // Hook for the platform layer's in-app messaging bridge (see FIAMPlatformFactory), for the
    // current world; an empty function removes it. Each world starts with the default one.
    static void SetFIAMPlatformFactory(FIAMPlatformFactory factory);
    // The bridge every world starts with: set by the platform layer's static registration, so
    // the one process-wide form.
    static void SetDefaultFIAMPlatformFactory(FIAMPlatformFactory factory);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static FIAMPlatformFactory& fiamPlatformFactory();
    static engine::Task<> RunStartStep(engine::Ref<FirebaseService> self);
    static engine::Task<> FetchComplete(engine::Ref<FirebaseService> self, engine::Task<> fetch);

    void SetDefaults(std::map<std::string, engine::RemoteDefault> defaults);
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const engine::BackendMessage& message);
    void OnFIAMMessageClicked(const IFIAMDisplayMessage& message);
    void RaiseRemoteConfigData(bool success, const std::string& error) {
        onRemoteConfigData_.Invoke(success, error);
    }

    bool isInitialized_ = false;
    bool isRemoteConfigEnabled_ = false;
    bool isMessagingEnabled_ = false;
    bool isMessagingEnabledOnAppStart_ = false;
    bool isMessagingPermissionAuthorized_ = false;
    bool isAnalyticsEnabled_ = false;
    bool isInAppMessagingEnabled_ = false;
    bool isSandbox_ = false;
    std::string userId_;
    ::Quillmoth::Core::DelegateList<bool, const std::string&> onRemoteConfigData_;
    ::Quillmoth::Core::DelegateList<const std::string&, bool> onFIAMActionUrlMessageClicked_;
    std::string defaultTopic_ = "default";
    std::shared_ptr<IFIAMNotificationPlatform> fiamNotificationService_;

    engine::Subscription fiamMessageClicked_;
    engine::Subscription tokenReceived_;
    engine::Subscription messageReceived_;
};

}  // namespace Firebase::Quillmoth
