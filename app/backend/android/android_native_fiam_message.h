/*
 * Holds one native in-app message as a value type, with a getter and a setter for each field and
 * member-wise equality. Kinds are plain ints here and enums only in the display message interface.
 */
#pragma once
// An in-app message as the Android side describes it: plain values, copied freely.
#include <string>
#include <utility>

namespace Firebase::Quillmoth::Android {

class AndroidNativeFIAMMessage {
public:
    AndroidNativeFIAMMessage() = default;
    // The short form leaves the test flag and age gate false, the trigger type 0 and both action
    // texts empty.
    AndroidNativeFIAMMessage(std::string messageId, std::string campaignName, int type)
        : messageID_(std::move(messageId)), campaignName_(std::move(campaignName)), type_(type) {}
    // The age gate comes last in the arguments but before the action texts in the initializers,
    // which follow the order of the fields. The test flag and trigger type have no argument and
    // keep their defaults, so they need their setters.
    AndroidNativeFIAMMessage(std::string messageId, std::string campaignName, int type,
                             std::string actionText, std::string actionUrl, bool ageGate)
        : messageID_(std::move(messageId)),
          campaignName_(std::move(campaignName)),
          type_(type),
          ageGate_(ageGate),
          actionText_(std::move(actionText)),
          actionURL_(std::move(actionUrl)) {}

    const std::string& MessageID() const { return messageID_; }
    void SetMessageID(std::string value) { messageID_ = std::move(value); }
    const std::string& CampaignName() const { return campaignName_; }
    void SetCampaignName(std::string value) { campaignName_ = std::move(value); }
    bool RenderAsTestMessage() const { return renderAsTestMessage_; }
    void SetRenderAsTestMessage(bool value) { renderAsTestMessage_ = value; }
    // A FIAMDisplayMessageType value.
    int Type() const { return type_; }
    void SetType(int value) { type_ = value; }
    // A FIAMDisplayTriggerType value.
    int TriggerType() const { return triggerType_; }
    void SetTriggerType(int value) { triggerType_ = value; }
    bool AgeGate() const { return ageGate_; }
    void SetAgeGate(bool value) { ageGate_ = value; }
    const std::string& ActionText() const { return actionText_; }
    void SetActionText(std::string value) { actionText_ = std::move(value); }
    const std::string& ActionURL() const { return actionURL_; }
    void SetActionURL(std::string value) { actionURL_ = std::move(value); }

    // Compares every field, not just the id: two messages with the same id but different action
    // URLs are unequal. A field added later joins the comparison by itself.
    friend bool operator==(const AndroidNativeFIAMMessage&,
                           const AndroidNativeFIAMMessage&) = default;

private:
    std::string messageID_;
    std::string campaignName_;
    bool renderAsTestMessage_ = false;
    int type_ = 0;
    int triggerType_ = 0;
    bool ageGate_ = false;
    std::string actionText_;
    std::string actionURL_;
};

}  // namespace Firebase::Quillmoth::Android
