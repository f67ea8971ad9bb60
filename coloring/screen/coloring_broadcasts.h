#pragma once
// The colouring screens' message types for named message channels, each with the name of its
// channel. Nothing sends or reads them yet: they are the screens' reserved vocabulary.
#include <string>

#include "coloring/screen/menu_state.h"
#include "core/messaging/simple_broadcast.h"

namespace QXV::UI::Common {

class ColoringNavigationBroadcast : public Quillmoth::Messaging::SimpleBroadcast {
public:
    static inline const std::string channel = "ColoringNavigationInfo";
    std::string stickerID;
    std::string stickerColoringVO;
};

class SceneNavigationBroadcast : public Quillmoth::Messaging::SimpleBroadcast {
public:
    static inline const std::string channel = "SceneNavigationBroadcast";
    std::string fromScene;
};

class MenuStateBroadcast : public Quillmoth::Messaging::SimpleBroadcast {
public:
    static inline const std::string channel = "MenuStateBroadcast";
    MenuState targetMenuState = MenuState::Invalid;
};

class MainColoringPageMenuBroadcast : public Quillmoth::Messaging::SimpleBroadcast {
public:
    static inline const std::string channel = "MainColoringPageMenuBroadcast";
    std::string ipFilter;
    float ipMenuPosition = 0.0f;
    int coloringPageIndex = 0;
};

}  // namespace QXV::UI::Common
