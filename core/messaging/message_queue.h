#pragma once
// A channel's mailbox: first in, first out.
#include <deque>
#include <memory>

#include "core/messaging/simple_broadcast.h"

namespace Quillmoth::Messaging::QueuedMessage {

class MessageQueue {
public:
    void QueueMessage(std::shared_ptr<SimpleBroadcast> message);
    // The oldest message; throws std::logic_error when the queue is empty (test HasItems first).
    std::shared_ptr<SimpleBroadcast> DequeueMessage();
    bool HasItems() const { return !m_Messages.empty(); }
    void ClearQueue() { m_Messages.clear(); }

private:
    std::deque<std::shared_ptr<SimpleBroadcast>> m_Messages;
};

}  // namespace Quillmoth::Messaging::QueuedMessage
