#pragma once
// Messages and events carried by the message channels: a type number and any payload.
// Subclasses (scene-load requests, menu messages, ...) add their own fields.
#include <any>
#include <utility>

namespace Quillmoth::Messaging {

class SimpleBroadcast {
public:
    SimpleBroadcast() = default;
    explicit SimpleBroadcast(int type) : m_Type(type) {}
    SimpleBroadcast(int type, std::any data) : m_Type(type), m_Data(std::move(data)) {}
    virtual ~SimpleBroadcast() = default;

    int m_Type = 0;
    std::any m_Data;  // empty for "nothing"
};

}  // namespace Quillmoth::Messaging

namespace Quillmoth::Messaging::EventSystem {

// The argument of a dispatched event; dispatch sets its type to the event id.
class SimpleEvent : public SimpleBroadcast {
public:
    SimpleEvent() = default;
    explicit SimpleEvent(std::any data) : SimpleBroadcast(0, std::move(data)) {}
};

}  // namespace Quillmoth::Messaging::EventSystem

namespace Quillmoth::Messaging::QueuedMessage {

class SimpleMessage : public SimpleBroadcast {
public:
    SimpleMessage() = default;
};

}  // namespace Quillmoth::Messaging::QueuedMessage
