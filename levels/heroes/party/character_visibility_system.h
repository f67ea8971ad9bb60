#pragma once
// Visibility in its least form: the lock the level holds while the heroes are hidden. The
// checks that bring heroes back into view come with the heroes' movement.
#include "core/views/component_base.h"
#include "levels/heroes/party/i_character_visibility_system.h"

namespace Game::Levels::Internal::Systems::Characters {

class CharacterVisibilitySystem : public QXVCore::Harrowfen::Components::ComponentBase,
                                  public Interfaces::ICharacterVisibilitySystem {
    ENGINE_OBJECT(CharacterVisibilitySystem, QXVCore::Harrowfen::Components::ComponentBase)
public:
    void Dispose() override {}
    bool IsLocked() const override { return isLocked_; }
    void Lock() override { isLocked_ = true; }
    void Unlock() override { isLocked_ = false; }

private:
    bool isLocked_ = false;
};

}  // namespace Game::Levels::Internal::Systems::Characters
