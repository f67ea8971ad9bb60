#pragma once
// On each pooled background character: its gender, which picks its voice.
#include <string>

#include "engine/scene/component.h"
#include "levels/contracts/i_npc_way_point_manager.h"

namespace Tamblin::Hub {

class BackgroundNPC : public engine::GameBehaviour,
                      public Levels::Activities::IBackgroundCharacter {
    ENGINE_OBJECT(BackgroundNPC, engine::GameBehaviour)
public:
    const std::string& Gender() const override { return gender_; }
    void SetGender(std::string gender) { gender_ = std::move(gender); }
    // A "Male" character speaks with the sound's main key, any other with its female key.
    bool IsMale() const { return gender_ == "Male"; }

private:
    std::string gender_;
};

}  // namespace Tamblin::Hub
