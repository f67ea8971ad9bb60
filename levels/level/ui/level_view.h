#pragma once
// The level's heads-up view: the Home button and its click stream.
#include <memory>

#include "core/views/component_view.h"
#include "engine/rx/subject.h"
#include "engine/ui/button.h"
#include "levels/level/i_level_view.h"

namespace Game::Levels::Internal::UI::Views {

class LevelView : public Core::UI::ComponentView, public ILevelView {
    ENGINE_OBJECT(LevelView, Core::UI::ComponentView)
public:
    void Show() override { ComponentView::Show(); }
    void Hide() override { ComponentView::Hide(); }
    void Dispose() override { ComponentView::Dispose(); }

    // The button's clicks feed the stream from the first call on; later calls keep it.
    void Init() override;
    engine::rx::ObservablePtr<engine::rx::Unit> OnHomeButtonClicked() const override;
    void HideHomeButton() override;
    void ShowHomeButton() override;

    engine::Button* HomeButton() const { return _homeButton.get(); }
    void SetHomeButton(engine::Button* button) { _homeButton = button; }

private:
    engine::Ref<engine::Button> _homeButton;
    std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> _onHomeButtonClicked;
};

}  // namespace Game::Levels::Internal::UI::Views
