#pragma once
// What both in-app messaging bridges share: the process-wide events their native sides raise,
// and the four platform events the wrapper subscribes to.
#include <utility>

#include "app/backend/fiam_types.h"
#include "core/events/delegate_list.h"

namespace Firebase::Quillmoth {

// A static event of a bridge's delegate. Subscribing may happen on any thread; a raise runs on a
// snapshot outside the lock, so a handler may subscribe or unsubscribe while it runs.
template <class... Args>
using FIAMStaticEvent = ::Quillmoth::Core::LockedDelegateList<Args...>;

// The event half of IFIAMNotificationPlatform, common to the platform bridges.
class FIAMNotificationPlatformEvents : public IFIAMNotificationPlatform {
public:
    void AddOnMessageClickedWithAction(MessageHandler handler) override {
        onMessageClickedWithAction_.Add(std::move(handler));
    }
    void RemoveOnMessageClickedWithAction(const MessageHandler& handler) override {
        onMessageClickedWithAction_.Remove(handler);
    }
    void AddOnMessageDissmissed(DismissHandler handler) override {
        onMessageDissmissed_.Add(std::move(handler));
    }
    void RemoveOnMessageDissmissed(const DismissHandler& handler) override {
        onMessageDissmissed_.Remove(handler);
    }
    void AddOnImpressionDetectedForMessage(MessageHandler handler) override {
        onImpressionDetectedForMessage_.Add(std::move(handler));
    }
    void RemoveOnImpressionDetectedForMessage(const MessageHandler& handler) override {
        onImpressionDetectedForMessage_.Remove(handler);
    }
    void AddOnDisplayErrorForMessage(MessageHandler handler) override {
        onDisplayErrorForMessage_.Add(std::move(handler));
    }
    void RemoveOnDisplayErrorForMessage(const MessageHandler& handler) override {
        onDisplayErrorForMessage_.Remove(handler);
    }

protected:
    // Wraps and raises only when someone listens: `wrap()` gives the display message.
    template <class Wrap, class... Extra>
    static void RaiseIfSubscribed(
        const ::Quillmoth::Core::DelegateList<const IFIAMDisplayMessage&, Extra...>& event,
        Wrap wrap, Extra... extra) {
        if (event.Empty()) return;
        auto message = wrap();
        event.Invoke(message, extra...);
    }

    ::Quillmoth::Core::DelegateList<const IFIAMDisplayMessage&> onMessageClickedWithAction_;
    ::Quillmoth::Core::DelegateList<const IFIAMDisplayMessage&, FIAMDismissType>
        onMessageDissmissed_;
    ::Quillmoth::Core::DelegateList<const IFIAMDisplayMessage&> onImpressionDetectedForMessage_;
    ::Quillmoth::Core::DelegateList<const IFIAMDisplayMessage&> onDisplayErrorForMessage_;
};

// Subscribes (or, with `on` false, unsubscribes) a platform's four handlers to a delegate's
// static events, clicks first; both bridges' delegates name their events alike.
template <class Delegate, class Platform, class Message>
void SubscribeToDelegate(Platform* platform, bool on, void (Platform::*clicked)(Message),
                         void (Platform::*impression)(Message),
                         void (Platform::*displayError)(Message),
                         void (Platform::*dismissed)(Message, FIAMDismissType)) {
    auto toggle = [on](auto& event, auto handler) {
        if (on)
            event.Add(std::move(handler));
        else
            event.Remove(handler);
    };
    using MessageHandler = typename Delegate::MessageEvent::Handler;
    using DismissHandler = typename Delegate::DismissEvent::Handler;
    toggle(Delegate::OnMessageClickedWithActionReceived(), MessageHandler(platform, clicked));
    toggle(Delegate::OnImpressionDetectedForMessageReceived(),
           MessageHandler(platform, impression));
    toggle(Delegate::OnDisplayErrorForMessageReceived(), MessageHandler(platform, displayError));
    toggle(Delegate::OnMessageDissmissedReceived(), DismissHandler(platform, dismissed));
}

}  // namespace Firebase::Quillmoth
