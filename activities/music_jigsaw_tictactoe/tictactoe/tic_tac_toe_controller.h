#pragma once
// The tic-tac-toe area's activity: the base activation alone. On its first frame the heroes'
// landing sounds are muted for a second and the park music comes in.
#include <string>

#include "levels/activities/activity_base.h"
#include "levels/activities/activity_config.h"

namespace Tamblin::Activities::TicTacToe {

class TicTacToeConfig : public ::Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(TicTacToeConfig, ::Game::Levels::Activities::Config::ActivityConfig)
public:
    const std::string& UICameraId() const { return uICameraId; }

private:
    std::string uICameraId;
};

class TicTacToeController : public Levels::Activities::ActivityBase {
    ENGINE_OBJECT(TicTacToeController, Levels::Activities::ActivityBase)
public:
    static constexpr std::string_view kMuteLanding = "muteVorboLandingSFX";
    static constexpr std::string_view kUnmuteLanding = "unmuteVorboLandingSFX";
    static constexpr float kLandingMuteSeconds = 1;

    void Start() override;
};

}  // namespace Tamblin::Activities::TicTacToe
