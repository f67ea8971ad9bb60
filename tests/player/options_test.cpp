/*
 * Feeds literal argument lists to the command-line parser and compares the parsed options or the
 * error text, then checks the layout of the help text. The parser is called directly in the test
 * process, and the tests share no state. Successful parses are confirmed with ok() before an
 * option is dereferenced, while failed ones compare the whole message, so new wording in the
 * parser has to be matched here. The help test asks SessionCommandsHelp() for the session commands
 * but spells out the options by hand.
 */
#include "player/options.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "player/session.h"

using namespace player;

namespace {

// The list starts at the first real argument, with no program name before it. The views point at
// string literals, which outlive the vector, so errors and options can be checked after it is
// gone.
ParsedOptions Parse(std::vector<std::string_view> args) {
    return ParseOptions(args);
}

}  // namespace

TEST(PlayerOptions, NoArgumentsMeanTheTourOnTheDefaults) {
    auto p = Parse({});
    ASSERT_TRUE(p.ok());
    // Tests whether an option was given, not its value: a default filled in by the parser, even 0
    // seconds, would fail here.
    EXPECT_FALSE(p.options.session || p.options.dataDir || p.options.logFile ||
                 p.options.contentDir || p.options.seconds || p.options.realtime ||
                 p.options.deepLink || p.options.remoteConfig || p.options.appConfig ||
                 p.options.screen || p.options.dpi || p.options.safeArea || p.options.help);
}

TEST(PlayerOptions, EveryOptionInBothSpellings) {
    // A value may be the next argument, as for --session, or follow '=' in the same one, as for
    // --data-dir.
    auto p = Parse({"--session", "a.session", "--data-dir=d", "--log", "run.log", "--content=c",
                    "--realtime", "--deep-link=tamblin://showproduct/a?b=c", "--remote-config",
                    "http://127.0.0.1:8080/config.json", "--app-config=dev.xml"});
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(*p.options.session, "a.session");
    EXPECT_EQ(*p.options.dataDir, "d");
    EXPECT_EQ(*p.options.logFile, "run.log");
    EXPECT_EQ(*p.options.contentDir, "c");
    EXPECT_TRUE(p.options.realtime);
    EXPECT_EQ(*p.options.deepLink, "tamblin://showproduct/a?b=c");  // '=' after the first is kept
    EXPECT_EQ(*p.options.remoteConfig, "http://127.0.0.1:8080/config.json");
    EXPECT_EQ(*p.options.appConfig, "dev.xml");

    // The area is measured against the screen of the same command line: 90 + 2220 = 2310 fits in
    // 2400, though not in the default 1920, and 60 + 1020 = 1080 just touches the bottom edge,
    // which still counts as inside.
    auto d = Parse({"--screen", "2400x1080", "--dpi=400", "--safe-area", "90,60,2220,1020"});
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(*d.options.screen, (std::array<int, 2>{2400, 1080}));
    EXPECT_EQ(*d.options.dpi, 400.0f);
    EXPECT_EQ(*d.options.safeArea, (std::array<float, 4>{90, 60, 2220, 1020}));

    auto s = Parse({"--seconds=2.5", "--help"});
    ASSERT_TRUE(s.ok()) << s.error;
    EXPECT_EQ(*s.options.seconds, 2.5);
    EXPECT_TRUE(s.options.help);
}

TEST(PlayerOptions, BadCommandLinesSayWhatIsWrong) {
    struct Row {
        std::vector<std::string_view> args;
        const char* error;
    };
    // Some rows sit right at a limit. "0,0,800,601" is one pixel taller than its 600 screen.
    // "100,0,1900,1080" reaches 2000 and fails against 1920 because no --screen is given. "0x1080"
    // is a width of 0, below the minimum of 1. In the last row each option is valid alone and only
    // the pair is refused.
    const Row rows[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-h"}, "unknown option '-h'"},
        {{"extra.session"}, "unexpected argument 'extra.session'"},
        {{"--session"}, "--session needs a value: --session FILE"},
        {{"--session="}, "--session needs a non-empty path"},
        {{"--seconds", "-1"}, "--seconds needs a number of seconds from 0 to 3600, not '-1'"},
        {{"--seconds", "soon"}, "--seconds needs a number of seconds from 0 to 3600, not 'soon'"},
        {{"--seconds", "1e9"}, "--seconds needs a number of seconds from 0 to 3600, not '1e9'"},
        {{"--realtime=yes"}, "--realtime takes no value"},
        {{"--deep-link="}, "--deep-link needs a non-empty URL"},
        {{"--remote-config="}, "--remote-config needs a non-empty file or URL"},
        {{"--app-config", ""}, "--app-config needs a non-empty path"},
        {{"--screen", "1920"}, "--screen needs whole pixels from 1 to 16384 as WxH, not '1920'"},
        {{"--screen", "0x1080"},
         "--screen needs whole pixels from 1 to 16384 as WxH, not '0x1080'"},
        {{"--screen", "19.5x10"},
         "--screen needs whole pixels from 1 to 16384 as WxH, not '19.5x10'"},
        {{"--dpi", "-3"}, "--dpi needs dots per inch from 0 to 10000, not '-3'"},
        {{"--safe-area", "1,2,3"},
         "--safe-area needs four numbers of pixels, 0 or more, as X,Y,W,H, not '1,2,3'"},
        {{"--safe-area", "100,0,1900,1080"}, "--safe-area must lie inside the 1920x1080 screen"},
        {{"--screen", "800x600", "--safe-area", "0,0,800,601"},
         "--safe-area must lie inside the 800x600 screen"},
        {{"--session", "a", "--seconds", "1"},
         "--seconds runs without a session; drop one of --session and --seconds"},
    };
    for (const Row& row : rows) {
        auto p = Parse(row.args);
        EXPECT_EQ(p.error, row.error) << ::testing::PrintToString(row.args);
    }
}

// Every option of the table and every session command is in the help, its text at least two
// blanks away from it (or on lines of its own below a long one), and no line is wider than a
// terminal.
TEST(PlayerOptions, TheHelpKeepsOptionsApartFromTheirText) {
    std::string usage = Usage();
    std::vector<std::string> lines;
    // Counts on the text ending with a newline: after the last line start equals size() and the
    // loop stops.
    for (std::size_t start = 0; start < usage.size();) {
        auto end = usage.find('\n', start);
        lines.push_back(usage.substr(start, end - start));
        start = end + 1;
    }
    for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
    // Each head includes its value's placeholder, so a renamed placeholder fails too. An option
    // added to the parser is covered only once it is added here.
    std::vector<std::string> heads = {"--session FILE",
                                      "--data-dir DIR",
                                      "--log FILE",
                                      "--content DIR",
                                      "--realtime",
                                      "--seconds N",
                                      "--deep-link URL",
                                      "--remote-config SOURCE",
                                      "--app-config FILE",
                                      "--screen WxH",
                                      "--dpi N",
                                      "--safe-area X,Y,W,H",
                                      "--help"};
    // The session commands follow, in the same columns.
    for (const CommandHelp& command : SessionCommandsHelp()) heads.emplace_back(command.usage);
    for (const std::string& head : heads) {
        auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.starts_with(std::string("  ") + head);
        });
        // Stops the test on a missing head, since the iterator is dereferenced next.
        ASSERT_NE(line, lines.end()) << head;
        // For "--dpi N" this cuts 2 + 7 characters. What is left must be empty, with the text on
        // the lines below, or start with two blanks; a single blank would make the text look like
        // part of the option.
        std::string rest = line->substr(2 + head.size());
        EXPECT_TRUE(rest.empty() || rest.starts_with("  ")) << *line;
    }
}
