#pragma once
// The menu's backdrop: layers of sprites laid side by side that drift endlessly, each at its
// own speed (parallax), and follow the child's swipes on the carousel instead while it is
// dragged. A sprite that leaves one end of its layer is placed again at the other end.
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "ui/carousel/cover_flow_view.h"

namespace Tamblin::UI {

class MainMenuScenery : public engine::GameBehaviour {
    ENGINE_OBJECT(MainMenuScenery, engine::GameBehaviour)
public:
    struct ParallaxingElements {
        ENGINE_STRUCT(ParallaxingElements)

        std::string Name = "element";
        std::vector<engine::Ref<engine::SpriteRenderer>> Elements;
        float Speed = 1;
        float Width = 0;
        float OffScreenWidth = 0;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Every sprite moves left by amount x its layer's speed; then the strips wrap.
    void Move(float amount);

    float overallSpeedMultiplier = 1;
    engine::Ref<CoverFlowView> menuView;
    std::vector<ParallaxingElements> elements;

private:
    void HandleDragStart() { isMenuDragging = true; }
    void HandleDragUpdate(float amount) { Move(-amount); }
    void HandleDragEnd() { isMenuDragging = false; }

    bool isMenuDragging = false;
};

}  // namespace Tamblin::UI
