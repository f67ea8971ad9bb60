#pragma once
// One piece on the jigsaw board, inside a compound (compound_puzzle_part.h): its grid place
// (row 0 at the top of the picture), its repelling point effector, and its shadow. The shadow
// has a resting and a lifted look; each side fades out through its distance components (1 fades
// it), which only ever move to 1 during a board. From its start-up (0.5 s after it starts) the
// piece works on a private copy of the board's material, so no piece's shadow reaches another's.
#include <string_view>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Collider2D;
class Material;
class PointEffector2D;
class Renderer;
}  // namespace engine

namespace Tamblin::Activities::Jigsaw {

enum class ShadowParameterType { OnDefault = 0, OnPointerDown = 1 };

struct AnimatePieceShadowsParameters {
    float shadowStrength = 0;
    float shadowThickness = 0;
    float shadowDistLX = 0;
    float shadowDistLY = 0;
    float shadowDistRX = 0;
    float shadowDistRY = 0;
    float shadowDistBY = 0;
    float shadowDistTY = 0;
};

class PuzzlePiece : public engine::GameBehaviour {
    ENGINE_OBJECT(PuzzlePiece, engine::GameBehaviour)
public:
    static constexpr std::string_view ShadowColor = "_ShadowColor";
    static constexpr std::string_view ShadowStrength = "_ShadowStrength";
    static constexpr std::string_view ShadowThickness = "_ShadowThickness";
    static constexpr std::string_view ShadowDistLXComponent = "_ShadowDistLXComponent";
    static constexpr std::string_view ShadowDistLYComponent = "_ShadowDistLYComponent";
    static constexpr std::string_view ShadowDistRXComponent = "_ShadowDistRXComponent";
    static constexpr std::string_view ShadowDistRYComponent = "_ShadowDistRYComponent";
    static constexpr std::string_view ShadowDistBYComponent = "_ShadowDistBYComponent";
    static constexpr std::string_view ShadowDistTYComponent = "_ShadowDistTYComponent";
    static constexpr float kStartUpDelay = 0.5f;
    static constexpr float kShadowSeconds = 0.2f;

    void Start() override;

    // Grid neighbours within the snap window of the board (PuzzleController::SnapTolerance).
    bool SnapTest(const PuzzlePiece* other) const;
    // This piece is nearer the viewer than the other and lies over it.
    bool IsOnTopOfOtherPiece(const PuzzlePiece* other) const;
    void SetRepellingActive(bool active);

    // Looks up the property ids, copies the sixteen values into the two records and writes the
    // resting record to the piece's own material.
    void HandleShaderProperties();
    // To the resting or lifted record over the duration, linearly.
    engine::Routine AnimatePieceShadow(ShadowParameterType type, float duration);
    void SetShadowOnPointerDownValues();
    void SetShadowDefaultValues();
    // Into both records and both floats.
    void SetShaderLXComponentToValue(float value);
    void SetShaderLYComponentToValue(float value);
    void SetShaderRXComponentToValue(float value);
    void SetShaderRYComponentToValue(float value);
    void SetShaderTYComponentToValue(float value);
    void SetShaderBYComponentToValue(float value);
    void SetShadowColorValue(const engine::Color& color);

    // The piece's own copy of the board's material (made at the first call); null without a
    // renderer.
    engine::Material* ShadowMaterial() const;

    int PuzzleIndex = -1;
    int RowIndex = -1;
    int ColumnIndex = -1;
    engine::Ref<engine::Collider2D> effectorCollider;
    engine::Ref<engine::Collider2D> MainCollider;
    engine::Ref<engine::PointEffector2D> pointEffector2d;

    int shadowColorId = 0;
    int shadowStrengthId = 0;
    int shadowThicknessId = 0;
    int shadowDistLXId = 0;
    int shadowDistLYId = 0;
    int shadowDistRXId = 0;
    int shadowDistRYId = 0;
    int shadowDistBYId = 0;
    int shadowDistTYId = 0;

    float shadowStrengthOnDefault = 0.5f;
    float shadowThicknessOnDefault = 1.25f;
    float shadowDistLXOnDefault = 0.994f;
    float shadowDistLYOnDefault = 0.989f;
    float shadowDistRXOnDefault = 0.991f;
    float shadowDistRYOnDefault = 0.989f;
    float shadowDistTYOnDefault = 0.989f;
    float shadowDistBYOnDefault = 0.991f;
    float shadowStrengthOnPointerDown = 4.6f;
    float shadowThicknessOnPointerDown = 0.5f;
    float shadowDistLXOnPointerDown = 0.989f;
    float shadowDistLYOnPointerDown = 1;
    float shadowDistRXOnPointerDown = 0.98f;
    float shadowDistRYOnPointerDown = 0.97f;
    float shadowDistTYOnPointerDown = 1;
    float shadowDistBYOnPointerDown = 0.98f;

    engine::Ref<engine::Renderer> rendererReference;
    AnimatePieceShadowsParameters shadowParametersOnDefault;
    AnimatePieceShadowsParameters shadowParametersOnPointerDown;

private:
    engine::Routine StartUp();
    void WriteShadow(const AnimatePieceShadowsParameters& values);
    AnimatePieceShadowsParameters ReadShadow() const;
};

}  // namespace Tamblin::Activities::Jigsaw
