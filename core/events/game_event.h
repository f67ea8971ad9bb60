#pragma once
// One named event of a game scene's bus. The sender and the argument are any values; a sender
// is the raiser's own pointer (a GameStarter raises with `GameStarter*`), which readers take
// out with std::any_cast to that type. An empty Arg is "no argument".
#include <any>
#include <string>
#include <utility>

#include "core/views/identifiable.h"

namespace Tamblin::GameEvents {

class GameEvent : public Core::Interfaces::IIdentifiable<std::string> {
public:
    GameEvent(std::any sender, std::string gameEventId, std::any arg = {})
        : id_(std::move(gameEventId)), sender_(std::move(sender)), arg_(std::move(arg)) {}

    std::string Id() const override { return id_; }
    const std::any& Sender() const { return sender_; }
    const std::any& Arg() const { return arg_; }

private:
    std::string id_;
    std::any sender_;
    std::any arg_;
};

}  // namespace Tamblin::GameEvents
