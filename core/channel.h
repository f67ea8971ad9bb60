#pragma once
// A named message channel: a mailbox and an event dispatcher, independent of each other.
#include <memory>
#include <string>
#include <string_view>

#include "core/event_dispatcher.h"
#include "core/message_queue.h"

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
