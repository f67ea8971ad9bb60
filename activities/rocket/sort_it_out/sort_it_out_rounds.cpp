/*
 * Draws the colours for the configured rounds, steps through those rounds and turns toy templates
 * into a truck load. Reset fills one flat colour list, with as many entries per round as there are
 * rockets, and moves onto round 0. Each SetUpNextRoundData then picks a distractor count and cuts
 * the round's colours out of that list, and Load reads the result. The config is kept by pointer,
 * and the current round points into its Rounds, so it must stay alive and unchanged while in use.
 */
#include "activities/rocket/sort_it_out/sort_it_out_rounds.h"

#include <algorithm>

#include "core/extensions/core_extensions.h"
#include "engine/random/random.h"

namespace Tamblin::Activities::Rocket::SortItOut {

const std::vector<SortableColor>& SortItOutRounds::AllSortableColorValues() {
    static const std::vector<SortableColor> values = {SortableColor::Orange, SortableColor::Green,
                                                      SortableColor::Purple, SortableColor::Yellow};
    return values;
}

void SortItOutRounds::Reset(const SortItOutActivityRoundsConfig* rounds, int rocketCount) {
    _rounds = rounds;
    _rocketCount = std::max(0, rocketCount);
    // The colours must be drawn before SetUpNextRoundData, which slices them. Starting at -1 makes
    // its increment land on round 0.
    DecideColorsForAllRounds();
    _currentRound = StartingRound;
    SetUpNextRoundData();
}

std::vector<SortableColor> SortItOutRounds::GetRandomSortableColors(int count) {
    if (_allSortableColors.empty()) _allSortableColors = AllSortableColorValues();
    CoreExtensions::Shuffle(_allSortableColors);
    std::vector<SortableColor> distinct;
    // Duplicates are dropped so that neighbouring rockets differ while colours last. The list was
    // filled above, so distinct holds at least one entry and the modulo below never divides by
    // zero.
    for (auto color : _allSortableColors)
        if (std::find(distinct.begin(), distinct.end(), color) == distinct.end())
            distinct.push_back(color);
    std::vector<SortableColor> colors;
    // With four colours and a count of 6, entries 4 and 5 repeat entries 0 and 1.
    for (int i = 0; i < count; ++i)
        colors.push_back(distinct[static_cast<std::size_t>(i) % distinct.size()]);
    return colors;
}

void SortItOutRounds::DecideColorsForAllRounds() {
    _allRoundsColors.clear();
    if (!_rounds) return;
    for (std::size_t r = 0; r < _rounds->Rounds.size(); ++r) {
        const auto colors = GetRandomSortableColors(_rocketCount);
        _allRoundsColors.insert(_allRoundsColors.end(), colors.begin(), colors.end());
    }
}

std::vector<SortableColor> SortItOutRounds::GetPredecidedSortableColorsForRound(int round) const {
    // Round 1 with three rockets covers entries 3 up to, but not including, 6. A negative round is
    // read as round 0, and a start past the end gives an empty list.
    const auto start = static_cast<std::size_t>(std::max(0, round) * _rocketCount);
    if (start >= _allRoundsColors.size()) return {};
    const auto end =
        std::min(_allRoundsColors.size(), start + static_cast<std::size_t>(_rocketCount));
    return {_allRoundsColors.begin() + static_cast<std::ptrdiff_t>(start),
            _allRoundsColors.begin() + static_cast<std::ptrdiff_t>(end)};
}

void SortItOutRounds::SetUpNextRoundData() {
    if (!_rounds || _rounds->Rounds.empty()) {
        _currentRoundConfig = nullptr;
        return;
    }
    const int last = static_cast<int>(_rounds->Rounds.size()) - 1;
    // The index stops at the last round: with three rounds, successive calls give 0, 1, 2, 2.
    _currentRound = std::min(_currentRound + 1, last);
    _currentRoundConfig = &_rounds->Rounds[static_cast<std::size_t>(_currentRound)];
    _currentRoundDistractorsNumber =
        engine::Random::Range(_currentRoundConfig->distractorObjectsNumberMin,
                              _currentRoundConfig->distractorObjectsNumberMax + 1);
    // A total of 8 with 3 distractors leaves 5 to sort. Zero or less is not rejected here but in
    // Load.
    _currentRoundObjectsToBeSortedNumber =
        _currentRoundConfig->totalObjectsNumber - _currentRoundDistractorsNumber;
    const auto predecided = GetPredecidedSortableColorsForRound(_currentRound);
    _currentRoundSortableColors.clear();
    // A slot is both a rocket index and a place in the round's slice. Colours come out in slot
    // order, so active rockets {2, 0} yield the colour of slot 0, then that of slot 2.
    for (int slot = 0; slot < static_cast<int>(predecided.size()); ++slot)
        if (std::find(_currentRoundConfig->activeRocketIndexes.begin(),
                      _currentRoundConfig->activeRocketIndexes.end(),
                      slot) != _currentRoundConfig->activeRocketIndexes.end())
            _currentRoundSortableColors.push_back(predecided[static_cast<std::size_t>(slot)]);
}

bool SortItOutRounds::IsLastConfiguredRound() const {
    return _rounds && _currentRound + 1 == static_cast<int>(_rounds->Rounds.size());
}

std::string SortItOutRounds::RoundName() const {
    return "Sort it out round " + std::to_string(_currentRound);
}

std::vector<int> SortItOutRounds::CurrentRoundRocketIndexes() const {
    std::vector<int> indexes;
    if (!_currentRoundConfig) return indexes;
    for (int index : _currentRoundConfig->activeRocketIndexes)
        if (index >= 0 && index < _rocketCount) indexes.push_back(index);
    return indexes;
}

std::vector<int> SortItOutRounds::Load(const std::vector<SortableColor>& templateColors) const {
    if (!_currentRoundConfig) throw InvalidRound("Sort it out: no round to play");
    std::vector<int> matching;
    std::vector<int> others;
    for (int i = 0; i < static_cast<int>(templateColors.size()); ++i) {
        const bool ofTheRound =
            std::find(_currentRoundSortableColors.begin(), _currentRoundSortableColors.end(),
                      templateColors[static_cast<std::size_t>(i)]) !=
            _currentRoundSortableColors.end();
        (ofTheRound ? matching : others).push_back(i);
    }
    const int toSort = _currentRoundObjectsToBeSortedNumber;
    // These checks must precede the loops below, whose modulo would divide by zero on an empty
    // list. Without distractors, others may be empty.
    if (toSort <= 0) throw InvalidRound(RoundName() + ": no toy to sort");
    if (matching.empty()) throw InvalidRound(RoundName() + ": no toy template of its colours");
    if (_currentRoundDistractorsNumber > 0 && others.empty())
        throw InvalidRound(RoundName() + ": no toy template for its distractors");
    std::vector<int> load;
    // With matching templates {0, 3} and 3 toys to sort, this loads 0, 3, 0.
    for (int i = 0; i < toSort; ++i)
        load.push_back(matching[static_cast<std::size_t>(i) % matching.size()]);
    for (int i = 0; i < _currentRoundDistractorsNumber; ++i)
        load.push_back(others[static_cast<std::size_t>(i) % others.size()]);
    return load;
}

}  // namespace Tamblin::Activities::Rocket::SortItOut
