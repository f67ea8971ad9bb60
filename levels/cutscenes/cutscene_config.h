#pragma once
// Designer data of one cutscene: its id (the registry's key) and whether it locks input.
#include <string>

#include "core/util/config_base.h"
#include "levels/contracts/i_cutscene.h"

namespace Game::Levels::Internal::Systems::Cutscenes {

class CutsceneConfig : public Core::Config::ConfigBase, public Interfaces::ICutsceneConfig {
    ENGINE_OBJECT(CutsceneConfig, Core::Config::ConfigBase)
public:
    bool LockInput() const override { return _lockInput; }
    std::string Id() const override { return _id; }

    void SetId(std::string id) { _id = std::move(id); }
    void SetLockInput(bool value) { _lockInput = value; }

private:
    std::string _id;
    bool _lockInput = false;
};

}  // namespace Game::Levels::Internal::Systems::Cutscenes
