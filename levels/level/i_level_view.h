#pragma once
// The level's heads-up view: shown and hidden with the level, and the Home button, which
// activities hide while their full-screen views are open.
#include "engine/core/disposable.h"
#include "engine/rx/observable.h"

namespace Game::Levels::Internal::UI::Views {

class ILevelView : public engine::IDisposable {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Turns the button's clicks into OnHomeButtonClicked.
    virtual void Init() = 0;
    // Null before Init.
    virtual engine::rx::ObservablePtr<engine::rx::Unit> OnHomeButtonClicked() const = 0;
    virtual void HideHomeButton() = 0;
    virtual void ShowHomeButton() = 0;
};

}  // namespace Game::Levels::Internal::UI::Views
