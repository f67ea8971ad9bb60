#pragma once
// Named message channels that outlive scene loads: scenes leave requests in a channel's mailbox
// for a later scene to take out (the event queue pattern), and may listen for events by id.
// Any lookup of a channel that does not exist yet creates it, after a warning.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/messaging/channel.h"
#include "core/services/singleton.h"
#include "core/util/ordered_map.h"

namespace Quillmoth::Messaging {

using ChannelMap = Quillmoth::Core::OrderedMap<std::string, std::unique_ptr<Channel>>;

class MessagingManager : public Quillmoth::Core::Singleton<MessagingManager> {
    ENGINE_OBJECT(MessagingManager, Quillmoth::Core::Singleton<MessagingManager>)
public:
    using EventListener = EventSystem::EventListener;

    // The channel of that name, made silently when there is none.
    Channel& CreateChannel(const std::string& name);
    const ChannelMap& GetChannels() const { return m_Channels; }
    // Channels are never removed.
    void RemoveChannel(const std::string& name);

    void QueueMessage(const std::string& channelName, std::shared_ptr<SimpleBroadcast> message);
    bool HasQueueItems(const std::string& channelName);
    // Throws std::logic_error on an empty queue: test HasQueueItems first.
    std::shared_ptr<SimpleBroadcast> DequeueMessage(const std::string& channelName);
    void ClearChannel(const std::string& channelName);
    // Typed mail on a channel: Channel::Queue and Channel::Dequeue.
    template <class T>
    void Queue(const std::string& channelName, T payload, int type = 0) {
        GetChannel(channelName).Queue(std::move(payload), type);
    }
    template <class T>
    std::optional<T> Dequeue(const std::string& channelName) {
        return GetChannel(channelName).template Dequeue<T>();
    }

    // Event ids are ints, or strings turned into ints by Hash.
    template <class Id>
    void RegisterEvent(const std::string& channelName, Id eventId, EventListener listener) {
        GetChannel(channelName).RegisterEvent(eventId, std::move(listener));
    }
    template <class Id>
    void RegisterSingleEvent(const std::string& channelName, Id eventId, EventListener listener) {
        GetChannel(channelName).RegisterSingleEvent(eventId, std::move(listener));
    }
    template <class Id>
    void UnregisterEvent(const std::string& channelName, Id eventId,
                         const EventListener& listener) {
        GetChannel(channelName).UnregisterEvent(eventId, listener);
    }
    template <class Id>
    void DispatchEvent(const std::string& channelName, Id eventId,
                       const std::shared_ptr<EventSystem::SimpleEvent>& event) {
        GetChannel(channelName).DispatchEvent(eventId, event);
    }

    // The event id of a string; the first string to give an id is kept in hashBackups.
    static int Hash(std::string_view text);
    static const std::unordered_map<int, std::string>& hashBackups();

private:
    // Creates a missing channel after the warning "Channel <name> not found. Maybe its missing
    // registering."
    Channel& GetChannel(const std::string& name);

    ChannelMap m_Channels;
};

}  // namespace Quillmoth::Messaging
