/*
 * Adapts a native Android message to the common display message interface. The getters and setters
 * forward to the one message held inside, so there is no second set of fields to keep in step, and
 * the two enum properties are converted to and from the integers the native message stores.
 */
#pragma once
// The Android bridge's display message: a copy of the native message, read and written through
// the common interface.
#include <string>
#include <utility>

#include "app/backend/android/android_native_fiam_message.h"
#include "app/backend/fiam_types.h"

namespace Firebase::Quillmoth::Android {

// Holds its message by value: a setter changes this object's message and not the one it was built
// from.
class AndroidFIAMNotification : public IFIAMDisplayMessage {
public:
    AndroidFIAMNotification() = default;
    explicit AndroidFIAMNotification(AndroidNativeFIAMMessage message)
        : internalFIAMMessage_(std::move(message)) {}

    // Returns a copy, so changing the result leaves this object as it was; changes have to go
    // through the setters.
    AndroidNativeFIAMMessage InternalFIAMMessage() const { return internalFIAMMessage_; }

    std::string MessageID() const override { return internalFIAMMessage_.MessageID(); }
    void SetMessageID(std::string value) override {
        internalFIAMMessage_.SetMessageID(std::move(value));
    }
    std::string CampaignName() const override { return internalFIAMMessage_.CampaignName(); }
    void SetCampaignName(std::string value) override {
        internalFIAMMessage_.SetCampaignName(std::move(value));
    }
    bool IsRenderAsTestMessage() const override {
        return internalFIAMMessage_.RenderAsTestMessage();
    }
    void SetIsRenderAsTestMessage(bool value) override {
        internalFIAMMessage_.SetRenderAsTestMessage(value);
    }
    // The stored integer is cast without a range check, so the enumerators' values have to agree
    // with the numbers the Java side reports as display type.
    FIAMDisplayMessageType Type() const override {
        return static_cast<FIAMDisplayMessageType>(internalFIAMMessage_.Type());
    }
    // The reverse of the cast in Type, so a value set here reads back unchanged.
    void SetType(FIAMDisplayMessageType value) override {
        internalFIAMMessage_.SetType(static_cast<int>(value));
    }
    // Cast in the same unchecked way as Type; reordering the enumerators would change the meaning
    // of stored numbers.
    FIAMDisplayTriggerType TriggerType() const override {
        return static_cast<FIAMDisplayTriggerType>(internalFIAMMessage_.TriggerType());
    }
    void SetTriggerType(FIAMDisplayTriggerType value) override {
        internalFIAMMessage_.SetTriggerType(static_cast<int>(value));
    }
    bool AgeGateEnabled() const override { return internalFIAMMessage_.AgeGate(); }
    void SetAgeGateEnabled(bool value) override { internalFIAMMessage_.SetAgeGate(value); }
    std::string ActionText() const override { return internalFIAMMessage_.ActionText(); }
    void SetActionText(std::string value) override {
        internalFIAMMessage_.SetActionText(std::move(value));
    }
    std::string ActionURL() const override { return internalFIAMMessage_.ActionURL(); }
    void SetActionURL(std::string value) override {
        internalFIAMMessage_.SetActionURL(std::move(value));
    }

private:
    // The object's only state; copying the notification copies the message with it.
    AndroidNativeFIAMMessage internalFIAMMessage_;
};

}  // namespace Firebase::Quillmoth::Android
