#pragma once
// Two forest activities without logic of their own: whatever they show comes from their bases
// and the scene under them. The piece-it-together activity shows its canvas, through the level's
// main camera, while active; the intro is a plain activity. Each config carries a UI camera id
// that nothing reads.
#include <string>

#include "levels/activities/activity_base.h"
#include "levels/activities/activity_config.h"
#include "levels/activities/ui_activity_base.h"

namespace Game::Levels::Activities::Activities::IntoTheWoods::PieceItTogether {

class PieceItTogetherActivityConfig : public ::Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(PieceItTogetherActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig)
public:
    const std::string& UICameraId() const { return uICameraId; }
    std::string uICameraId;
};

}  // namespace Game::Levels::Activities::Activities::IntoTheWoods::PieceItTogether

namespace Game::Levels::Activities::Activities::IntoTheWoods::IntroActivity {

class IntroActivityConfig : public ::Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(IntroActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig)
public:
    const std::string& UICameraId() const { return uICameraId; }
    std::string uICameraId;
};

}  // namespace Game::Levels::Activities::Activities::IntoTheWoods::IntroActivity

namespace Tamblin::Activities::IntoTheWoods::Piece_It_Together {

class PieceItTogetherActivity : public ::Tamblin::Levels::Activities::UIActivityBase {
    ENGINE_OBJECT(PieceItTogetherActivity, ::Tamblin::Levels::Activities::UIActivityBase)
};

}  // namespace Tamblin::Activities::IntoTheWoods::Piece_It_Together

namespace Tamblin::Activities::IntoTheWoods::IntroActivity {

class IntroActivity : public ::Tamblin::Levels::Activities::ActivityBase {
    ENGINE_OBJECT(IntroActivity, ::Tamblin::Levels::Activities::ActivityBase)
};

}  // namespace Tamblin::Activities::IntoTheWoods::IntroActivity
