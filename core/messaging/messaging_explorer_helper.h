#pragma once
// A hook for an outside inspection tool: told after every registration change (with no
// listener) and after every listener a dispatch calls. Nothing in the app installs one.
#include <functional>

#include "core/messaging/event_dispatcher.h"

class MessagingExplorerHelper {
public:
    using ActionCaller =
        std::function<void(const Quillmoth::Messaging::EventSystem::EventListener&)>;

    static inline ActionCaller m_ActionCaller;

    static void Invoke(const Quillmoth::Messaging::EventSystem::EventListener& listener) {
        if (m_ActionCaller) m_ActionCaller(listener);
    }
};
