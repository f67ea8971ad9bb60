#pragma once
// Which screen the crayon factory opens when its scene starts next. The painting scene writes it
// before it pops the navigation stack; the crayon factory reads it and resets it. Run state: it
// belongs to the world and scene loads keep it.
namespace Tamblin::Activities::VorboCrayonFactory {

enum class SubmenuInitialScreen {
    PackSelection = 0,  // entered from the main menu, or the last entry was handled
    PageSelection = 1,  // the child left the painting scene with its back button
    Gallery = 2,        // a picture was saved
};

class ColoringInfoHolder {
public:
    // PackSelection at first.
    static SubmenuInitialScreen initialScreen();
    static void SetInitialScreen(SubmenuInitialScreen value);
};

}  // namespace Tamblin::Activities::VorboCrayonFactory
