/*
 * Implements the channel registry, the mailbox and the event dispatcher. The manager finds a
 * channel by name and hands the call to it; the channel passes mail to its queue and events to its
 * dispatcher. String event ids go through Hash and then take the same path as integer ids, so both
 * kinds share one id space. Registration changes and listener calls are also reported to the
 * explorer hook.
 */
#include "core/messaging/messaging_manager.h"

#include <cstdint>
#include <stdexcept>

#include "core/messaging/messaging_explorer_helper.h"
#include "engine/log/log.h"

ENGINE_REGISTER(Quillmoth::Messaging::MessagingManager,
                Quillmoth::Core::Singleton<Quillmoth::Messaging::MessagingManager>,
                "Quillmoth.Messaging.MessagingManager")

namespace Quillmoth::Messaging {

namespace {
// Built on first use, so hashing does not depend on the order in which static objects are set up.
std::unordered_map<int, std::string>& HashBackupTable() {
    static std::unordered_map<int, std::string> table;
    return table;
}
}  // namespace

Channel& MessagingManager::CreateChannel(const std::string& name) {
    if (auto* found = m_Channels.find(name)) return **found;
    // The map holds a pointer to the channel, so the returned reference survives the map moving
    // its entries.
    return *m_Channels.insert_or_assign(name, std::make_unique<Channel>(name));
}

void MessagingManager::RemoveChannel(const std::string& /*name*/) {}

// The channel made here is found next time, so a missing name is warned about once, even when the
// first call only asks whether mail is waiting.
Channel& MessagingManager::GetChannel(const std::string& name) {
    if (auto* found = m_Channels.find(name)) return **found;
    engine::Debug::LogWarning("Channel " + name + " not found. Maybe its missing registering.");
    return *m_Channels.insert_or_assign(name, std::make_unique<Channel>(name));
}

void MessagingManager::QueueMessage(const std::string& channelName,
                                    std::shared_ptr<SimpleBroadcast> message) {
    GetChannel(channelName).QueueMessage(std::move(message));
}

bool MessagingManager::HasQueueItems(const std::string& channelName) {
    return GetChannel(channelName).HasQueuedItens();
}

std::shared_ptr<SimpleBroadcast> MessagingManager::DequeueMessage(const std::string& channelName) {
    return GetChannel(channelName).Dequeue();
}

void MessagingManager::ClearChannel(const std::string& channelName) {
    GetChannel(channelName).ClearChannel();
}

int MessagingManager::Hash(std::string_view text) {
    // Ids live within one run and are never stored, so any stable 32-bit hash serves: FNV-1a.
    std::uint32_t h = 2166136261u;
    // Bytes are read unsigned, so that those above 127 are not sign-extended before the XOR.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    // Hashes of 2^31 and above become negative ids: "a" hashes to 3826002220, which gives
    // -468965076.
    int id = static_cast<int>(h);
    // Keeps the first string for an id. A second string with the same hash gets the same id and so
    // shares its listeners.
    HashBackupTable().try_emplace(id, std::string(text));
    return id;
}

const std::unordered_map<int, std::string>& MessagingManager::hashBackups() {
    return HashBackupTable();
}

}  // namespace Quillmoth::Messaging

namespace Quillmoth::Messaging::QueuedMessage {

void MessageQueue::QueueMessage(std::shared_ptr<SimpleBroadcast> message) {
    m_Messages.push_back(std::move(message));
}

std::shared_ptr<SimpleBroadcast> MessageQueue::DequeueMessage() {
    if (m_Messages.empty()) throw std::logic_error("Queue empty.");
    // Moved out first, because pop_front destroys the slot. A null message that was queued comes
    // back as null.
    auto message = std::move(m_Messages.front());
    m_Messages.pop_front();
    return message;
}

}  // namespace Quillmoth::Messaging::QueuedMessage

namespace Quillmoth::Messaging::EventSystem {

void EventDispatcher::RegisterEvent(int eventId, EventListener listener) {
    m_EventList[eventId].Add(std::move(listener));
    MessagingExplorerHelper::Invoke(EventListener());
}

void EventDispatcher::RegisterSingleEvent(int eventId, EventListener listener) {
    auto& list = m_EventList[eventId];
    list.Clear();
    list.Add(std::move(listener));
    MessagingExplorerHelper::Invoke(EventListener());
}

void EventDispatcher::UnregisterEvent(int eventId, const EventListener& listener) {
    auto* list = m_EventList.find(eventId);
    // An id without listeners returns here, before the hook is told. Past this point the hook is
    // told even if no listener matched.
    if (!list) return;
    list->RemoveFirst([&](const EventListener& l) { return l == listener; });
    if (list->Empty()) m_EventList.erase(eventId);
    MessagingExplorerHelper::Invoke(EventListener());
}

void EventDispatcher::DispatchEvent(int eventId, const std::shared_ptr<SimpleEvent>& event) {
    const auto* list = m_EventList.find(eventId);
    if (!list) return;
    // Written into the caller's own object, which all the listeners share, so one listener's
    // changes are seen by the next. A null event is still passed on.
    if (event) event->m_Type = eventId;
    // Listeners added or removed by a listener take effect from the next dispatch.
    auto snapshot = list->Entries();
    if (!snapshot) return;
    // From here on use only the snapshot: a listener may unregister the id's last listener, which
    // erases the list that was found above.
    for (const auto& [id, listener] : *snapshot) {
        if (!listener) continue;
        listener(event);
        MessagingExplorerHelper::Invoke(listener);
    }
}

void EventDispatcher::RegisterEvent(std::string_view eventId, EventListener listener) {
    RegisterEvent(MessagingManager::Hash(eventId), std::move(listener));
}
void EventDispatcher::RegisterSingleEvent(std::string_view eventId, EventListener listener) {
    RegisterSingleEvent(MessagingManager::Hash(eventId), std::move(listener));
}
void EventDispatcher::UnregisterEvent(std::string_view eventId, const EventListener& listener) {
    UnregisterEvent(MessagingManager::Hash(eventId), listener);
}
void EventDispatcher::DispatchEvent(std::string_view eventId,
                                    const std::shared_ptr<SimpleEvent>& event) {
    DispatchEvent(MessagingManager::Hash(eventId), event);
}

}  // namespace Quillmoth::Messaging::EventSystem
