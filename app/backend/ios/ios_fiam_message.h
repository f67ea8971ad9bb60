/*
 * Carries one in-app message from a flat record up to the interface the wrapper works with. The
 * record is moved into a native message, which a display message then holds through a shared
 * pointer. The display message stores no fields of its own: its getters and setters forward to the
 * native message, which reads and writes the record. Types travel as plain ints in the lower two
 * layers and become enums only in the display message.
 */
#pragma once
// In-app messages as the iOS side exchanges them: the record it passes, the native message made
// from it, and the display message the bridge hands to the wrapper.
#include <memory>
#include <string>
#include <utility>

#include "app/backend/fiam_types.h"

namespace Firebase::Quillmoth::iOS {

// Laid out as the native side passes it.
struct iOSFIAMMessageData {
    std::string messageID;
    std::string campaignName;
    bool renderAsTestMessage = false;
    // This and the trigger type stay raw numbers here; iOSFIAMDisplayMessage casts them to their
    // enums.
    int type = 0;
    int triggerType = 0;
    bool ageGate = false;
    std::string actionText;
    std::string actionURL;
};

class iOSNativeFIAMMessage {
public:
    // Gives empty strings, false flags and 0 for both type numbers, from the record's own
    // initialisers.
    iOSNativeFIAMMessage() = default;
    // Taken by value and moved, so a caller handing over a temporary pays for no string copies.
    explicit iOSNativeFIAMMessage(iOSFIAMMessageData data) : data_(std::move(data)) {}

    const iOSFIAMMessageData& data() const { return data_; }

    const std::string& MessageID() const { return data_.messageID; }
    void SetMessageID(std::string value) { data_.messageID = std::move(value); }
    const std::string& CampaignName() const { return data_.campaignName; }
    void SetCampaignName(std::string value) { data_.campaignName = std::move(value); }
    bool RenderAsTestMessage() const { return data_.renderAsTestMessage; }
    void SetRenderAsTestMessage(bool value) { data_.renderAsTestMessage = value; }
    int DisplayType() const { return data_.type; }
    void SetDisplayType(int value) { data_.type = value; }
    int TriggerType() const { return data_.triggerType; }
    void SetTriggerType(int value) { data_.triggerType = value; }
    bool AgeGateEnabled() const { return data_.ageGate; }
    void SetAgeGateEnabled(bool value) { data_.ageGate = value; }
    const std::string& ActionText() const { return data_.actionText; }
    void SetActionText(std::string value) { data_.actionText = std::move(value); }
    const std::string& ActionURL() const { return data_.actionURL; }
    void SetActionURL(std::string value) { data_.actionURL = std::move(value); }

private:
    iOSFIAMMessageData data_;
};

// Shares the native message it was made with: changes show on both.
class iOSFIAMDisplayMessage : public IFIAMDisplayMessage {
public:
    iOSFIAMDisplayMessage() : internalFIAMMessage_(std::make_shared<iOSNativeFIAMMessage>()) {}
    // A null pointer is replaced by a fresh empty message, which lets the accessors below
    // dereference without a check. The test runs before the move, so a non-null argument is still
    // intact when it is taken over.
    explicit iOSFIAMDisplayMessage(std::shared_ptr<iOSNativeFIAMMessage> message)
        : internalFIAMMessage_(message ? std::move(message)
                                       : std::make_shared<iOSNativeFIAMMessage>()) {}

    // Copying the returned pointer keeps the native message alive beyond this object, and writes
    // through it show up in the getters here.
    const std::shared_ptr<iOSNativeFIAMMessage>& InternalFIAMMessage() const {
        return internalFIAMMessage_;
    }

    // The string getters return copies, unlike the native message's references, so a result stays
    // unchanged when a setter runs later.
    std::string MessageID() const override { return internalFIAMMessage_->MessageID(); }
    void SetMessageID(std::string value) override {
        internalFIAMMessage_->SetMessageID(std::move(value));
    }
    std::string CampaignName() const override { return internalFIAMMessage_->CampaignName(); }
    void SetCampaignName(std::string value) override {
        internalFIAMMessage_->SetCampaignName(std::move(value));
    }
    bool IsRenderAsTestMessage() const override {
        return internalFIAMMessage_->RenderAsTestMessage();
    }
    void SetIsRenderAsTestMessage(bool value) override {
        internalFIAMMessage_->SetRenderAsTestMessage(value);
    }
    // The stored int is cast as it is, with no lookup table, so the enumerators' values must agree
    // with the numbers in the record.
    FIAMDisplayMessageType Type() const override {
        return static_cast<FIAMDisplayMessageType>(internalFIAMMessage_->DisplayType());
    }
    // The reverse cast: an enumerator with value 2 is stored as 2, and Type() gives the same
    // enumerator back.
    void SetType(FIAMDisplayMessageType value) override {
        internalFIAMMessage_->SetDisplayType(static_cast<int>(value));
    }
    FIAMDisplayTriggerType TriggerType() const override {
        return static_cast<FIAMDisplayTriggerType>(internalFIAMMessage_->TriggerType());
    }
    void SetTriggerType(FIAMDisplayTriggerType value) override {
        internalFIAMMessage_->SetTriggerType(static_cast<int>(value));
    }
    bool AgeGateEnabled() const override { return internalFIAMMessage_->AgeGateEnabled(); }
    void SetAgeGateEnabled(bool value) override { internalFIAMMessage_->SetAgeGateEnabled(value); }
    std::string ActionText() const override { return internalFIAMMessage_->ActionText(); }
    void SetActionText(std::string value) override {
        internalFIAMMessage_->SetActionText(std::move(value));
    }
    std::string ActionURL() const override { return internalFIAMMessage_->ActionURL(); }
    void SetActionURL(std::string value) override {
        internalFIAMMessage_->SetActionURL(std::move(value));
    }

private:
    // Never null after construction, and no method here points it at another message.
    std::shared_ptr<iOSNativeFIAMMessage> internalFIAMMessage_;
};

}  // namespace Firebase::Quillmoth::iOS
