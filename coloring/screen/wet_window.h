#pragma once
// A window with rain running down it: the rain texture's tiling scrolls down at flowSpeed and,
// once it has run a quarter of its width past zero, starts again at a random sideways offset.
#include "engine/math/vector2.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace QXV::UI {

class WetWindow : public engine::GameBehaviour {
    ENGINE_OBJECT(WetWindow, engine::GameBehaviour)
public:
    void Start() override;
    void Update() override;

    engine::Vector2 tiling() const { return _tiling; }
    engine::Vector2 offset() const { return _offset; }
    void SetWindowRenderer(engine::Renderer* renderer) { windowRenderer = renderer; }

private:
    engine::Material* WindowMaterial() const;

    engine::Ref<engine::Renderer> windowRenderer;
    float flowSpeed = 10;
    engine::Vector2 _offset;
    engine::Vector2 _tiling;
};

}  // namespace QXV::UI
