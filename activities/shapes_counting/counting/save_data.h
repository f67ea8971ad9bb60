#pragma once
// The completed numbers, in completion order, kept in the player preferences as decimal
// numbers joined by "," ("1,2,3"). The live one of the world is `_pInstance`.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Tamblin::Activities::Counting::Scripts {

class SaveData : public engine::GameBehaviour {
    ENGINE_OBJECT(SaveData, engine::GameBehaviour)
public:
    static constexpr std::string_view SAVE_KEY_PREFIX = "QXV_COUNTING_";
    static constexpr std::string_view SAVE_KEY__COMPLETED_NUMBERS = "QXV_COUNTING_CompletedNumbers";

    static SaveData* _pInstance();

    // Publishes itself and loads the stored list; pieces that are not integers are skipped.
    void Awake() override;
    void OnDestroy() override;

    bool IsNumberComplete(int number) const;
    // Appends a number not yet held and stores the whole list at once.
    void SetNumberComplete(int number);
    // The smallest number of the game's range not complete; -1 when all are (or no data).
    int GetNextUncompletedNumber() const;
    bool _pAreAllNumbersComplete() const;
    const std::vector<int>& _pCompletedNumbers() const { return _completedNumbers; }

    // The stored text read as numbers, in order.
    static std::vector<int> Parse(std::string_view text);

private:
    std::vector<int> _completedNumbers;
};

}  // namespace Tamblin::Activities::Counting::Scripts
