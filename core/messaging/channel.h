#pragma once
// A named message channel: a mailbox and an event dispatcher, independent of each other.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/messaging/event_dispatcher.h"
#include "core/messaging/message_queue.h"

namespace Quillmoth::Messaging {

class Channel {
public:
    using EventListener = EventSystem::EventListener;

    Channel() : Channel("unnamed") {}
    explicit Channel(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }

    bool HasQueuedItens() const { return m_MessageQueue.HasItems(); }
    std::shared_ptr<SimpleBroadcast> Dequeue() { return m_MessageQueue.DequeueMessage(); }
    void QueueMessage(std::shared_ptr<SimpleBroadcast> message) {
        m_MessageQueue.QueueMessage(std::move(message));
    }

    // Typed mail: a message of type `type` whose data is `payload`.
    template <class T>
    void Queue(T payload, int type = 0) {
        QueueMessage(std::make_shared<SimpleBroadcast>(type, std::any(std::move(payload))));
    }
    // Takes out the oldest message and gives its data as a T; nothing when the queue is empty,
    // the message is null or its data is not a T (such a message is taken out all the same).
    template <class T>
    std::optional<T> Dequeue() {
        if (!HasQueuedItens()) return std::nullopt;
        std::shared_ptr<SimpleBroadcast> message = Dequeue();
        if (!message) return std::nullopt;
        if (auto* payload = std::any_cast<T>(&message->m_Data)) return std::move(*payload);
        return std::nullopt;
    }

    const EventSystem::EventListenerMap& EventList() const { return m_EventDispatcher.EventList(); }

    template <class Id>
    void RegisterEvent(Id eventId, EventListener listener) {
        m_EventDispatcher.RegisterEvent(eventId, std::move(listener));
    }
    template <class Id>
    void RegisterSingleEvent(Id eventId, EventListener listener) {
        m_EventDispatcher.RegisterSingleEvent(eventId, std::move(listener));
    }
    template <class Id>
    void UnregisterEvent(Id eventId, const EventListener& listener) {
        m_EventDispatcher.UnregisterEvent(eventId, listener);
    }
    template <class Id>
    void DispatchEvent(Id eventId, const std::shared_ptr<EventSystem::SimpleEvent>& event) {
        m_EventDispatcher.DispatchEvent(eventId, event);
    }

    // Drops every listener of every id and every waiting message.
    void ClearChannel() {
        m_EventDispatcher.ClearAllEvents();
        m_MessageQueue.ClearQueue();
    }

private:
    std::string m_Name;
    EventSystem::EventDispatcher m_EventDispatcher;
    QueuedMessage::MessageQueue m_MessageQueue;
};

}  // namespace Quillmoth::Messaging
