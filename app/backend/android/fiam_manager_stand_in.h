#pragma once
// The maker's Java in-app messaging manager as a stand-in on the engine's Java bridge, registered
// by the app library: AndroidFIAMNotificationDelegate::kManagerClassName, whose static
// "getFIAMManagerImpl"(context, activity) gives the one manager; its
// "setMessageClickWithActionCallback"(proxy) keeps the click callback, its field "mContext" is
// the context it was first made with. ClickInAppMessage calls the callback's
// "onMessageClickedWithActionCallback"(message) on a Java thread; the message (kMessageClass)
// answers "getMessageId", "getCampaignName", "getDisplayType" (int), "getAgeGateEnabled"
// (boolean), "getActionUrl".
//
// Its state lives on the simulated device, so AndroidDevice::Reset clears it.
#include <future>
#include <string>

namespace Firebase::Quillmoth::Android {

// What a Java message of in-app messaging carries.
struct InAppMessageData {
    std::string messageId;
    std::string campaignName;
    int displayType = 0;
    bool ageGateEnabled = false;
    std::string actionUrl;
};

class FIAMManagerStandIn {
public:
    static constexpr const char* kMessageClass =
        "com.quillmoth.firebase.inappmessaging.EngineFIAMMessage";

    static bool hasClickCallback();
    // The Java side's click, on a new Java thread. The future is ready once the callback
    // returned: true when a callback was set. An exception of the callback is logged and
    // rethrown by the future.
    static std::future<bool> ClickInAppMessage(InAppMessageData message);
};

}  // namespace Firebase::Quillmoth::Android
