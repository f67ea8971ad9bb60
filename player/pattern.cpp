/*
 * Compiles a regular expression in ECMAScript style into a flat list of steps and searches text
 * with it. PatternParser reads the pattern by recursive descent into nodes_, measures the result
 * with StepCount, then writes the steps with Emit, ending in Match. Search follows all possible
 * states side by side, one byte of text at a time, so it does not backtrack and its work is
 * bounded by the number of steps times the length of the text. Errors travel through error_: the
 * first message is kept and the parse unwinds.
 */
#include "player/pattern.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace player {

namespace {

// ASCII only: bytes from 128 up, such as those of an accented letter in UTF-8, are not word bytes
// for \w or \b.
bool IsWordByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// ECMAScript's white space, as bytes: the ASCII blanks and line terminators.
std::bitset<256> BlankSet() {
    std::bitset<256> s;
    for (unsigned char c : std::string_view(" \t\n\v\f\r")) s.set(c);
    return s;
}
std::bitset<256> DigitSet() {
    std::bitset<256> s;
    for (int c = '0'; c <= '9'; ++c) s.set(static_cast<std::size_t>(c));
    return s;
}
std::bitset<256> WordSet() {
    std::bitset<256> s;
    for (int c = 0; c < 256; ++c)
        if (IsWordByte(static_cast<unsigned char>(c))) s.set(static_cast<std::size_t>(c));
    return s;
}

// The parsed pattern, before it becomes steps.
struct Node {
    enum Kind {
        Empty,
        Byte,
        Any,
        Set,
        Begin,
        End,
        WordEdge,
        NotWordEdge,
        Cat,
        Alt,
        Repeat
    } kind = Empty;
    std::uint8_t byte = 0;
    // Index into the pattern's sets_, which the parser fills while it reads.
    int set = 0;
    // Kids are indices into nodes_ rather than pointers, because the vector moves its elements as
    // it grows.
    std::vector<int> kids;  // Cat, Alt: in order; Repeat: one
    int min = 0, max = 0;   // Repeat: max -1 is unbounded
};

Node Leaf(Node::Kind kind, std::uint8_t byte = 0) {
    Node n;
    n.kind = kind;
    n.byte = byte;
    return n;
}

// Ceiling for size sums. Nested counts multiply, so sizes stick at this value instead of wrapping
// round to a small number that would pass the limit in Run. At a quarter of the maximum, two
// capped values still add without overflow.
constexpr std::size_t kTooMany = std::numeric_limits<std::size_t>::max() / 4;

std::size_t Add(std::size_t a, std::size_t b) {
    return std::min(a + b, kTooMany);
}
std::size_t Times(std::size_t a, std::size_t n) {
    // Divides before multiplying, so the product is formed only when it is known to stay within
    // the ceiling.
    return n != 0 && a > kTooMany / n ? kTooMany : a * n;
}

}  // namespace

// Recursive descent over the text; the depth is bounded by kMaxNesting, so the stack is too.
class PatternParser {
public:
    // The text is viewed, not copied, so it must outlive the parser. A parser serves one Run: that
    // call uses up pos_ and moves pattern_ out.
    explicit PatternParser(std::string_view text) : text_(text) {}

    std::optional<Pattern> Run(std::string& error) {
        if (text_.size() > Pattern::kMaxLength) {
            error = fmt::format("the pattern is {} bytes long; at most {} are allowed",
                                text_.size(), Pattern::kMaxLength);
            return std::nullopt;
        }
        int root = Disjunction();
        // Without an error, Disjunction stops only at the end or at a ')', so anything left over
        // here is a ')' that no group opened.
        if (error_.empty() && pos_ < text_.size()) Fail("unmatched ')'");
        // The extra one is the final Match step. Measuring before emitting means an oversized
        // pattern is refused without its expansion being built.
        std::size_t size = error_.empty() ? Add(StepCount(root), 1) : 0;
        if (error_.empty() && size > Pattern::kMaxSteps)
            Fail(
                fmt::format("the pattern is too large once its counted repeats are expanded "
                            "(more than {} steps)",
                            Pattern::kMaxSteps));
        if (!error_.empty()) {
            error = error_;
            return std::nullopt;
        }
        // StepCount must agree with what Emit pushes; a change to one needs the same change in the
        // other, or this size and the limit above stop being exact.
        pattern_.steps_.reserve(size);
        Emit(root);
        Push(Step::Match);
        return std::move(pattern_);
    }

private:
    using Step = Pattern::Step;

    bool AtEnd() const { return pos_ >= text_.size(); }
    // The caller must have made sure that pos_ is inside the text.
    char Peek() const { return text_[pos_]; }
    // The first message wins, since later ones would only be consequences of it. Failing does not
    // stop the parser by itself: callers test error_ or a -1 result and return.
    void Fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
    }
    int NewNode(Node n) {
        nodes_.push_back(std::move(n));
        return static_cast<int>(nodes_.size()) - 1;
    }
    int NewSet(const std::bitset<256>& s) {
        pattern_.sets_.push_back(s);
        Node n = Leaf(Node::Set);
        n.set = static_cast<int>(pattern_.sets_.size()) - 1;
        return NewNode(std::move(n));
    }

    // Reads alternatives separated by '|' and leaves a ')' for Group or Run to deal with. A single
    // alternative is returned bare, so plain patterns get no Alt node.
    int Disjunction() {
        Node alt = Leaf(Node::Alt);
        alt.kids.push_back(Alternative());
        while (error_.empty() && !AtEnd() && Peek() == '|') {
            ++pos_;
            alt.kids.push_back(Alternative());
        }
        return alt.kids.size() == 1 ? alt.kids[0] : NewNode(std::move(alt));
    }

    int Alternative() {
        Node cat = Leaf(Node::Cat);
        while (error_.empty() && !AtEnd() && Peek() != '|' && Peek() != ')') {
            int term = Term();
            if (error_.empty()) cat.kids.push_back(term);
        }
        if (cat.kids.size() == 1) return cat.kids[0];
        // With no terms this is an empty Cat, which emits no steps and so matches the empty text.
        // That is how "", "()" and the right side of "a|" work.
        return NewNode(std::move(cat));
    }

    // Reads one atom and the repeat that may follow it. Returns the node's index, or -1 once an
    // error is set. Must not be called at the end of the text; Alternative checks that.
    int Term() {
        std::size_t start = pos_;
        char c = Peek();
        int atom = -1;
        bool assertion = false;
        switch (c) {
            case '^':
                ++pos_;
                atom = NewNode(Leaf(Node::Begin));
                assertion = true;
                break;
            case '$':
                ++pos_;
                atom = NewNode(Leaf(Node::End));
                assertion = true;
                break;
            case '.':
                ++pos_;
                atom = NewNode(Leaf(Node::Any));
                break;
            case '(':
                atom = Group();
                break;
            case '[':
                atom = Class();
                break;
            case '\\':
                // \b and \B test a position and read no byte, so they are handled here as
                // assertions. The other escapes go through Escape, and inside a class \b is a
                // backspace instead.
                if (pos_ + 1 < text_.size() && (text_[pos_ + 1] == 'b' || text_[pos_ + 1] == 'B')) {
                    atom =
                        NewNode(Leaf(text_[pos_ + 1] == 'b' ? Node::WordEdge : Node::NotWordEdge));
                    pos_ += 2;
                    assertion = true;
                } else {
                    atom = Escape();
                }
                break;
            case '*':
            case '+':
            case '?':
            case '{':
                if (c == '{' && !IsCount()) {
                    Fail(
                        "a '{' must start a count such as {2}, {2,} or {1,3}; write \\{ for the "
                        "character");
                } else {
                    Fail(fmt::format("nothing to repeat before '{}' at {}", c, pos_ + 1));
                }
                return -1;
            // A ']' or '}' on its own arrives here too and stands for itself; a ')' cannot,
            // because Alternative stops before it.
            default:
                ++pos_;
                atom = NewNode(Leaf(Node::Byte, static_cast<std::uint8_t>(c)));
                break;
        }
        if (!error_.empty()) return -1;
        if (AtEnd()) return atom;
        // The atom as it was written, taken before the repeat is read, for the message about
        // repeating an assertion.
        std::string_view written = text_.substr(start, pos_ - start);
        c = Peek();
        int min = 0, max = 0;
        if (c == '*') {
            min = 0, max = -1;
            ++pos_;
        } else if (c == '+') {
            min = 1, max = -1;
            ++pos_;
        } else if (c == '?') {
            min = 0, max = 1;
            ++pos_;
        } else if (c == '{') {
            if (!Count(min, max)) return -1;
        } else {
            return atom;
        }
        if (assertion) {
            Fail(fmt::format("'{}' cannot be repeated", written));
            return -1;
        }
        if (!AtEnd() && Peek() == '?') ++pos_;  // lazy: the same for a yes-or-no search
        // Refuses a second repeat such as "a**" or "a{2}{3}". The '?' of "a+?" has already been
        // skipped above, so only a further mark is caught.
        if (!AtEnd() &&
            (Peek() == '*' || Peek() == '+' || Peek() == '?' || (Peek() == '{' && IsCount()))) {
            Fail(fmt::format("nothing to repeat before '{}' at {}", Peek(), pos_ + 1));
            return -1;
        }
        Node repeat = Leaf(Node::Repeat);
        repeat.kids = {atom};
        repeat.min = min;
        repeat.max = max;
        return NewNode(std::move(repeat));
    }

    // Whether the text from pos_ is a well-formed {n}, {n,} or {n,m}.
    bool IsCount() const {
        std::size_t i = pos_ + 1;
        auto digits = [&] {
            std::size_t from = i;
            while (i < text_.size() && IsDigit(text_[i])) ++i;
            return i > from;
        };
        if (!digits()) return false;
        if (i < text_.size() && text_[i] == ',') {
            ++i;
            // The result is ignored because the second number may be missing, as in "{2,}".
            digits();
        }
        return i < text_.size() && text_[i] == '}';
    }

    // Reads the count and moves past its '}'. Sets `max` to -1 for "{n,}" and to `min` for "{n}".
    bool Count(int& min, int& max) {
        if (!IsCount()) {
            Fail(
                "a '{' must start a count such as {2}, {2,} or {1,3}; write \\{ for the "
                "character");
            return false;
        }
        ++pos_;
        auto number = [&](int& out) {
            long long value = 0;
            // Needs no end test: IsCount has already found the closing '}', which stops the loop.
            while (IsDigit(Peek())) {
                // Values stick at one above the limit, so a long run of digits cannot overflow and
                // is still refused by the check below.
                value = std::min<long long>(value * 10 + (Peek() - '0'), Pattern::kMaxCount + 1LL);
                ++pos_;
            }
            out = static_cast<int>(value);
        };
        number(min);
        max = min;
        if (Peek() == ',') {
            ++pos_;
            if (IsDigit(Peek()))
                number(max);
            else
                max = -1;
        }
        ++pos_;  // '}'
        if (min > Pattern::kMaxCount || max > Pattern::kMaxCount) {
            Fail(fmt::format("a count may be at most {}", Pattern::kMaxCount));
            return false;
        }
        // -1 means unbounded, so it must be left out of the comparison. "{5,3}" fails here.
        if (max != -1 && max < min) {
            Fail(fmt::format("the count {{{},{}}} is out of order", min, max));
            return false;
        }
        return true;
    }

    // Parses "(...)" or "(?:...)" and returns the inner node itself. Groups are not captured, so
    // they add no steps of their own and serve only to bind alternatives and repeats.
    int Group() {
        std::size_t open = pos_;
        ++pos_;
        if (!AtEnd() && Peek() == '?') {
            if (pos_ + 1 < text_.size() && text_[pos_ + 1] == ':') {
                pos_ += 2;
            } else {
                Fail("look-arounds and named groups ('(?=', '(?!', '(?<') are not supported");
                return -1;
            }
        }
        // Counts groups open at the same time, not groups in total: "(a)(b)" only reaches 1.
        // StepCount and Emit recurse over the same nesting, so this limit bounds their stack as
        // well.
        if (++depth_ > Pattern::kMaxNesting) {
            Fail(fmt::format("groups are nested more than {} deep", Pattern::kMaxNesting));
            return -1;
        }
        int inner = Disjunction();
        --depth_;
        if (!error_.empty()) return -1;
        if (AtEnd()) {
            Fail(fmt::format("the '(' at {} is not closed", open + 1));
            return -1;
        }
        // Disjunction returned without an error and before the end, so the byte here can only be
        // ')'.
        ++pos_;  // ')'
        return inner;
    }

    // After a '\' outside a class: one byte, or a set (\d \w \s and their complements).
    int Escape() {
        std::bitset<256> set;
        bool isSet = false;
        int byte = ClassOrCharEscape(set, isSet, false);
        // Plain bytes are 0 to 255 and a set escape gives 256, so a negative result always means
        // failure.
        if (byte < 0) return -1;
        if (isSet) return NewSet(set);
        return NewNode(Leaf(Node::Byte, static_cast<std::uint8_t>(byte)));
    }

    // Reads the escape at pos_ ('\' included). Returns the byte, or 256 with `set` filled for a
    // set escape, or -1 on an error.
    int ClassOrCharEscape(std::bitset<256>& set, bool& isSet, bool inClass) {
        ++pos_;  // '\'
        if (AtEnd()) {
            Fail("the pattern ends with a lone '\\'");
            return -1;
        }
        char c = text_[pos_++];
        switch (c) {
            case 'd':
                set = DigitSet(), isSet = true;
                return 256;
            case 'D':
                set = ~DigitSet(), isSet = true;
                return 256;
            case 'w':
                set = WordSet(), isSet = true;
                return 256;
            case 'W':
                set = ~WordSet(), isSet = true;
                return 256;
            case 's':
                set = BlankSet(), isSet = true;
                return 256;
            case 'S':
                set = ~BlankSet(), isSet = true;
                return 256;
            case 't':
                return '\t';
            case 'n':
                return '\n';
            case 'v':
                return '\v';
            case 'f':
                return '\f';
            case 'r':
                return '\r';
            case 'b':
                if (inClass) return '\b';
                break;
            case 'c':
                // Control escapes take the letter modulo 32, so \cJ and \cj both give 10, a line
                // feed (74 and 106 modulo 32).
                if (!AtEnd() &&
                    ((Peek() >= 'a' && Peek() <= 'z') || (Peek() >= 'A' && Peek() <= 'Z')))
                    return text_[pos_++] % 32;
                Fail("'\\c' needs a letter after it");
                return -1;
            case 'x': {
                int hi = pos_ < text_.size() ? HexValue(text_[pos_]) : -1;
                int lo = pos_ + 1 < text_.size() ? HexValue(text_[pos_ + 1]) : -1;
                if (hi < 0 || lo < 0) {
                    Fail("'\\x' needs two hexadecimal digits after it");
                    return -1;
                }
                pos_ += 2;
                // \x41 gives 4 * 16 + 1 = 65, the letter A.
                return hi * 16 + lo;
            }
            case 'u':
                Fail("'\\u' escapes are not supported; write the character itself");
                return -1;
            case '0':
                // \0 is the zero byte only when no digit follows; "\01" would be an octal escape
                // and is refused.
                if (AtEnd() || !IsDigit(Peek())) return 0;
                Fail("octal escapes ('\\01') are not supported; write \\x01");
                return -1;
            default:
                if (IsDigit(c)) {
                    Fail("back-references ('\\1') are not supported");
                    return -1;
                }
                // Escaped punctuation stands for itself, as in \. or \[, while an unassigned
                // letter or '_' is an error. The cast keeps bytes from 128 up positive, since a
                // negative value would be read as a failure.
                if (!IsWordByte(static_cast<unsigned char>(c)))
                    return static_cast<unsigned char>(c);
                break;
        }
        Fail(fmt::format("unknown escape '\\{}'", c));
        return -1;
    }

    int Class() {
        std::size_t open = pos_;
        ++pos_;
        bool negated = !AtEnd() && Peek() == '^';
        if (negated) ++pos_;
        std::bitset<256> set;
        while (true) {
            if (AtEnd()) {
                Fail(fmt::format("the '[' at {} is not closed", open + 1));
                return -1;
            }
            // A ']' closes the class even as its first character, so "[]" matches no byte and
            // "[^]" matches every byte.
            if (Peek() == ']') {
                ++pos_;
                break;
            }
            std::bitset<256> escaped;
            bool isSet = false;
            int from = ClassAtom(escaped, isSet);
            if (from < 0) return -1;
            if (isSet) {
                set |= escaped;
                // "[\d-x]" is refused, but in "[\d-]" the '-' comes last and the next round takes
                // it as a plain character.
                if (!AtEnd() && Peek() == '-' && pos_ + 1 < text_.size() &&
                    text_[pos_ + 1] != ']') {
                    Fail("a range cannot start or end at a set such as \\d");
                    return -1;
                }
                continue;
            }
            // A '-' just before the ']' is a plain character, so "[a-]" holds 'a' and '-'. The
            // length test comes first so that Peek stays inside the text.
            if (pos_ + 1 < text_.size() && Peek() == '-' && text_[pos_ + 1] != ']') {
                ++pos_;  // '-'
                int to = ClassAtom(escaped, isSet);
                if (to < 0) return -1;
                if (isSet) {
                    Fail("a range cannot start or end at a set such as \\d");
                    return -1;
                }
                if (to < from) {
                    Fail("a range in '[...]' is out of order");
                    return -1;
                }
                // The counter is an int so that a range ending at 255 can step past its end and
                // stop.
                for (int b = from; b <= to; ++b) set.set(static_cast<std::size_t>(b));
            } else {
                set.set(static_cast<std::size_t>(from));
            }
        }
        // The complement covers all 256 bytes, so "[^a]" also matches a line break, which '.' does
        // not.
        return NewSet(negated ? ~set : set);
    }

    // Reads one member of a class, a plain byte or an escape, with the same results as
    // ClassOrCharEscape. Must not be called at the end of the text.
    int ClassAtom(std::bitset<256>& set, bool& isSet) {
        if (Peek() == '\\') return ClassOrCharEscape(set, isSet, true);
        return static_cast<unsigned char>(text_[pos_++]);
    }

    // Counts the steps Emit will push for a node, without expanding it.
    std::size_t StepCount(int n) const {
        const Node& node = nodes_[static_cast<std::size_t>(n)];
        switch (node.kind) {
            case Node::Empty:
                return 0;
            case Node::Cat: {
                std::size_t total = 0;
                for (int k : node.kids) total = Add(total, StepCount(k));
                return total;
            }
            case Node::Alt: {
                // Every alternative but the last costs a Split and a Jump. "a|b|c" takes 2 * 2 + 3
                // = 7 steps.
                std::size_t total = 2 * (node.kids.size() - 1);
                for (int k : node.kids) total = Add(total, StepCount(k));
                return total;
            }
            case Node::Repeat: {
                std::size_t inner = StepCount(node.kids[0]);
                std::size_t total = Times(inner, static_cast<std::size_t>(node.min));
                // Unbounded repeats must leave before the subtraction below, where a `max` of -1
                // would give a negative count. They add one more copy with a Split and a Jump, so
                // "a+" takes 1 + 3 = 4 steps.
                if (node.max < 0) return Add(total, Add(inner, 2));
                // Each optional copy has a Split in front of it. "a{2,4}" takes 2 + 2 * 2 = 6
                // steps.
                return Add(total,
                           Times(Add(inner, 1), static_cast<std::size_t>(node.max - node.min)));
            }
            default:
                return 1;
        }
    }

    int Here() const { return static_cast<int>(pattern_.steps_.size()); }
    int Push(Step::Kind kind, std::uint8_t byte = 0, int a = 0) {
        Step s;
        s.kind = kind;
        s.byte = byte;
        s.a = a;
        pattern_.steps_.push_back(s);
        return Here() - 1;
    }

    // Appends the steps for a node. Control falls through to the next step unless a Split or Jump
    // redirects it. Holding a reference into nodes_ is fine because no nodes are added at this
    // stage.
    void Emit(int n) {
        const Node& node = nodes_[static_cast<std::size_t>(n)];
        switch (node.kind) {
            case Node::Empty:
                return;
            case Node::Byte:
                Push(Step::Byte, node.byte);
                return;
            case Node::Any:
                Push(Step::Any);
                return;
            case Node::Set:
                Push(Step::Set, 0, node.set);
                return;
            case Node::Begin:
                Push(Step::Begin);
                return;
            case Node::End:
                Push(Step::End);
                return;
            case Node::WordEdge:
                Push(Step::WordEdge);
                return;
            case Node::NotWordEdge:
                Push(Step::NotWordEdge);
                return;
            case Node::Cat:
                for (int k : node.kids) Emit(k);
                return;
            case Node::Alt: {
                std::vector<int> jumps;
                // Targets that lie ahead are filled in once their position is known. "a|b"
                // becomes: 0 Split to 1 or 3, 1 Byte a, 2 Jump to 4, 3 Byte b, and 4 is whatever
                // follows.
                for (std::size_t i = 0; i + 1 < node.kids.size(); ++i) {
                    int split = Push(Step::Split);
                    pattern_.steps_[static_cast<std::size_t>(split)].a = Here();
                    Emit(node.kids[i]);
                    jumps.push_back(Push(Step::Jump));
                    pattern_.steps_[static_cast<std::size_t>(split)].b = Here();
                }
                Emit(node.kids.back());
                for (int j : jumps) pattern_.steps_[static_cast<std::size_t>(j)].a = Here();
                return;
            }
            case Node::Repeat: {
                int kid = node.kids[0];
                // The required copies are written out in full, and the same child may be emitted
                // many times. "a+" becomes: 0 Byte a, 1 Split to 2 or 4, 2 Byte a, 3 Jump to 1.
                for (int i = 0; i < node.min; ++i) Emit(kid);
                if (node.max < 0) {
                    int split = Push(Step::Split);
                    pattern_.steps_[static_cast<std::size_t>(split)].a = Here();
                    Emit(kid);
                    Push(Step::Jump, 0, split);
                    pattern_.steps_[static_cast<std::size_t>(split)].b = Here();
                    return;
                }
                // e{0,k} is k optional copies, one after another: the same texts match.
                for (int i = node.min; i < node.max; ++i) {
                    int split = Push(Step::Split);
                    pattern_.steps_[static_cast<std::size_t>(split)].a = Here();
                    Emit(kid);
                    pattern_.steps_[static_cast<std::size_t>(split)].b = Here();
                }
                return;
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    // Groups open at the moment.
    int depth_ = 0;
    std::string error_;
    // Tree nodes, children stored before their parents; the functions above pass indices into this
    // list.
    std::vector<Node> nodes_;
    Pattern pattern_;
};

// `error` is written only on failure, so a caller should judge success by the returned optional.
std::optional<Pattern> Pattern::Compile(std::string_view text, std::string& error) {
    return PatternParser(text).Run(error);
}

// Looks for a match anywhere in the text. For "ab" in "aab" the live steps before each byte are
// {0}, {1, 0} and {1, 0}; after the final 'b' step 2, Match, is alive and the answer is true.
bool Pattern::Search(std::string_view text) const {
    const std::size_t count = steps_.size();
    // The states alive before the byte at `pos`, without duplicates: `seen` holds the
    // generation that last added each one.
    std::vector<int> now, next, stack;
    std::vector<std::size_t> seen(count, 0);
    std::size_t generation = 0;
    now.reserve(count), next.reserve(count), stack.reserve(count);

    // Adds `from` and every state reached from it without reading a byte, at `pos`.
    auto follow = [&](std::vector<int>& list, int from, std::size_t pos) {
        stack.push_back(from);
        while (!stack.empty()) {
            int at = stack.back();
            stack.pop_back();
            auto i = static_cast<std::size_t>(at);
            // Adds a state once per position. This also ends loops that read nothing, such as the
            // one in "(a*)*", which would otherwise go round forever.
            if (seen[i] == generation) continue;
            seen[i] = generation;
            const Step& s = steps_[i];
            // Outside the text counts as a non-word byte, so \b holds at the start of "abc" and at
            // its end.
            auto before = [&] {
                return pos > 0 && IsWordByte(static_cast<unsigned char>(text[pos - 1]));
            };
            auto after = [&] {
                return pos < text.size() && IsWordByte(static_cast<unsigned char>(text[pos]));
            };
            switch (s.kind) {
                case Step::Jump:
                    stack.push_back(s.a);
                    break;
                case Step::Split:
                    stack.push_back(s.b);
                    stack.push_back(s.a);
                    break;
                case Step::Begin:
                    // '^' and '$' look at the whole text, not at its lines. A state whose
                    // assertion fails is simply dropped.
                    if (pos == 0) stack.push_back(at + 1);
                    break;
                case Step::End:
                    if (pos == text.size()) stack.push_back(at + 1);
                    break;
                case Step::WordEdge:
                    if (before() != after()) stack.push_back(at + 1);
                    break;
                case Step::NotWordEdge:
                    if (before() == after()) stack.push_back(at + 1);
                    break;
                // Only steps that read a byte, and Match, are kept in the list; the rest have been
                // followed through here.
                default:
                    list.push_back(at);
                    break;
            }
        }
    };

    // `seen` starts filled with 0, so the generation must leave 0 before the first call or every
    // state would look already added.
    ++generation;
    for (std::size_t pos = 0;; ++pos) {
        // `now` already holds the states carried over from the last byte. They were added under
        // the current generation, so a fresh start does not duplicate them.
        follow(now, 0, pos);  // a match may start at every place
        for (int at : now)
            if (steps_[static_cast<std::size_t>(at)].kind == Step::Match) return true;
        // Comes after the Match test, so an empty text can still match "^$", and before the byte
        // is read, so the read stays inside the text.
        if (pos == text.size()) return false;
        auto byte = static_cast<unsigned char>(text[pos]);
        ++generation;
        next.clear();
        for (int at : now) {
            const Step& s = steps_[static_cast<std::size_t>(at)];
            bool reads = (s.kind == Step::Byte && s.byte == byte) ||
                         (s.kind == Step::Any && byte != '\n' && byte != '\r') ||
                         (s.kind == Step::Set && sets_[static_cast<std::size_t>(s.a)].test(byte));
            // Assertions after this step must be judged behind the byte just read, hence `pos +
            // 1`.
            if (reads) follow(next, at + 1, pos + 1);
        }
        std::swap(now, next);
    }
}

}  // namespace player
