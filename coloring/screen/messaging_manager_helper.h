#pragma once
// Reads one typed message from a message channel of the MessagingManager.
#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>

#include "core/messaging/messaging_manager.h"
#include "core/util/type_name.h"
#include "engine/log/log.h"

namespace QXV::UI::Common {

template <class T>
class MessagingManagerHelper {
public:
    // The oldest message of the channel when it is a T; a message of another type is taken out
    // and dropped. An empty channel warns and gives null.
    static std::shared_ptr<T> DequeueMessage(const std::string& channel) {
        try {
            auto message =
                Quillmoth::Messaging::MessagingManager::Instance()->DequeueMessage(channel);
            return std::dynamic_pointer_cast<T>(message);
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(
                fmt::format("No message of type ({0}) found for channel ({1}) error ({2})",
                            Quillmoth::Core::TypeName<T>(), channel, e.what()));
            return nullptr;
        }
    }

    // DequeueMessage when the channel holds messages, else null; either way the channel is then
    // cleared of its remaining messages and its event listeners.
    static std::shared_ptr<T> TryGetMessageAndClear(const std::string& channel) {
        auto* manager = Quillmoth::Messaging::MessagingManager::Instance();
        std::shared_ptr<T> message;
        if (manager->HasQueueItems(channel)) message = DequeueMessage(channel);
        manager->ClearChannel(channel);
        return message;
    }
};

}  // namespace QXV::UI::Common
