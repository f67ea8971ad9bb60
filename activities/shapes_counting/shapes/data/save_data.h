#pragma once
// The shapes game's progress: the names of the completed shapes, in completion order, stored as
// one text joined by "," under "QXV_SHAPES_CompletedShapes". Loaded when the component is
// created; written at each first completion of a shape. Every operation works on the published
// instance's list, whichever instance it is called on.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Tamblin::Activities::Shapes::Scripts::Data {

class SaveData : public engine::GameBehaviour {
    ENGINE_OBJECT(SaveData, engine::GameBehaviour)
public:
    static constexpr std::string_view SAVE_KEY_PREFIX = "QXV_SHAPES_";
    static constexpr std::string_view SAVE_KEY__COMPLETED_SHAPES = "QXV_SHAPES_CompletedShapes";

    static SaveData* _pInstance();

    void Awake() override;
    void OnDestroy() override;

    // The stored text split at ",": empty pieces dropped, the others kept as they are.
    static std::vector<std::string> ParseCompletedShapes(std::string_view stored);

    const std::vector<std::string>& _pCompletedShapes() const;
    bool IsShapeComplete(std::string_view shape) const;
    // Appends a shape not yet complete and writes the whole list; a complete one writes nothing.
    void SetShapeComplete(const std::string& shape);
    // Every shape of the game data complete (true with no shapes or no data).
    bool _pAreAllShapesCompleted() const;
    // The first shape, in data order, not complete; none when all are.
    std::optional<std::string> GetNextUncompletedShape() const;

    std::vector<std::string> _completedShapes;

private:
    std::vector<std::string>& List();
    const std::vector<std::string>& List() const;
};

}  // namespace Tamblin::Activities::Shapes::Scripts::Data
