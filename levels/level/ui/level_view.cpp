/*
 * Turns clicks on the Home button into a stream others can subscribe to, and switches the button's
 * object on or off. Init must run first, as the stream is null until then.
 */
#include "levels/level/ui/level_view.h"

#include "engine/content/field_codec.h"

namespace Game::Levels::Internal::UI::Views {

void LevelView::Init() {
    // The stream doubles as the done mark, so a button set after the first call gets no listener.
    if (_onHomeButtonClicked) return;
    _onHomeButtonClicked = std::make_shared<engine::rx::Subject<engine::rx::Unit>>();
    if (!_homeButton) return;
    // Held weakly, so the button's listener does not keep the stream alive.
    std::weak_ptr<engine::rx::Subject<engine::rx::Unit>> clicked = _onHomeButtonClicked;
    _homeButton->onClick().AddListener([clicked] {
        if (auto subject = clicked.lock()) subject->OnNext(engine::rx::Unit{});
    });
}

engine::rx::ObservablePtr<engine::rx::Unit> LevelView::OnHomeButtonClicked() const {
    return _onHomeButtonClicked;
}

void LevelView::HideHomeButton() {
    if (_homeButton) _homeButton->sceneObject()->SetActive(false);
}

void LevelView::ShowHomeButton() {
    if (_homeButton) _homeButton->sceneObject()->SetActive(true);
}

ENGINE_REGISTER(LevelView, Core::UI::ComponentView, "Game.Levels.Internal.UI.Views.LevelView",
                t.Field("_homeButton", &LevelView::_homeButton);
                t.Interface<ILevelView>())

}  // namespace Game::Levels::Internal::UI::Views
