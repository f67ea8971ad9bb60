#pragma once
// The sort-it-out round data: the colours drawn for every configured round (one shuffle of the
// four colours a round, as many as there are rockets), the current round with its distractor
// count and its rockets' colours, and the toy templates the truck loads. After the last
// configured round that round repeats, and the colours are drawn afresh.
#include <stdexcept>
#include <string>
#include <vector>

#include "activities/rocket/sort_it_out/sort_it_out_activity_rounds_config.h"
#include "activities/rocket/sort_it_out/sortable_color.h"

namespace Tamblin::Activities::Rocket::SortItOut {

class SortItOutRounds {
public:
    static constexpr int StartingRound = -1;

    // A round that cannot start, named by its index.
    class InvalidRound : public std::logic_error {
    public:
        using std::logic_error::logic_error;
    };

    // Draws every round's colours and sets up the first round. No rounds: nothing is set.
    void Reset(const SortItOutActivityRoundsConfig* rounds, int rocketCount);
    // The next round (the last repeats) and its distractor count.
    void SetUpNextRoundData();
    void DecideColorsForAllRounds();
    // Shuffles the four colours in place and takes `count` of them cyclically.
    std::vector<SortableColor> GetRandomSortableColors(int count);
    std::vector<SortableColor> GetPredecidedSortableColorsForRound(int round) const;
    static const std::vector<SortableColor>& AllSortableColorValues();

    // The template indexes the truck loads, those to sort first (taken cyclically from the
    // templates of the round's colours, in array order), then the distractors (cyclically from
    // the others). InvalidRound when a positive count must come from no template, or when the
    // round has nothing to sort.
    std::vector<int> Load(const std::vector<SortableColor>& templateColors) const;
    // The round's rocket indexes that lie within the rockets, in the configured order; an
    // index outside is left out.
    std::vector<int> CurrentRoundRocketIndexes() const;

    bool HasRound() const { return _currentRoundConfig != nullptr; }
    int CurrentRound() const { return _currentRound; }
    const SortItOutRoundConfig* CurrentRoundConfig() const { return _currentRoundConfig; }
    int DistractorsNumber() const { return _currentRoundDistractorsNumber; }
    int ObjectsToBeSortedNumber() const { return _currentRoundObjectsToBeSortedNumber; }
    const std::vector<SortableColor>& CurrentRoundSortableColors() const {
        return _currentRoundSortableColors;
    }
    // The round just played is the last configured one.
    bool IsLastConfiguredRound() const;

private:
    std::string RoundName() const;

    const SortItOutActivityRoundsConfig* _rounds = nullptr;
    int _rocketCount = 0;
    int _currentRound = StartingRound;
    const SortItOutRoundConfig* _currentRoundConfig = nullptr;
    int _currentRoundDistractorsNumber = 0;
    int _currentRoundObjectsToBeSortedNumber = 0;
    std::vector<SortableColor> _currentRoundSortableColors;
    std::vector<SortableColor> _allRoundsColors;
    std::vector<SortableColor> _allSortableColors;
};

}  // namespace Tamblin::Activities::Rocket::SortItOut
