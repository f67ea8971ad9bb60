/*
 * Turns logical-order text into the order a left-to-right renderer must draw it in. Text is
 * decoded into code points, split at line breaks, wrapped if a length is given, and each resulting
 * piece is reversed token by token. Wrapping comes before reversal so that the first words read
 * stay on the first line. The units are views into the input, so the input must outlive them; the
 * output is a new string.
 */
#include "engine/l10n/rtl_fixer.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// One code point: its bytes in the text and its value (a stray byte stands for itself).
struct Unit {
    std::string_view bytes;
    char32_t cp = 0;
};

// Splits UTF-8 without ever failing or dropping a byte. The bytes D7 90 give 0x17 from the lead
// byte, then (0x17 << 6) | 0x10 = 0x5D0.
std::vector<Unit> Decode(std::string_view text) {
    std::vector<Unit> out;
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t n = c < 0x80           ? 1
                        : (c >> 5) == 0x6  ? 2
                        : (c >> 4) == 0xE  ? 3
                        : (c >> 3) == 0x1E ? 4
                                           : 1;
        // A sequence cut off by the end of the text is taken as a single byte, which keeps the
        // reads below in range.
        if (i + n > text.size()) n = 1;
        char32_t cp = n == 1 ? c : (c & (0x7F >> n));
        for (std::size_t k = 1; k < n; ++k) {
            auto b = static_cast<unsigned char>(text[i + k]);
            // Not a continuation byte: only the lead byte is consumed, and decoding resumes right
            // after it.
            if ((b & 0xC0) != 0x80) {
                n = 1;
                cp = c;
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        out.push_back({text.substr(i, n), cp});
        i += n;
    }
    return out;
}

// Only decides whether a text is touched at all; once one such letter is found, every line of the
// text is processed.
bool IsRightToLeftLetter(char32_t cp) {
    return (cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) ||
           (cp >= 0xFE70 && cp <= 0xFEFF);
}

bool IsLetter(char32_t cp) {
    return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
}

bool IsDigit(char32_t cp) {
    return cp >= '0' && cp <= '9';
}

// Wraps a line at its last blank before `max` code points; a longer word is cut.
std::vector<std::vector<Unit>> Wrap(const std::vector<Unit>& line, int max) {
    std::vector<std::vector<Unit>> out;
    if (max <= 0) {
        out.push_back(line);
        return out;
    }
    std::size_t start = 0;
    const std::size_t limit = static_cast<std::size_t>(max);
    // Each pass moves `start` forward by at least one, so the loop ends. An empty line skips it
    // and still yields one empty piece, which preserves blank lines.
    while (line.size() - start > limit) {
        std::size_t cut = start + limit;
        // The search begins at the cut itself, so a word that exactly fills the limit stays whole:
        // "ab cd efg" with 5 gives "ab cd" and "efg".
        std::size_t blank = cut;
        while (blank > start && line[blank].cp != ' ') --blank;
        if (blank > start) {
            out.emplace_back(line.begin() + static_cast<std::ptrdiff_t>(start),
                             line.begin() + static_cast<std::ptrdiff_t>(blank));
            // The blank at the break is dropped, as the line break replaces it.
            start = blank + 1;
        } else {
            out.emplace_back(line.begin() + static_cast<std::ptrdiff_t>(start),
                             line.begin() + static_cast<std::ptrdiff_t>(cut));
            start = cut;
        }
    }
    out.emplace_back(line.begin() + static_cast<std::ptrdiff_t>(start), line.end());
    return out;
}

// Reverses the order of tokens, not the bytes inside them, so multi-byte characters stay intact.
// "!ab cd?" splits into "!", "ab cd", "?" and becomes "?ab cd!". With ignoreNumbers "1,5" is one
// token; without it the result is "5,1".
std::string FixLine(const std::vector<Unit>& line, bool ignoreNumbers) {
    auto keepsOrder = [&](char32_t cp) { return IsLetter(cp) || (ignoreNumbers && IsDigit(cp)); };
    auto joins = [&](char32_t before, char32_t cp, char32_t after) {
        if (IsLetter(before) && IsLetter(after)) return cp == ' ';
        if (ignoreNumbers && IsDigit(before) && IsDigit(after))
            return cp == '.' || cp == ',' || cp == ':';
        return false;
    };
    // Tokens in reading order: a run that keeps its order, or one code point.
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        if (!keepsOrder(line[i].cp)) {
            tokens.emplace_back(line[i].bytes);
            ++i;
            continue;
        }
        std::string run(line[i].bytes);
        std::size_t j = i + 1;
        while (j < line.size()) {
            if (keepsOrder(line[j].cp)) {
                run += line[j].bytes;
                // A separator joins only if a letter or digit of the same kind follows directly,
                // so a run never ends in one, and two blanks in a row break it.
                ++j;
            } else if (j + 1 < line.size() && joins(line[j - 1].cp, line[j].cp, line[j + 1].cp)) {
                run += line[j].bytes;
                ++j;
            } else {
                break;
            }
        }
        tokens.push_back(std::move(run));
        i = j;
    }
    std::string out;
    for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) out += *it;
    return out;
}

}  // namespace

std::string FixRightToLeft(std::string_view text, int maxLineLength, bool ignoreNumbers) {
    std::vector<Unit> units = Decode(text);
    if (std::none_of(units.begin(), units.end(),
                     [](const Unit& u) { return IsRightToLeftLetter(u.cp); }))
        return std::string(text);
    std::string out;
    std::vector<Unit> line;
    // Tracks the first piece by flag rather than by an empty `out`, because a text starting with a
    // line break has an empty first piece and would lose that break.
    bool first = true;
    auto flush = [&] {
        for (const auto& part : Wrap(line, maxLineLength)) {
            if (!first) out += '\n';
            first = false;
            out += FixLine(part, ignoreNumbers);
        }
        line.clear();
    };
    for (const Unit& u : units) {
        if (u.cp == '\n') {
            flush();
            continue;
        }
        line.push_back(u);
    }
    // The last line has no line break after it to trigger the flush.
    flush();
    return out;
}

}  // namespace engine
