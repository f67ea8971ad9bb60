#pragma once
// The regular expressions of `expect-log` and `expect-no-log`: ECMAScript syntax without
// back-references, look-arounds and \u escapes, asking only whether some part of a text matches.
// A pattern compiles to a small automaton that is run over the text as a set of states, with no
// recursion and no backtracking: the time is linear in the text, and neither a pattern nor a
// log line of any length can overflow the stack or run for ever. Patterns themselves are
// bounded (the limits below), so a session cannot make one that costs more than a few seconds.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace player {

class Pattern {
public:
    static constexpr std::size_t kMaxLength = 2000;  // bytes of pattern text
    static constexpr int kMaxNesting = 50;           // groups inside groups
    static constexpr int kMaxCount = 1000;           // the numbers of {n}, {n,}, {n,m}
    // Steps of the automaton once counted repeats are expanded (a{3} is three).
    static constexpr std::size_t kMaxSteps = 10000;

    // The compiled pattern, or nothing with `error` saying why the text is refused.
    static std::optional<Pattern> Compile(std::string_view text, std::string& error);

    // Whether the pattern matches anywhere in `text`.
    bool Search(std::string_view text) const;

private:
    friend class PatternParser;
    // One state of the automaton: it reads a byte (Byte, Any, Set), checks the place between
    // two bytes (Begin, End, WordEdge, NotWordEdge), forks or jumps, or ends the match.
    struct Step {
        enum Kind : std::uint8_t {
            Byte,
            Any,
            Set,
            Begin,
            End,
            WordEdge,
            NotWordEdge,
            Split,
            Jump,
            Match
        };
        Kind kind = Match;
        std::uint8_t byte = 0;
        int a = 0;  // Set: the set's index; Split, Jump: the target
        int b = 0;  // Split: the second target
    };

    std::vector<Step> steps_;
    std::vector<std::bitset<256>> sets_;
};

}  // namespace player
