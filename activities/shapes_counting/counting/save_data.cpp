/*
 * Keeps the list of completed numbers in memory and mirrors it to the player preferences. Awake
 * publishes the instance and replaces the list with the stored text; each new number rewrites that
 * text in full. The range queries also need GameData, and treat its absence as nothing left to do.
 */
#include "activities/shapes_counting/counting/save_data.h"

#include <algorithm>
#include <charconv>

#include "activities/shapes_counting/counting/game_data.h"
#include "activities/shapes_counting/kit/world_instance.h"
#include "engine/content/field_codec.h"
#include "engine/prefs/player_prefs.h"

namespace Tamblin::Activities::Counting::Scripts {

namespace Kit = Tamblin::Activities::ShapesCounting::Kit;

SaveData* SaveData::_pInstance() {
    return Kit::WorldInstance<SaveData>::Get();
}

void SaveData::Awake() {
    Kit::WorldInstance<SaveData>::Publish(this);
    _completedNumbers = Parse(engine::PlayerPrefs::GetString(SAVE_KEY__COMPLETED_NUMBERS, ""));
}

void SaveData::OnDestroy() {
    Kit::WorldInstance<SaveData>::Withdraw(this);
}

// Strict about each piece: "1,,x,4a,3" gives 1 and 3. Spaces and values too large for an int also
// drop the piece, while duplicates are kept.
std::vector<int> SaveData::Parse(std::string_view text) {
    std::vector<int> numbers;
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars accepts a leading number and stops, so the end check is what rejects "4a".
        if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size())
            numbers.push_back(value);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return numbers;
}

bool SaveData::IsNumberComplete(int number) const {
    return std::find(_completedNumbers.begin(), _completedNumbers.end(), number) !=
           _completedNumbers.end();
}

void SaveData::SetNumberComplete(int number) {
    // Returning early keeps the list free of new duplicates, which matters because the menu
    // compares its length with the unlock threshold.
    if (IsNumberComplete(number)) return;
    _completedNumbers.push_back(number);
    std::string text;
    for (int n : _completedNumbers) {
        if (!text.empty()) text += ',';
        text += std::to_string(n);
    }
    engine::PlayerPrefs::SetString(SAVE_KEY__COMPLETED_NUMBERS, std::move(text));
    engine::PlayerPrefs::Save();
}

int SaveData::GetNextUncompletedNumber() const {
    const GameData* data = GameData::_pInstance();
    if (!data) return -1;
    // The counter is wider than int so that stepping past a maximum of INT_MAX cannot overflow.
    // With a range of 1 to 5 and 1, 2 and 4 complete, the result is 3.
    for (long long n = data->_pMinNumberToShow(); n <= data->_pMaxNumberToShow(); ++n)
        if (!IsNumberComplete(static_cast<int>(n))) return static_cast<int>(n);
    return -1;
}

// True for missing data and for an empty range, in line with the -1 that GetNextUncompletedNumber
// returns in those cases.
bool SaveData::_pAreAllNumbersComplete() const {
    const GameData* data = GameData::_pInstance();
    if (!data) return true;
    for (long long n = data->_pMinNumberToShow(); n <= data->_pMaxNumberToShow(); ++n)
        if (!IsNumberComplete(static_cast<int>(n))) return false;
    return true;
}

}  // namespace Tamblin::Activities::Counting::Scripts

// No fields are registered: the list comes from the preferences, not from content.
ENGINE_REGISTER(Tamblin::Activities::Counting::Scripts::SaveData, engine::GameBehaviour,
                "Tamblin.Activities.Counting.Scripts.SaveData")
