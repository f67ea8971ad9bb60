/*
 * Defines the message kinds, the interface through which a message is read, and the contract a
 * platform bridge fulfils. A bridge raises its events with a message by const reference; the
 * dismiss event adds how the message was closed. FirebaseService works against the bridge
 * interface alone, so it needs no platform type.
 */
#pragma once
// In-app messages as the messaging bridges hand them over, and the bridge interface itself.
#include <string>

#include "core/events/delegate.h"

namespace Firebase::Quillmoth {

enum class FIAMDismissType {
    FIRInAppMessagingDismissTypeUserSwipe = 0,
    FIRInAppMessagingDismissTypeUserTapClose = 1,
    FIRInAppMessagingDismissTypeAuto = 2,
    FIRInAppMessagingDismissUnspecified = 3,
};

// The native message carries this kind as a plain int, so the numbers are part of the contract: 1
// must stay the banner. New entries need unused numbers.
enum class FIAMDisplayMessageType {
    FIRInAppMessagingDisplayMessageTypeModal = 0,
    FIRInAppMessagingDisplayMessageTypeBanner = 1,
    FIRInAppMessagingDisplayMessageTypeImageOnly = 2,
    FIRInAppMessagingDisplayMessageTypeCard = 3,
};

// Also carried as an int by the native message, whose default of 0 means the app came to the
// foreground.
enum class FIAMDisplayTriggerType {
    FIRInAppMessagingDisplayTriggerTypeOnAppForeground = 0,
    FIRInAppMessagingDisplayTriggerTypeOnAnalyticsEvent = 1,
};

// Text is returned by value, so an implementation may convert or build it on each call. Event
// handlers receive a const reference and can therefore use the getters but not the setters.
class IFIAMDisplayMessage {
public:
    virtual ~IFIAMDisplayMessage() = default;

    virtual std::string MessageID() const = 0;
    virtual void SetMessageID(std::string value) = 0;
    virtual std::string CampaignName() const = 0;
    virtual void SetCampaignName(std::string value) = 0;
    virtual bool IsRenderAsTestMessage() const = 0;
    virtual void SetIsRenderAsTestMessage(bool value) = 0;
    virtual FIAMDisplayMessageType Type() const = 0;
    virtual void SetType(FIAMDisplayMessageType value) = 0;
    virtual FIAMDisplayTriggerType TriggerType() const = 0;
    virtual void SetTriggerType(FIAMDisplayTriggerType value) = 0;
    virtual bool AgeGateEnabled() const = 0;
    virtual void SetAgeGateEnabled(bool value) = 0;
    virtual std::string ActionText() const = 0;
    virtual void SetActionText(std::string value) = 0;
    virtual std::string ActionURL() const = 0;
    virtual void SetActionURL(std::string value) = 0;
};

// A platform's in-app messaging bridge. Disposing it ends its platform callbacks.
class IFIAMNotificationPlatform {
public:
    using MessageHandler = ::Quillmoth::Core::Delegate<const IFIAMDisplayMessage&>;
    using DismissHandler = ::Quillmoth::Core::Delegate<const IFIAMDisplayMessage&, FIAMDismissType>;

    // Bridges are owned and destroyed through this interface.
    virtual ~IFIAMNotificationPlatform() = default;

    // Adding returns no token. To unsubscribe, a caller passes the handler again, so it has to
    // keep it or be able to rebuild it.
    virtual void AddOnMessageClickedWithAction(MessageHandler handler) = 0;
    virtual void RemoveOnMessageClickedWithAction(const MessageHandler& handler) = 0;
    virtual void AddOnMessageDissmissed(DismissHandler handler) = 0;
    virtual void RemoveOnMessageDissmissed(const DismissHandler& handler) = 0;
    virtual void AddOnImpressionDetectedForMessage(MessageHandler handler) = 0;
    virtual void RemoveOnImpressionDetectedForMessage(const MessageHandler& handler) = 0;
    virtual void AddOnDisplayErrorForMessage(MessageHandler handler) = 0;
    virtual void RemoveOnDisplayErrorForMessage(const MessageHandler& handler) = 0;

    // The wrapper calls this before it drops its reference. A bridge whose destructor also
    // disposes has to accept the second call.
    virtual void Dispose() = 0;
};

}  // namespace Firebase::Quillmoth
