#pragma once
// The editor asset that names a game event, so designers and code share one id.
#include <string>

#include "core/util/config_base.h"
#include "core/views/identifiable.h"

namespace Tamblin::GameEvents::Config {

class GameEventConfig : public Core::Config::ConfigBase,
                        public Core::Interfaces::IIdentifiable<std::string> {
    ENGINE_OBJECT(GameEventConfig, Core::Config::ConfigBase)
public:
    std::string Id() const override { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }

private:
    std::string id_;
};

}  // namespace Tamblin::GameEvents::Config
