/*
 * Parses session scripts, one command a line, and runs them against the engine's world frame by
 * frame. LoadSession reads a file and hands the text to ParseSession, which finds each command in
 * kCommands and lets its parse function fill a Command; SessionRunner::Run later calls the run
 * function of the same table entry. Run functions advance time only through SessionRunner::Frame,
 * which also notices content errors, the game quitting and the stop check, and records them in the
 * shared result_. Each run function answers with a Verdict that tells Run whether to go on, end or
 * fail.
 */
#include "player/session.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <system_error>

#include "engine/app/application.h"
#include "engine/core/ascii.h"
#include "engine/input/input.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_manager.h"
#include "player/log_record.h"
#include "player/screen_point.h"
#include "player/text.h"

namespace player {

// Written in the syntax ParseSession reads, '#' lines included. Its last line is a real command:
// RestOfLine takes the whole text in brackets as a scene name, so if the app has not quit, the
// command fails and the message shows that text.
const std::string_view kTourSession =
    R"(# The built-in tour: start-up, bootstrap, the splash chain (the
# second logo skipped by a tap), the main menu; a drag brings the sample level to the carousel's
# centre and a tap on it opens it through the loading scene; its scenery, its lever walking the
# leader into the second activity, its bell completing that one with the heroes' cheer, Home back
# to the menu; the crayon factory, a page painted and saved; then the back key: No, and again:
# Yes quits. It taps targets, and its drags go by fractions of the screen, so it passes at any
# screen size.
expect-scene SCN_00_Bootstrap
expect-log ^GameLoader::DisableEngineAnalytics - disabling Engine Analytics at runtime!$
expect-log ^App Setup\.\.\.$
expect-log ^\[GameLoader::OnInitialize\] Calling InitRemoteServices$
expect-log ^GAME LOADER - Active Scene Changed from  to SCN_00_Bootstrap $
wait 0.5
expect-log ^\[Bootstrap::LoadRoutine\]  Loading first scene \(SCN_01_Splash\)$
expect-scene SCN_01_Splash
expect-log ^GAME LOADER - Active Scene Changed from  to SCN_01_Splash $
# The maker's logo runs its whole course: 5 s, then a 1.5 s fade-out.
wait 7
expect-scene SCN_02_Splash
# The app's logo fades in for 0.5 s; a tap then skips it to its 1.5 s fade-out.
wait 0.6
tap SplashCanvas/AppLogo
wait-scene SCN_MainMenu 2
expect-log ^GAME LOADER - Active Scene Changed from  to SCN_MainMenu $
expect-log ^\[FirebaseAnalyticsService::LogScreenView\] Screen \(screen_main_menu\) Class \(MainMenu\)$
# The menu asks for the store review; a fresh install waits a day for the first prompt.
expect-log ^\[InAppReview::(ShowInAppReview\] Cannot show|TryShowInAppReview\] ID =)
# The carousel starts on its first entry; a swipe to the left (the carousel reads swipes in
# screen widths) brings the next, the sample level, to the centre, where a tap opens it.
drag 73% 50% 47% 50%
wait 1
tap-at 50% 50%
wait-scene SCN_Pack_Sample
expect-log ^\[FirebaseAnalyticsService::LogScreenView\] Screen \(playpack_Shapes\) Class \(SCN_Pack_Sample\)$
expect-log ^GAME LOADER - Active Scene Changed from SCN_LoadingScene to SCN_Pack_Sample $
expect-scene SCN_Pack_Sample
# The level starts a moment after its scene is there: the first activity comes on.
wait-log ^\[Level::ActivateActivity\] \(sample_(first|second)\)$
tap Level/Scenery/Flower
expect-log ^\[Audio\] PlaySound "SFX_Sample_Chime" .*: played
tap Level/Activities/Activity_First/Actors/Lever
wait 5
expect-log ^\[Level::ActivateActivity\] \(sample_second\)$
# On its way the leader steps into the puddle, whose overlap plays its placeholder step.
expect-log ^NullActionPerformer - ActionConfig:puddle_splash$
# Left idle, the second activity hints at its bell with a sound.
wait 9
expect-log ^\[Audio\] PlaySound "SFX_Sample_Hint" .*: played
# The sign plays a cutscene that locks the level: a tap on the bell meanwhile does nothing.
tap Level/Activities/Activity_Second/Actors/Sign
wait 1
expect-log ^\[Audio\] PlaySound "SFX_Sample_Cutscene" .*: played
tap Level/Activities/Activity_Second/Actors/Bell
wait 1
expect-no-log ^\[Audio\] PlaySound "SFX_Heroes_BigCheer"
wait 2
# The hint drone of the second activity: its button, its explanation, its close.
tap Level/DroneView/DroneButton
wait 2
expect-log ^\[Audio\] PlaySound "VO_Zinni_DroneExplain" .*: played
tap Level/DroneView/Modal/Close
wait 1
expect-log ^\[Audio\] PlaySound "SFX_Sample_DroneClose" 2D: played
# The seat takes the leader in: the slot add-on the second activity endows locks its walking
# and dragging and stops its movement; after 3 s the seat lets go and all of it comes back.
tap Level/Activities/Activity_Second/Actors/Seat
wait 1
expect-log ^\[SampleSeat\] actor_character_\w+ sits in actor_sample_seat: walking locked, dragging locked, movement off$
wait 3
expect-log ^\[SampleSeat\] actor_character_\w+ leaves actor_sample_seat: walking free, dragging free, movement on$
# The bell completes the second activity: the heroes cheer, the large sound once for each.
tap Level/Activities/Activity_Second/Actors/Bell
expect-log ^\[Audio\] PlaySound "SFX_Heroes_BigCheer" .*: played
# A tapped hero rolls for its reaction.
wait 3
tap Level/Heroes/Hero_Bunjo
expect-log ^ROLL=[0-9.e-]+ -> rare 0 \| sometime 0\.4$
# The first area's floor, tapped from the second: the leader walks back and the first activity
# takes over.
tap Level/Activities/Activity_Second/Actors/FloorForFirst
wait 6
expect-log ^\[Level::ActivateActivity\] \(sample_first\)$
# A hero dragged up is dropped in the air; another dragged across the floor lands on it.
drag Level/Heroes/Hero_Pibbo 36% 93% 1
expect-log ^\[DropReporter\] actor_character_pibbo dropped in the air at \(-?\d+\.\d, [2-9]\.\d,
drag Level/Heroes/Hero_Zinni 66% 44% 2
expect-log ^\[DropReporter\] actor_character_zinni dropped on the floor at \([1-8]\.\d, 0\.0,
wait 2
tap Level/LevelView/Home
wait-scene SCN_MainMenu
# Leaving the level disposed of its party.
expect-log ^<b>\[CharacterPartySystem::Dispose\]</b>$
# The crayon factory (the entry before it): its pack screen, the three-page pack's grid and a
# page: a stroke, save, and the back step returns to the crayon factory on its gallery room,
# whose back button leads to the pack screen; its Home leads to the menu again.
drag 47% 50% 73% 50%
wait 1
tap-at 50% 50%
wait-scene scn_pack_vorboCrayonFactory
# The loading canvas fades out over 1 s from the pack screen.
wait 1.5
tap PackCanvas/PackScreen/PacksHolder/Viewport/Content/Vehicles
wait 3
tap PageCanvas/PageScreen/Pages/Page1
wait-scene SCN_Painting
drag 45% 46% 55% 56%
wait 0.5
tap UI/Toolbar/Save
wait-log ^Image saved:
expect-log ^Image saved: True$
wait-scene scn_pack_vorboCrayonFactory
wait 1.5
tap Level/RoomView/Back
wait 1
tap PackCanvas/PackScreen/Home
wait-scene SCN_MainMenu
back
wait 0.5
tap NegativeButton
wait 0.5
back
wait 0.5
expect-no-log ^No service exists for type
expect-no-errors
# Yes quits at once: the run stops in this tap with the app's code 0, so the line after it
# never runs.
tap PositiveButton
expect-scene (the app should have quit)
)";

namespace {

// What a command's run asks of the session.
struct Verdict {
    // Next is the default, so a run function's plain `return {}` means that the command succeeded
    // and the session goes on.
    enum Kind {
        Next,     // go on with the next command
        End,      // the session is over and passed
        Failed,   // an expectation did not hold, or a TARGET cannot be touched: `why`
        Stopped,  // a frame stopped the run; the runner's result says why
    } kind = Next;
    std::string why;
};

}  // namespace

// One command: its name, its syntax for messages, how its arguments parse (an error message, or
// empty when they were good) and how it runs.
struct CommandDef {
    // The first word of a line must equal this exactly, case included.
    std::string_view name;
    std::string_view usage;
    // Runs while the session is parsed, before any frame, and fills only the fields of `c` that
    // the matching `run` reads.
    std::string (*parse)(std::string_view args, Command& c);
    // May rely on what `parse` checked, such as a compiled pattern or the number of targets.
    Verdict (*run)(SessionRunner& runner, const Command& c);
    std::string_view help;  // for --help; lines separated by '\n'
};

namespace {

// --- argument shapes ---------------------------------------------------------------------

std::string NoArguments(std::string_view args, Command&) {
    return args.empty() ? std::string() : "takes no arguments";
}

// "needs ...", with what was there instead, if anything.
std::string Needs(std::string_view what, std::string_view args) {
    if (args.empty()) return fmt::format("needs {}", what);
    return fmt::format("needs {}, not '{}'", what, args);
}

std::string Seconds(std::string_view args, Command& c) {
    auto n = ParseNumber(args);
    // Both ends are allowed, so "wait 0" is valid and runs no frame.
    if (!n || *n < 0 || *n > kMaxSeconds)
        return Needs(fmt::format("a number of seconds from 0 to {}", kMaxSeconds), args);
    c.number = *n;
    return {};
}

std::string FrameCount(std::string_view args, Command& c) {
    auto n = ParseCount(args);
    if (!n || *n > kMaxFrames)
        return Needs(fmt::format("a whole number of frames from 0 to {}", kMaxFrames), args);
    // Kept in the same field as seconds; RunFrames casts it back to a whole number.
    c.number = static_cast<double>(*n);
    return {};
}

// Takes the text as it stands, without splitting it into words, so a scene name with blanks needs
// no quotes and any quotes would become part of the name.
std::string RestOfLine(std::string_view args, Command& c) {
    if (args.empty()) return "needs an argument";
    c.argument = std::string(args);
    return {};
}

std::string Pattern(std::string_view args, Command& c) {
    if (args.empty()) return "needs a pattern";
    std::string why;
    // Before '::' only types and namespaces are looked up, so this Pattern is the class, although
    // the function around it has the same name.
    c.pattern = Pattern::Compile(args, why);
    if (!c.pattern) return fmt::format("bad pattern: {}", why);
    // Keeps the source text next to the compiled pattern.
    c.argument = std::string(args);
    return {};
}

// An empty argument gives no words and is refused like two words are.
std::string OneWord(std::string_view args, std::string& word) {
    std::string error;
    auto words = SplitWords(args, error);
    if (!error.empty()) return error;
    if (words.size() != 1) return "needs exactly one argument (quote one with blanks)";
    word = std::move(words[0]);
    return {};
}

// The last word, when it is a number, bounds the wait; the rest is the pattern or name.
std::string WaitBound(std::string_view& args, Command& c) {
    // Set first, so that the early returns below leave a usable bound.
    c.number = kDefaultWaitSeconds;
    auto blank = args.find_last_of(" \t");
    // A single word is the pattern or name itself, even when it is a number.
    if (blank == std::string_view::npos) return {};
    // "SCN_MainMenu 2" waits at most 2 seconds for "SCN_MainMenu". A name that itself ends in a
    // number needs its bound written out: "Level 2" waits for "Level", while "Level 2 30" waits up
    // to 30 seconds for "Level 2".
    auto n = ParseNumber(args.substr(blank + 1));
    if (!n) return {};
    if (*n < 0 || *n > kMaxSeconds)
        return fmt::format("waits from 0 to {} seconds, not {}", kMaxSeconds,
                           args.substr(blank + 1));
    c.number = *n;
    // Shortens the caller's view, so the parser that runs next sees only the pattern or name.
    args = engine::Ascii::Trim(args.substr(0, blank), kBlanks);
    return {};
}

std::string WaitPattern(std::string_view args, Command& c) {
    // The bound has to come off first, or the seconds would be compiled into the pattern.
    if (std::string why = WaitBound(args, c); !why.empty()) return why;
    return Pattern(args, c);
}

std::string WaitName(std::string_view args, Command& c) {
    if (std::string why = WaitBound(args, c); !why.empty()) return why;
    return RestOfLine(args, c);
}

std::string Url(std::string_view args, Command& c) {
    return OneWord(args, c.argument);
}

std::string Target(std::string_view args, Command& c) {
    ScreenTarget t;
    if (auto error = OneWord(args, t.object); !error.empty()) return error;
    // Checked while parsing, so a target such as "Door#0" is reported with its line before any
    // frame has run.
    if (auto error = CheckTargetText(t.object); !error.empty()) return error;
    c.targets.push_back(std::move(t));
    return {};
}

std::string OptionalTarget(std::string_view args, Command& c) {
    // The argument stays empty, which RunListTargets takes as all loaded scenes.
    if (args.empty()) return {};
    if (auto error = OneWord(args, c.argument); !error.empty()) return error;
    return CheckTargetText(c.argument);
}

// A number of pixels, or of percent of the screen ("50%").
struct Coordinate {
    double value = 0;
    bool percent = false;
};
// "50%" gives {50, true} and "640" gives {640, false}. A word that is not a number gives nothing,
// which is how Drag tells a point from an object's name.
std::optional<Coordinate> ParseCoordinate(std::string_view word) {
    bool percent = word.ends_with('%');
    if (percent) word.remove_suffix(1);
    auto n = ParseNumber(word);
    if (!n) return std::nullopt;
    return Coordinate{*n, percent};
}

// The object name is left empty; only the coordinates and their percent flags are set.
ScreenTarget PointTarget(const Coordinate& x, const Coordinate& y) {
    return ScreenTarget{{}, x.value, y.value, x.percent, y.percent};
}

std::string Point(std::string_view args, Command& c) {
    std::string error;
    auto words = SplitWords(args, error);
    if (!error.empty()) return error;
    std::optional<Coordinate> x, y;
    // With any other count of words both stay empty and fall into the same message as a word that
    // is not a number.
    if (words.size() == 2) x = ParseCoordinate(words[0]), y = ParseCoordinate(words[1]);
    if (!x || !y) return "needs two numbers, X and Y";
    c.targets.push_back(PointTarget(*x, *y));
    return {};
}

// Two ends, each a target or two numbers, then the seconds the drag takes, if given.
std::string Drag(std::string_view args, Command& c) {
    std::string error;
    auto words = SplitWords(args, error);
    if (!error.empty()) return error;
    std::size_t i = 0;
    // `i` moves by two words for a point and by one for an object. "Level/Heroes/Hero_Zinni 66%
    // 44% 2" takes it from 0 to 1 to 3, and the "2" left at index 3 is the seconds.
    for (int end = 0; end < 2; ++end) {
        if (i >= words.size()) return "needs a start and an end, each a target or X Y";
        // A word that reads as a number always starts a point, so "Door 5 Mat" fails because no Y
        // follows the 5.
        if (auto x = ParseCoordinate(words[i])) {
            auto y = i + 1 < words.size() ? ParseCoordinate(words[i + 1]) : std::nullopt;
            if (!y) return fmt::format("'{}' starts a point but no Y follows it", words[i]);
            c.targets.push_back(PointTarget(*x, *y));
            i += 2;
        } else {
            if (auto bad = CheckTargetText(words[i]); !bad.empty()) return bad;
            c.targets.push_back(ScreenTarget{words[i], 0, 0});
            i += 1;
        }
    }
    if (i < words.size()) {
        auto seconds = ParseNumber(words[i]);
        // The seconds must be the last word; anything after them is an error too.
        if (!seconds || *seconds < 0 || i + 1 != words.size())
            return "after the two ends, only the seconds the drag takes may follow";
        if (*seconds > kMaxSeconds)
            return fmt::format("a drag may take at most {} seconds", kMaxSeconds);
        // Left unset when no seconds are given, and RunDrag then uses its default.
        c.duration = *seconds;
    }
    return {};
}

// --- runs --------------------------------------------------------------------------------

Verdict RunWait(SessionRunner& r, const Command& c) {
    auto& clock = r.world().clock();
    // The small allowance keeps rounding in the summed clock from costing an extra frame: an end
    // of 10.5 counts as reached at 10.4999999995. It also makes "wait 0" run no frame.
    double end = clock.realTime + c.number - 1e-9;
    while (clock.realTime < end)
        if (!r.Frame()) return {Verdict::Stopped, {}};
    return {};
}

Verdict RunFrames(SessionRunner& r, const Command& c) {
    for (long long i = 0; i < static_cast<long long>(c.number); ++i)
        if (!r.Frame()) return {Verdict::Stopped, {}};
    return {};
}

Verdict RunExpectLog(SessionRunner& r, const Command& c) {
    // Searches what has been logged up to now and runs no frame, so a line that is still to come
    // needs wait-log.
    if (r.log().FirstMatch(*c.pattern)) return {};
    return {Verdict::Failed, "no log line so far matches"};
}

Verdict RunExpectNoLog(SessionRunner& r, const Command& c) {
    auto match = r.log().FirstMatch(*c.pattern);
    if (!match) return {};
    return {Verdict::Failed, fmt::format("a log line matches: {}", FormatLogLine(*match))};
}

Verdict RunExpectNoErrors(SessionRunner& r, const Command&) {
    auto error = r.log().FirstError();
    if (!error) return {};
    return {Verdict::Failed, fmt::format("an error was logged: {}", FormatLogLine(*error))};
}

Verdict RunExpectScene(SessionRunner& r, const Command& c) {
    // Compared as whole names, case included; a part of the name does not match.
    const std::string& active = r.world().activeScene().name();
    if (active == c.argument) return {};
    return {Verdict::Failed, fmt::format("the active scene is '{}'", active)};
}

// Frames until `holds`, checked before each one (so no frame runs when it holds at once), or
// until the command's seconds have passed: then it fails with `why()`.
template <class Holds, class Why>
Verdict WaitUntil(SessionRunner& r, const Command& c, Holds&& holds, Why&& why) {
    auto& clock = r.world().clock();
    double end = clock.realTime + c.number - 1e-9;
    // The condition is tested before the deadline, so one that comes true in the very last frame
    // still passes.
    while (!holds()) {
        if (clock.realTime >= end)
            return {Verdict::Failed, fmt::format("{} after {} seconds", why(), c.number)};
        if (!r.Frame()) return {Verdict::Stopped, {}};
    }
    return {};
}

Verdict RunWaitLog(SessionRunner& r, const Command& c) {
    // Declared outside the check, so every FirstMatch call of this wait is given the same
    // variable.
    std::size_t searched = 0;
    return WaitUntil(
        r, c, [&] { return r.log().FirstMatch(*c.pattern, searched).has_value(); },
        [] { return std::string("no log line matches"); });
}

Verdict RunWaitScene(SessionRunner& r, const Command& c) {
    return WaitUntil(
        r, c, [&] { return r.world().activeScene().name() == c.argument; },
        [&] {
            return fmt::format("the active scene is still '{}'", r.world().activeScene().name());
        });
}

// The objects a tap can name under the command's TARGET, with their points, to the log's outputs.
Verdict RunListTargets(SessionRunner& r, const Command& c) {
    std::string error;
    auto found = TappableObjects(c.argument, error);
    // Only an `under` that names no active object fails; finding nothing that takes taps is
    // reported as 0 objects and passes.
    if (!error.empty()) return {Verdict::Failed, error};
    std::string under = c.argument.empty() ? "the loaded scenes" : fmt::format("'{}'", c.argument);
    r.log().Note(fmt::format("list-targets: {} object{} under {} take taps", found.size(),
                             found.size() == 1 ? "" : "s", under));
    for (const TappableObject& t : found)
        r.log().Note(fmt::format("  {} at ({:.0f}, {:.0f})", t.target, t.point.x, t.point.y));
    return {};
}

Verdict RunQuit(SessionRunner&, const Command&) {
    // Run returns on this verdict without calling Stop, so the result is not marked as stopped.
    return {Verdict::End, {}};
}

// A link opened while the app runs: the activation event, between two frames.
Verdict RunDeepLink(SessionRunner&, const Command& c) {
    // Runs no frame itself; effects that need one show only after a later command has advanced the
    // world.
    engine::Application::RaiseDeepLinkActivated(c.argument);
    return {};
}

// A host's single-mode load of the scene NAME, started between two frames; the scene arrives on a
// later frame (`wait-scene NAME`). A scene the build does not hold fails the command.
Verdict RunLoadScene(SessionRunner&, const Command& c) {
    // A started load is enough to pass; arrival is not awaited here.
    if (!engine::SceneManager::LoadSceneAsync(c.argument, engine::LoadSceneMode::Single))
        return {Verdict::Failed, fmt::format("no scene '{}' to load", c.argument)};
    return {};
}

// Runs `frames` frames; false once the run stopped.
bool Frames(SessionRunner& r, int frames) {
    // Stops at the first frame that ends the run, so no later frame or touch of the command
    // follows it.
    for (int i = 0; i < frames; ++i)
        if (!r.Frame()) return false;
    return true;
}

void Touch(engine::TouchPhase phase, const engine::Vector2& at) {
    // Every phase uses the same finger, which is what ties a press, its moves and its release into
    // one touch.
    engine::Input::SimulateTouch(kSessionFinger, phase, at);
}

// A target's point, failed when it cannot be touched or the interface would take the press
// elsewhere.
ScreenPoint PressPoint(const ScreenTarget& target) {
    ScreenPoint p = ScreenPointOf(target);
    // Writing the cover into `error` turns ok() false, so TapAt and RunDrag need a single test.
    // Bare coordinates have no object and are never found covered.
    if (p.ok())
        if (std::string cover = CoverOf(p, target.object); !cover.empty()) p.error = cover;
    return p;
}

// Press, kTapFrames frames unmoved, release: the press and the release each land in a frame.
Verdict TapAt(SessionRunner& r, const ScreenPoint& p) {
    // An unusable point fails before any touch is sent or any frame is run.
    if (!p.ok()) return {Verdict::Failed, p.error};
    // The point was worked out once, before the press; the release lands on the same pixel even if
    // the target has moved meanwhile.
    Touch(engine::TouchPhase::Began, p.point);
    if (!Frames(r, kTapFrames)) return {Verdict::Stopped, {}};
    Touch(engine::TouchPhase::Ended, p.point);
    // The release needs a frame of its own, or the next command would start before the game had
    // seen it.
    if (!Frames(r, 1)) return {Verdict::Stopped, {}};
    return {};
}

Verdict RunTap(SessionRunner& r, const Command& c) {
    // Serves both tap and tap-at: their parsers each leave exactly one target, so index 0 exists.
    return TapAt(r, PressPoint(c.targets[0]));
}

// Press at the start, then a move every frame for SECONDS (at 60 frames a second, at least one
// move) along the straight line to the end, then the release there.
Verdict RunDrag(SessionRunner& r, const Command& c) {
    // Both ends are worked out before the press, so a bad end leaves no finger down and the path
    // does not follow objects that move during the drag.
    ScreenPoint from = PressPoint(c.targets[0]);
    if (!from.ok()) return {Verdict::Failed, from.error};
    // The end is not tested for cover, unlike the start: only the press has to reach its object.
    ScreenPoint to = ScreenPointOf(c.targets[1]);
    if (!to.ok()) return {Verdict::Failed, to.error};
    double seconds = c.duration.value_or(kDefaultDragSeconds);
    // 0.5 s gives 30 moves and 0.51 s (30.6) rounds up to 31. The allowance keeps a product a hair
    // above a whole number from adding a move, and max gives a drag of 0 s its one move.
    int moves = std::max(1, static_cast<int>(std::ceil(seconds * 60.0 - 1e-9)));
    Touch(engine::TouchPhase::Began, from.point);
    // The press gets a frame before the first move, so a drag of 0.5 s takes 32 frames: the press,
    // 30 moves and the release.
    if (!Frames(r, 1)) return {Verdict::Stopped, {}};
    for (int i = 1; i <= moves; ++i) {
        // Starts above 0 and ends at exactly 1, so the last move is already at the end point. With
        // 30 moves from x = 100 to x = 300, move 15 has t = 0.5 and lands on x = 200.
        float t = static_cast<float>(i) / static_cast<float>(moves);
        Touch(engine::TouchPhase::Moved, engine::Vector2::Lerp(from.point, to.point, t));
        if (!Frames(r, 1)) return {Verdict::Stopped, {}};
    }
    Touch(engine::TouchPhase::Ended, to.point);
    if (!Frames(r, 1)) return {Verdict::Stopped, {}};
    return {};
}

// The hardware back key: Escape down for one frame, then up.
Verdict RunBack(SessionRunner& r, const Command&) {
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    // The key has to be down during a whole frame; set and cleared between two frames, it would
    // not be seen as pressed.
    if (!Frames(r, 1)) return {Verdict::Stopped, {}};
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    if (!Frames(r, 1)) return {Verdict::Stopped, {}};
    return {};
}

// The one list behind parsing, running and the help, which prints it in this order. Each row holds
// name, usage, parse, run and help; a new command needs only a row here, with a parse function
// that fills every field its run function reads.
const CommandDef kCommands[] = {
    {"wait", "wait SECONDS", Seconds, RunWait, "run frames for SECONDS of simulated time"},
    {"frames", "frames N", FrameCount, RunFrames, "run N frames"},
    {"wait-log", "wait-log REGEX [SECONDS]", WaitPattern, RunWaitLog,
     "run frames until a log line matches; SECONDS bounds it\n(default 30)"},
    {"wait-scene", "wait-scene NAME [SECONDS]", WaitName, RunWaitScene,
     "run frames until NAME is the active scene; SECONDS\nbounds it (default 30)"},
    {"expect-log", "expect-log REGEX", Pattern, RunExpectLog, "some log line so far matches"},
    {"expect-no-log", "expect-no-log REGEX", Pattern, RunExpectNoLog, "no log line so far matches"},
    {"expect-no-errors", "expect-no-errors", NoArguments, RunExpectNoErrors,
     "no Error, Assert or Exception entry so far"},
    {"expect-scene", "expect-scene NAME", RestOfLine, RunExpectScene, "the active scene is NAME"},
    {"quit", "quit", NoArguments, RunQuit, "end the session as passed"},
    {"tap", "tap TARGET", Target, RunTap,
     "tap where the scene object is drawn (a name or a path;\nName#2 is the second of that name)"},
    {"tap-at", "tap-at X Y", Point, RunTap,
     "tap at the screen pixel X Y from the lower left (or\nat a percent of the screen: 50% 50%)"},
    {"drag", "drag TARGET|X Y TARGET|X Y [SECONDS]", Drag, RunDrag,
     "press at the first end, move to the second, release\n(0.5 s by default)"},
    {"list-targets", "list-targets [TARGET]", OptionalTarget, RunListTargets,
     "print the objects under TARGET (or everywhere) that take\ntaps, with their screen points"},
    {"back", "back", NoArguments, RunBack, "press and release the back key"},
    {"deep-link", "deep-link URL", Url, RunDeepLink, "open URL as a link while the app runs"},
    {"load-scene", "load-scene NAME", RestOfLine, RunLoadScene,
     "load the scene NAME in single mode, as a host would;\nwait-scene NAME waits for it"},
};

// Null for an unknown name. The pointer leads into the constant table, so a Command may keep it
// for the life of the program.
const CommandDef* FindCommand(std::string_view name) {
    for (auto& def : kCommands)
        if (def.name == name) return &def;
    return nullptr;
}

}  // namespace

std::string ContentErrorMessage(std::string_view error) {
    return fmt::format("content error: {}", error);
}

std::vector<CommandHelp> SessionCommandsHelp() {
    std::vector<CommandHelp> help;
    // Built from the table the parser uses, so the help and the accepted commands cannot drift
    // apart.
    for (const CommandDef& def : kCommands) help.push_back({def.usage, def.help});
    return help;
}

std::string_view Command::name() const {
    // A Command without a table entry has an empty name.
    return def ? def->name : std::string_view();
}

// Goes on after a bad line, so one pass reports every mistake with its line number, but the
// session is then returned without commands and cannot be half run.
ParsedSession ParseSession(std::string_view text, std::string file) {
    ParsedSession parsed;
    // Copied, not moved: the messages below still need `file`.
    parsed.session.file = file;
    // The UTF-8 byte order mark some editors write; left in place it would become part of the
    // first command's name.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int lineNumber = 0;
    while (!text.empty()) {
        auto nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        // A last line without a newline is still handled: the rest becomes empty and ends the loop
        // after this pass.
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        // Counted before blank and comment lines are skipped, so the numbers agree with the file.
        ++lineNumber;
        std::string_view line = engine::Ascii::Trim(raw, kBlanks);
        // Only a '#' at the start makes a comment; later in a line it belongs to the arguments, as
        // in "tap Door#2".
        if (line.empty() || line.front() == '#') continue;

        auto blank = line.find_first_of(" \t");
        // Without a blank the whole line is the name, since substr takes npos as "to the end".
        std::string_view name = line.substr(0, blank);
        std::string_view args = blank == std::string_view::npos
                                    ? std::string_view()
                                    : engine::Ascii::Trim(line.substr(blank), kBlanks);
        auto error = [&](const std::string& why) {
            parsed.errors.push_back(fmt::format("{}:{}: {}", file, lineNumber, why));
        };
        const CommandDef* def = FindCommand(name);
        if (!def) {
            error(fmt::format("unknown command '{}'", name));
            continue;
        }
        Command c;
        c.def = def;
        c.line = lineNumber;
        // The trimmed line as written, which Run quotes in its messages.
        c.text = std::string(line);
        // A message looks like "tour.txt:4: wait: needs a number of seconds ... (usage: wait
        // SECONDS)".
        if (std::string why = def->parse(args, c); !why.empty()) {
            error(fmt::format("{}: {} (usage: {})", name, why, def->usage));
            continue;
        }
        parsed.session.commands.push_back(std::move(c));
    }
    // Only when no line was bad; otherwise those errors already say why there are no commands.
    if (parsed.errors.empty() && parsed.session.commands.empty())
        parsed.errors.push_back(fmt::format(
            "{}: no commands (a session needs at least one; 'quit' ends at once)", file));
    if (!parsed.ok()) parsed.session.commands.clear();
    return parsed;
}

// A file that cannot be read is reported in readError, apart from the errors ParseSession collects
// for bad lines.
ParsedSession LoadSession(const std::filesystem::path& path) {
    ParsedSession parsed;
    parsed.session.file = path.string();
    auto fail = [&](int error) {
        parsed.readError = fmt::format("cannot read the session file {}: {}", path.string(),
                                       std::generic_category().message(error));
        return parsed;
    };
    // Not blocking: a FIFO must not hang the player before it can say what is wrong.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(errno);
    struct stat info {};
    int error = ::fstat(fd, &info) != 0 ? errno : 0;
    // Gives a directory the system's own message for that case; with `error` set, the test for a
    // regular file below is skipped.
    if (!error && S_ISDIR(info.st_mode)) error = EISDIR;
    std::string text;
    if (!error && !S_ISREG(info.st_mode)) {
        ::close(fd);
        // No errno value describes this case, so the message is written here instead of going
        // through `fail`.
        parsed.readError =
            fmt::format("cannot read the session file {}: not a regular file", path.string());
        return parsed;
    }
    char buffer[65536];
    // A read may return less than the buffer holds, so the loop runs until read returns 0. An
    // interrupted call (EINTR) is simply repeated, and any other failure ends the loop through
    // `error`.
    while (!error) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0)
            break;
        else if (errno != EINTR)
            error = errno;
    }
    ::close(fd);
    // Looked at only after the descriptor is closed; the code was saved in a local because close
    // may change errno.
    if (error) return fail(error);
    return ParseSession(text, path.string());
}

SessionRunner::SessionRunner(engine::World& world, LogRecord& log, FrameStep step)
    : world_(world), log_(log), step_(std::move(step)) {
    // An empty step means the plain one: one world step of a 60th of a second for each frame.
    if (!step_) step_ = [](engine::World& w) { w.Step(1.0f / 60.0f); };
}

void SessionRunner::Stop(int exitCode, std::string message) {
    result_.stopped = true;
    result_.exitCode = exitCode;
    // An empty message adds nothing, for callers that have already recorded the reason or have
    // none to give.
    if (!message.empty()) result_.messages.push_back(std::move(message));
}

// Runs one frame and returns false once the run is over. The checks after the step have an order:
// a content error outranks a quit in the same frame, and both outrank the stop check.
bool SessionRunner::Frame() {
    // Once stopped, the world is never stepped again, whatever a command still asks for.
    if (result_.stopped) return false;
    step_(world_);
    // Counted before the checks, so the frame that stops the run is included.
    result_.frames++;
    const auto& errors = world_.contentErrors();
    // contentErrorsSeen_ remembers how many were reported: with 0 seen and 2 in the list, both are
    // added and it becomes 2, so none is reported twice.
    if (errors.size() > contentErrorsSeen_) {
        for (; contentErrorsSeen_ < errors.size(); ++contentErrorsSeen_)
            result_.messages.push_back(ContentErrorMessage(errors[contentErrorsSeen_]));
        Stop(kExitMalformed, {});
        return false;
    }
    if (engine::Application::quitRequested()) {
        // Lets Run tell the game's own quit with code 0 from the other ways a frame can stop the
        // run.
        result_.gameQuit = true;
        int code = engine::Application::exitCode();
        // A quit with the passing code needs no message; any other code is explained.
        Stop(code, code == kExitPassed ? std::string()
                                       : fmt::format("the game quit with exit code {}", code));
        return false;
    }
    if (stopCheck_)
        if (auto why = stopCheck_()) {
            Stop(stopExitCode_, std::move(*why));
            return false;
        }
    return true;
}

const SessionResult& SessionRunner::Run(const Session& session) {
    for (const Command& c : session.commands) {
        // The `break`s in the switch below leave only the switch; this test is what ends the loop
        // after a failure or a stop. It also means that a runner once stopped runs no further
        // session.
        if (result_.stopped) break;
        Verdict v = c.def->run(*this, c);
        std::string where = fmt::format("{}:{}", session.file, c.line);
        switch (v.kind) {
            case Verdict::Next:
                continue;
            case Verdict::End:
                // Leaves the remaining commands unrun without calling Stop.
                return result_;
            case Verdict::Failed:
                // Reads like "FAILED: tour.txt:7: tap Door: no scene object 'Door'".
                Stop(kExitFailed, fmt::format("FAILED: {}: {}: {}", where, c.text, v.why));
                break;
            // Frame has already stored the cause and the exit code; what is added here is the
            // command it happened in.
            case Verdict::Stopped:
                // The game's own quit with code 0 is how a session may end as passed.
                if (result_.gameQuit && result_.exitCode == kExitPassed)
                    result_.quitAt = fmt::format("{}: {}", where, c.text);
                else
                    result_.messages.push_back(fmt::format("stopped at {}: {}", where, c.text));
                break;
        }
    }
    // Reached after the last command or after a stop; result_.stopped tells the two apart.
    return result_;
}

}  // namespace player
