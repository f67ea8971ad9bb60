/*
 * Feeds session text to ParseSession and compares the commands or error messages it returns with
 * literal tables. Describe flattens a good command into one string, so a row covers its name,
 * number, argument, targets and duration at once, while a bad line is compared by its full
 * message, usage text included. The other tests use longer texts to pin line counting, skipped
 * lines and the rule that one bad line empties the command list. The last test goes through
 * LoadSession, whose failures to read land in readError instead of errors.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "player/session.h"

using namespace player;
using ::testing::ElementsAre;

namespace {

// A parsed command in one line of text, so a table can say what each line must become.
std::string Describe(const Command& c) {
    // Parts are appended in a fixed order whatever their order in the session: "wait-log two words
    // 2.5" becomes "wait-log n=2.5 arg=two words".
    std::string s(c.name());
    // The number is printed for these commands alone, so the tables do not check it for others.
    // The "wait-" prefix takes in wait-log and wait-scene, which show n=30 when the line gives no
    // seconds.
    if (c.name() == "wait" || c.name() == "frames" || c.name().starts_with("wait-"))
        s += fmt::format(" n={}", c.number);
    if (!c.argument.empty()) s += " arg=" + c.argument;
    // X and Y carry separate percent flags, so "10 20%" prints as "@(10,20%)".
    for (auto& t : c.targets)
        s += t.IsPoint() ? fmt::format(" @({}{},{}{})", t.x, t.xPercent ? "%" : "", t.y,
                                       t.yPercent ? "%" : "")
                         : " @" + t.object;
    // This asks whether a duration was given, not whether it is non-zero: "drag A B" prints no d
    // at all.
    if (c.duration) s += fmt::format(" d={}", *c.duration);
    return s;
}

// The text is parsed as a whole session and must hold exactly one command; parsed is the exact
// Describe output for it.
struct GoodLine {
    const char* text;
    const char* parsed;
};

// Both upper limits are inclusive, 3600 seconds and 216000 frames (3600 x 60). Outer blanks, tabs
// and a carriage return are dropped, but blanks inside a pattern survive. In a drag, a numeric
// word opens a point and takes the next word as its Y, so "1 2 3 4 5" reads as two points and a
// duration of 5.
const GoodLine kGoodLines[] = {
    {"wait 1.5", "wait n=1.5"},
    {"wait 3600", "wait n=3600"},
    {"frames 216000", "frames n=216000"},
    {"wait   0  ", "wait n=0"},
    {"wait\t2\r", "wait n=2"},
    {"frames 12", "frames n=12"},
    {R"(expect-log ^Loaded (.+) in \d+ ms$)", R"(expect-log arg=^Loaded (.+) in \d+ ms$)"},
    {"expect-no-log   two  words  ", "expect-no-log arg=two  words"},
    {"expect-scene SCN_01_Menu", "expect-scene arg=SCN_01_Menu"},
    {"quit", "quit"},
    {"tap Canvas/Play", "tap @Canvas/Play"},
    {R"(tap "Play Button")", "tap @Play Button"},
    {"tap-at 120 -4.5", "tap-at @(120,-4.5)"},
    {"drag A B", "drag @A @B"},
    {"drag 1 2 B 0.25", "drag @(1,2) @B d=0.25"},
    {"drag A 3 4", "drag @A @(3,4)"},
    {"drag 1 2 3 4 5", "drag @(1,2) @(3,4) d=5"},
    {"back", "back"},
    {"deep-link tamblin://pack/2", "deep-link arg=tamblin://pack/2"},
    {"load-scene SCN_Hub_Sample", "load-scene arg=SCN_Hub_Sample"},
    {"wait-log ^Loaded$", "wait-log n=30 arg=^Loaded$"},
    {"wait-log two words 2.5", "wait-log n=2.5 arg=two words"},
    {"wait-scene SCN_01_Menu", "wait-scene n=30 arg=SCN_01_Menu"},
    {"wait-scene SCN_01_Menu\t0", "wait-scene n=0 arg=SCN_01_Menu"},
    {"expect-no-errors", "expect-no-errors"},
    {"list-targets", "list-targets"},
    {"list-targets Canvas/Menu#2", "list-targets arg=Canvas/Menu#2"},
    {"tap Tile#2", "tap @Tile#2"},
    {"tap Score#", "tap @Score#"},  // no number: part of the name
    {"drag Canvas#1/Tile#12 A 1", "drag @Canvas#1/Tile#12 @A d=1"},
    {"tap-at 50% 12.5", "tap-at @(50%,12.5)"},
    {"drag 10 20% 75% 5 2", "drag @(10,20%) @(75%,5) d=2"},
};

// A one-line session that must be refused with a single error. The test adds the file and line
// prefix, so a text with a newline before its fault would not fit this table.
struct BadLine {
    const char* text;
    const char* error;  // the whole message after "t.session:1: "
};

// Some rows sit just past a limit that a good row touches, such as 216001 frames. The two longest
// frame counts exceed 32-bit and 64-bit integers, so a value that wrapped round into the range
// would show up here. "wait 1 # settle" pins that a '#' after a command's word starts no comment.
const BadLine kBadLines[] = {
    {"Wait 1", "unknown command 'Wait'"},
    {"wait", "wait: needs a number of seconds from 0 to 3600 (usage: wait SECONDS)"},
    {"wait -1", "wait: needs a number of seconds from 0 to 3600, not '-1' (usage: wait SECONDS)"},
    {"wait 1s", "wait: needs a number of seconds from 0 to 3600, not '1s' (usage: wait SECONDS)"},
    {"wait inf", "wait: needs a number of seconds from 0 to 3600, not 'inf' (usage: wait SECONDS)"},
    {"wait 1 # settle",
     "wait: needs a number of seconds from 0 to 3600, not '1 # settle' (usage: wait SECONDS)"},
    {"frames 1.5",
     "frames: needs a whole number of frames from 0 to 216000, not '1.5' (usage: frames N)"},
    {"frames -2",
     "frames: needs a whole number of frames from 0 to 216000, not '-2' (usage: frames N)"},
    {"expect-log", "expect-log: needs a pattern (usage: expect-log REGEX)"},
    {"expect-scene", "expect-scene: needs an argument (usage: expect-scene NAME)"},
    {"quit now", "quit: takes no arguments (usage: quit)"},
    {"back 1", "back: takes no arguments (usage: back)"},
    {"tap", "tap: needs exactly one argument (quote one with blanks) (usage: tap TARGET)"},
    {"tap Play Button",
     "tap: needs exactly one argument (quote one with blanks) (usage: tap TARGET)"},
    {R"(tap "Play)", "tap: unclosed quote (usage: tap TARGET)"},
    {R"(tap "Play"x)", "tap: a quoted word must end at a blank (usage: tap TARGET)"},
    {"tap-at 1", "tap-at: needs two numbers, X and Y (usage: tap-at X Y)"},
    {"tap-at 1 x", "tap-at: needs two numbers, X and Y (usage: tap-at X Y)"},
    {"tap-at 50 %", "tap-at: needs two numbers, X and Y (usage: tap-at X Y)"},
    {"tap-at 1 2 3", "tap-at: needs two numbers, X and Y (usage: tap-at X Y)"},
    {"drag A",
     "drag: needs a start and an end, each a target or X Y (usage: drag TARGET|X Y TARGET|X Y "
     "[SECONDS])"},
    {"drag 1 B",
     "drag: '1' starts a point but no Y follows it (usage: drag TARGET|X Y TARGET|X Y [SECONDS])"},
    {"drag A B -1",
     "drag: after the two ends, only the seconds the drag takes may follow (usage: drag TARGET|X Y "
     "TARGET|X Y [SECONDS])"},
    {"drag A B C",
     "drag: after the two ends, only the seconds the drag takes may follow (usage: drag TARGET|X Y "
     "TARGET|X Y [SECONDS])"},
    {"drag A B 1 2",
     "drag: after the two ends, only the seconds the drag takes may follow (usage: drag TARGET|X Y "
     "TARGET|X Y [SECONDS])"},
    {"wait 3600.5",
     "wait: needs a number of seconds from 0 to 3600, not '3600.5' (usage: wait SECONDS)"},
    {"wait 1e15",
     "wait: needs a number of seconds from 0 to 3600, not '1e15' (usage: wait SECONDS)"},
    {"frames 216001",
     "frames: needs a whole number of frames from 0 to 216000, not '216001' (usage: frames N)"},
    {"frames 1000000000000",
     "frames: needs a whole number of frames from 0 to 216000, not '1000000000000' (usage: "
     "frames N)"},
    {"frames 99999999999999999999",
     "frames: needs a whole number of frames from 0 to 216000, not '99999999999999999999' "
     "(usage: frames N)"},
    {"drag A B 3601",
     "drag: a drag may take at most 3600 seconds (usage: drag TARGET|X Y TARGET|X Y [SECONDS])"},
    {"expect-log (a)\\1234567890123456789",
     "expect-log: bad pattern: back-references ('\\1') are not supported (usage: expect-log "
     "REGEX)"},
    {"deep-link a b",
     "deep-link: needs exactly one argument (quote one with blanks) (usage: deep-link URL)"},
    {"wait-log", "wait-log: needs a pattern (usage: wait-log REGEX [SECONDS])"},
    {"wait-log Loaded 3601",
     "wait-log: waits from 0 to 3600 seconds, not 3601 (usage: wait-log REGEX [SECONDS])"},
    {"wait-scene", "wait-scene: needs an argument (usage: wait-scene NAME [SECONDS])"},
    {"expect-no-errors now", "expect-no-errors: takes no arguments (usage: expect-no-errors)"},
    {"tap Tile#0", "tap: 'Tile#0': objects of one name are counted from #1 up (usage: tap TARGET)"},
    {"drag A/B#0/C 1 2",
     "drag: 'A/B#0/C': objects of one name are counted from #1 up (usage: drag TARGET|X Y "
     "TARGET|X Y [SECONDS])"},
    {"list-targets A B",
     "list-targets: needs exactly one argument (quote one with blanks) (usage: list-targets "
     "[TARGET])"},
};

}  // namespace

TEST(SessionParse, GoodLinesBecomeTheirCommands) {
    for (const auto& row : kGoodLines) {
        auto parsed = ParseSession(row.text, "t.session");
        // The streamed message is evaluated only on failure, so front() is not called on the empty
        // error list of a line that parsed.
        ASSERT_TRUE(parsed.ok()) << row.text << ": " << parsed.errors.front();
        // This must be an assertion that stops the test, because the next line indexes the first
        // command.
        ASSERT_EQ(parsed.session.commands.size(), 1u) << row.text;
        EXPECT_EQ(Describe(parsed.session.commands[0]), row.parsed) << row.text;
    }
}

TEST(SessionParse, BadLinesAreReportedWithTheirLine) {
    for (const auto& row : kBadLines) {
        auto parsed = ParseSession(row.text, "t.session");
        // One matcher in ElementsAre demands exactly one error, so a line wrong in two ways may be
        // reported only once.
        EXPECT_THAT(parsed.errors, ElementsAre(std::string("t.session:1: ") + row.error))
            << row.text;
        EXPECT_TRUE(parsed.session.commands.empty()) << row.text;
    }
}

TEST(SessionParse, PatternsAreCheckedBeforeAnythingRuns) {
    auto parsed = ParseSession("expect-log [unclosed", "t.session");
    ASSERT_EQ(parsed.errors.size(), 1u);
    // Only the start of the message is fixed; the wording of the reason after it is left open.
    EXPECT_THAT(parsed.errors[0], ::testing::StartsWith("t.session:1: expect-log: bad pattern: "));
}

// Patterns that overflowed the stack while they were compiled are refused lines.
TEST(SessionParse, HugeAndDeeplyNestedPatternsAreBadLines) {
    // The first pattern is merely long and the second never closes its groups. The third is
    // balanced, 60 groups round one 'a', so it can be refused only for its depth.
    for (std::string pattern : {std::string(100000, 'a'), std::string(100000, '('),
                                std::string(60, '(') + "a" + std::string(60, ')')}) {
        auto parsed = ParseSession("expect-no-log " + pattern + "\nquit", "t.session");
        ASSERT_EQ(parsed.errors.size(), 1u);
        EXPECT_THAT(parsed.errors[0],
                    ::testing::StartsWith("t.session:1: expect-no-log: bad pattern: "));
    }
}

TEST(SessionParse, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // These three bytes are the UTF-8 byte order mark. A hex escape swallows all hex digits that
    // follow it, so the text right after \xBF must not begin with 0-9 or a-f.
    auto parsed = ParseSession("\xEF\xBB\xBFwait 1\n\xEF\xBB\xBFquit\n", "t.session");
    EXPECT_THAT(parsed.errors,
                ElementsAre("t.session:2: unknown command '\xEF\xBB\xBFquit'"));  // only the first
    auto good = ParseSession("\xEF\xBB\xBF# comment\nwait 1\n", "t.session");
    ASSERT_TRUE(good.ok()) << good.errors.front();
    EXPECT_EQ(good.session.commands.at(0).line, 2);
}

TEST(SessionParse, CommentsAndBlankLinesAreSkippedButCounted) {
    auto parsed = ParseSession(
        "# a session\n"
        "\n"
        "   # indented comment\n"
        "wait 1\n"
        "\r\n"
        "expect-log #1 is here\n",
        "t.session");
    ASSERT_TRUE(parsed.ok());
    ASSERT_EQ(parsed.session.commands.size(), 2u);
    // Commands keep their position in the text, not among the commands: three skipped lines put
    // the first at 4, and the lone carriage return at 5 puts the second at 6.
    EXPECT_EQ(parsed.session.commands[0].line, 4);
    EXPECT_EQ(parsed.session.commands[1].line, 6);
    EXPECT_EQ(parsed.session.commands[1].argument, "#1 is here");  // a '#' past the command is text
}

// A session that would do nothing is a mistake (a wrong file, a lost edit), not a pass.
TEST(SessionParse, ASessionWithoutCommandsIsAnError) {
    // With no single line to blame, the message carries the file name without a line number.
    for (const char* text : {"", "\n\r\n", "# only\n   # comments\n", "\xEF\xBB\xBF"}) {
        auto parsed = ParseSession(text, "t.session");
        EXPECT_THAT(parsed.errors,
                    ElementsAre("t.session: no commands (a session needs at least one; 'quit' "
                                "ends at once)"))
            << text;
    }
}

TEST(SessionParse, EveryBadLineIsReportedAndNothingIsKept) {
    auto parsed = ParseSession("wait 1\nbogus\nframes 2\nframes x\nquit\n", "t.session");
    EXPECT_THAT(
        parsed.errors,
        ElementsAre("t.session:2: unknown command 'bogus'",
                    "t.session:4: frames: needs a whole number of frames from 0 to 216000, not 'x' "
                    "(usage: frames N)"));
    EXPECT_TRUE(parsed.session.commands.empty());
}

// A file that cannot be read says why, as the system puts it; it is not a malformed session.
TEST(SessionParse, AFileThatCannotBeReadSaysWhy) {
    struct Row {
        std::string path;
        const char* why;
    };
    // The messages are joined from adjacent literals, so TAMBLIN_SOURCE_DIR must expand to a
    // string literal. Reading /dev/null yields no bytes, so without a check of the file type it
    // would pass for an empty session.
    const Row rows[] = {
        {"no/such/file.session",
         "cannot read the session file no/such/file.session: No such file "
         "or directory"},
        {std::string(TAMBLIN_SOURCE_DIR) + "/tests/player/sessions",
         "cannot read the session file " TAMBLIN_SOURCE_DIR "/tests/player/sessions: Is a "
         "directory"},
        {"/dev/null", "cannot read the session file /dev/null: not a regular file"},
    };
    for (const Row& row : rows) {
        auto parsed = LoadSession(row.path);
        // ok() is false although errors is empty, so a caller that prints only errors would fail
        // without saying why; readError has to be looked at too.
        EXPECT_FALSE(parsed.ok());
        EXPECT_TRUE(parsed.errors.empty());
        EXPECT_EQ(parsed.readError, row.why);
    }
}
