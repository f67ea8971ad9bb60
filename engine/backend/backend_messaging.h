#pragma once
// Cloud messaging of the mobile backend, as state. The host (or a test) plays the platform:
// it grants or denies the permission, hands out the registration token and raises received
// messages; the game subscribes and asks. Requests complete on a later frame. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/tasks/task.h"

namespace engine {

struct BackendAndroidNotificationParams {
    std::string ChannelId;
};

struct BackendNotification {
    std::string Title;
    std::string Body;
    std::string Icon;
    std::string Sound;
    std::optional<BackendAndroidNotificationParams> Android;
};

struct BackendMessage {
    std::string From;
    std::string MessageId;
    std::optional<BackendNotification> Notification;
    std::string Link;  // empty without one
    std::map<std::string, std::string> Data;
};

class BackendMessaging {
public:
    // Requests the notification permission; the host's answer (granted by default) is the result.
    Task<bool> RequestPermissionAsync();
    bool permissionGranted() const { return permissionGranted_; }
    void SetPermissionGranted(bool granted) { permissionGranted_ = granted; }

    bool tokenRegistrationOnInitEnabled() const { return tokenRegistrationOnInit_; }
    void SetTokenRegistrationOnInitEnabled(bool enabled) { tokenRegistrationOnInit_ = enabled; }

    // The current registration token (empty when there is none yet).
    Task<std::string> GetTokenAsync();
    // Drops the token until the host raises a new one.
    Task<> DeleteTokenAsync();
    const std::string& token() const { return token_; }

    Task<> SubscribeAsync(std::string topic);
    Task<> UnsubscribeAsync(std::string topic);
    const std::vector<std::string>& topics() const { return topics_; }

    EventHandle AddTokenReceived(std::function<void(const std::string&)> handler) {
        return tokenReceived_.Add(std::move(handler));
    }
    void RemoveTokenReceived(EventHandle handle) { tokenReceived_.Remove(handle); }
    EventHandle AddMessageReceived(std::function<void(const BackendMessage&)> handler) {
        return messageReceived_.Add(std::move(handler));
    }
    void RemoveMessageReceived(EventHandle handle) { messageReceived_.Remove(handle); }

    // Host side: a new token arrives (kept and passed to the listeners); a message arrives.
    void RaiseTokenReceived(const std::string& token);
    void RaiseMessageReceived(const BackendMessage& message) { messageReceived_.Invoke(message); }

    void Reset();

private:
    bool permissionGranted_ = true;
    bool tokenRegistrationOnInit_ = true;
    std::string token_;
    std::vector<std::string> topics_;
    Event<const std::string&> tokenReceived_;
    Event<const BackendMessage&> messageReceived_;
};

}  // namespace engine
