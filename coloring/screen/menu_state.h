#pragma once
// The states a colouring page can be in; a page root switches between them.
namespace QXV::UI::Common {

enum class MenuState {
    ColorMenu = 0,
    MainMenu = 1,
    MainColoringPageSelectMenu = 2,
    ColorStickerMenu = 3,
    ShareMenu = 4,
    Transitioning = 5,
    Invalid = -1,
};

}  // namespace QXV::UI::Common
