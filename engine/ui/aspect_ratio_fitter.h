#pragma once
// Keeps its own rectangle at one width-to-height ratio (0.001 to 1000, default 1). It is applied
// at once, when the component is enabled and whenever its mode or ratio changes, not in the layout
// passes. WidthControlsHeight: height = width / ratio; HeightControlsWidth: width = height * ratio;
// FitInParent and EnvelopeParent stretch the anchors over the parent, centre the rectangle and size
// it to the largest (Fit) or smallest (Envelope) rectangle of the ratio inside or around the
// parent.
#include <utility>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/scene/component.h"

namespace engine {

class AspectRatioFitter : public GameBehaviour {
    ENGINE_OBJECT(AspectRatioFitter, GameBehaviour)
public:
    enum class AspectMode {
        None = 0,
        WidthControlsHeight = 1,
        HeightControlsWidth = 2,
        FitInParent = 3,
        EnvelopeParent = 4
    };

    AspectMode aspectMode() const { return m_AspectMode; }
    void SetAspectMode(AspectMode mode);
    float aspectRatio() const { return m_AspectRatio; }
    // Clamped to [0.001, 1000].
    void SetAspectRatio(float ratio);

    // Applies the mode to the rectangle now.
    void UpdateRect();

    void OnEnable() override;

private:
    AspectMode m_AspectMode = AspectMode::None;
    float m_AspectRatio = 1.0f;
};

template <>
struct EnumNames<AspectRatioFitter::AspectMode> {
    static const std::vector<std::pair<AspectRatioFitter::AspectMode, const char*>>& Get();
};

}  // namespace engine
