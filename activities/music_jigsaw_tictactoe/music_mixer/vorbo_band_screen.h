#pragma once
// The band's genre strip: a horizontal scroll view of panels moved one panel at a time by the
// left and right arrows, wrapping at both ends. The name of the panel in view is the genre; the
// band hears of each change through UpdateGenre.
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Tamblin::Activities::MusicMixer {

// What the strip calls on the band activity; the activity implements it.
class IVorboBandGenreListener {
public:
    virtual ~IVorboBandGenreListener() = default;
    virtual void UpdateGenre() = 0;
};

enum class VorboBandGenre { Pop, Rock, HipHop };

// "KeyBoardPanel" is pop, "GuitarPanel" rock, any other name hip-hop.
VorboBandGenre GenreOfPanel(const std::string& panelName);
// The strip's horizontal normalized position for the panel at `index` of `count`:
// index / (count - 1), and 0 for a strip of one panel or none.
float StripPosition(int index, int count);
// The viewport's scale for the factor s: s between the thresholds, 0.7 at or below the lower,
// 0.9 at or above the upper.
float ViewportScale(float s, float minThreshold, float maxThreshold);

class VorboBandScreen : public engine::GameBehaviour {
    ENGINE_OBJECT(VorboBandScreen, engine::GameBehaviour)
public:
    static constexpr float kSmallScale = 0.7f;
    static constexpr float kLargeScale = 0.9f;

    void Start() override;

    void ScrollLeft();
    void ScrollRight();
    // Normalized position currentIndex / (n - 1); a strip of one panel (or none) stays at 0.
    void UpdateScrollPosition();
    // The name of the panel in view; empty when the strip has none.
    std::string GetCurrentPanel() const;
    VorboBandGenre CurrentGenre() const { return GenreOfPanel(GetCurrentPanel()); }
    void AdjustSize();

    int CurrentIndex() const { return currentIndex; }

    engine::Ref<engine::RectTransform> viewportRectTransform;
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<engine::Ref<engine::RectTransform>> elements;
    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> rightButton;
    float panelHeightRatio = 0.25f;
    // The band activity; must implement IVorboBandGenreListener to hear of changes.
    engine::Ref<engine::GameBehaviour> vorboBandActivity;
    int currentIndex = 0;
    float minThreshold = 0.5f;
    float maxThreshold = 0.9f;

private:
    void Changed();
};

}  // namespace Tamblin::Activities::MusicMixer
