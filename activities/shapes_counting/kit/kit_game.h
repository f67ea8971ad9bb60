#pragma once
// The canvas-game kit is one copy of each class, a template over the game `G` that carries it.
// A game gives the kit a traits struct:
//
//   static constexpr KitVariant kVariant;       Shapes or Counting: where the two games differ
//   static constexpr std::string_view kNamespace;  "Tamblin.Activities.<Game>.Scripts"; the kit's
//                                              types register as kNamespace + ".<Class>" (the
//                                              screen base as kNamespace + ".Screens.ScreenBase")
//   using AudioManager;   static AudioManager* _pInstance() (null when the world has none) with
//                         Play_PanelSlide(), Play_SymbolSignal(), Play_SymbolStartDrag(),
//                         Play_SymbolDrop(), Play_SymbolPlacedCorrectly(),
//                         Play_SymbolPlacedIncorrectly(), Play_Confetti(float delay);
//                         shapes: Play_ButtonPressAndRelease();
//                         counting: Play_DispenserItemIntro(), Play_DragContinuation(),
//                         Play_Pop(float pitch), PlayMusic_InGame(), StopMusic()
//   using GameData;       static GameData* _pInstance() with a float `inactivitySignalInterval`
//   using SymbolData;     the symbol; the kit keeps `const SymbolData*` and compares identities
//   using Vorbo;          the voicing hero (eVorbo)
//   static engine::Sprite* Silhouette(const SymbolData&);
//   static engine::Sprite* SymbolSprite(const SymbolData&);   the picture a dragged symbol shows
//                         (a variant drawn with Extensions::GetRandom, the engine's generator)
//   using MenuScreen, Screen1, Screen2, Screen3;  the menu and the three game screens, each a
//                         ScreenBase<G>; GameFlow calls their StartGame (game_flow.h)
//
// Register the kit's types of a game once, in one of its sources that sees the game's screens
// as complete types (kit_types.h):
//   static const bool registered = (Kit::RegisterKitTypes<MyGame>(), true);
// and name the classes in the game's namespace:
//   using Dispenser = Kit::Dispenser<MyGame>;
#include <string>
#include <string_view>

#include "engine/core/type_info.h"

namespace Tamblin::Activities::ShapesCounting::Kit {

enum class KitVariant { Shapes, Counting };

template <class G>
constexpr bool IsCounting = G::kVariant == KitVariant::Counting;
template <class G>
constexpr bool IsShapes = G::kVariant == KitVariant::Shapes;

// The registered name of a kit class of game G.
template <class G>
std::string KitTypeName(std::string_view className) {
    return std::string(G::kNamespace) + "." + std::string(className);
}

// The type of kit class C (base B) of game G, its members declared by C::Describe.
template <class C, class B>
engine::TypeInfo MakeKitType(const std::string& fullName) {
    engine::TypeInfo info = engine::detail::MakeType<C, B>(fullName);
    engine::TypeBuilder<C> t(info);
    C::Describe(t);
    return info;
}

}  // namespace Tamblin::Activities::ShapesCounting::Kit

// The out-of-class type of a kit template: `CANVAS_KIT_TYPE(Dispenser, engine::GameBehaviour,
// "Dispenser")`.
#define CANVAS_KIT_TYPE(Class, Base, Name)                                           \
    template <class G>                                                               \
    const ::engine::TypeInfo& Class<G>::StaticType() {                               \
        static ::engine::TypeInfo info =                                             \
            ::Tamblin::Activities::ShapesCounting::Kit::MakeKitType<Class<G>, Base>( \
                ::Tamblin::Activities::ShapesCounting::Kit::KitTypeName<G>(Name));   \
        return info;                                                                 \
    }
