// Type names, enum names and the logging facade: the text every message is built from.
#include <gtest/gtest.h>

#include "core/messaging/messaging_manager.h"
#include "core/services/service_updater.h"
#include "core/util/enum_name.h"
#include "core/util/g_debug.h"
#include "core/util/type_name.h"
#include "tests/kit/world_test.h"

using namespace engine;
using Core::Util::GDebug::GDebug;
using Quillmoth::Core::EnumName;
using Quillmoth::Core::TypeName;
using Quillmoth::Core::TypeNameOf;

namespace Quillmoth::Things {
// The explicit name registered for this type differs from its C++ name, Quillmoth.Things.IPlain,
// so a result taken from the wrong source would show in the test.
class IPlain {
public:
    virtual ~IPlain() = default;
};
class Unnamed {};
// The value 200 lies beyond the range searched for names, and the unsigned char base checks that a
// nameless value reads as digits, not as a character.
enum class Mood : unsigned char { Calm = 0, Busy = 200 };
// An unscoped enum with a negative enumerator; zero falls between the two and has no name.
enum Legacy { First = -3, Second = 5 };
}  // namespace Quillmoth::Things

QUILLMOTH_TYPE_NAME(Quillmoth::Things::IPlain, "Quillmoth.Interfaces.IPlain")

TEST(TypeNameTest, ExplicitNamesThenRegisteredNamesThenTheCppName) {
    EXPECT_EQ(TypeName<Quillmoth::Things::IPlain>(), "Quillmoth.Interfaces.IPlain");
    EXPECT_EQ(TypeName<Quillmoth::Messaging::MessagingManager>(),
              "Quillmoth.Messaging.MessagingManager");
    EXPECT_EQ(TypeName<Quillmoth::Core::ServiceUpdater>(), "Quillmoth.Core.ServiceUpdater");
    // With no name given, the C++ name is used, its :: separators turned into dots.
    EXPECT_EQ(TypeName<Quillmoth::Things::Unnamed>(), "Quillmoth.Things.Unnamed");
    // Known at run time by what the template gave.
    EXPECT_EQ(TypeNameOf(typeid(Quillmoth::Things::IPlain)), "Quillmoth.Interfaces.IPlain");
    // A type that was never given a name falls back in the run-time look-up as well.
    EXPECT_EQ(TypeNameOf(typeid(int)), "int");
}

// A value without a name still gives usable text: 7 is inside the range of Mood's base type but
// matches no enumerator, so it reads "7".
TEST(EnumNameTest, NamesComeFromTheEnumeratorsAndOtherValuesReadAsNumbers) {
    using namespace Quillmoth::Things;
    EXPECT_EQ(EnumName(Mood::Calm), "Calm");
    EXPECT_EQ(EnumName(Mood::Busy), "200");  // beyond the scanned range
    EXPECT_EQ(EnumName(static_cast<Mood>(7)), "7");
    EXPECT_EQ(EnumName(First), "First");
    EXPECT_EQ(EnumName(Second), "Second");
    EXPECT_EQ(EnumName(static_cast<Legacy>(0)), "0");
}

class GDebugTest : public testkit::WorldTest {};

TEST_F(GDebugTest, MessagesReachTheEngineLogUnchangedAtTheirLevel) {
    auto* context = SceneObject::Create("Context");
    GDebug::LogInfo("[A::B] info");
    GDebug::Log("plain", context);
    GDebug::LogWarning("  spaced  ");
    GDebug::LogError(std::string("x"));
    // A value that is not a string is turned into text first, so this entry's message is "42".
    GDebug::LogError(42);
    GDebug::LogException(std::runtime_error("broken"), context);
    // The method sets the level, not the argument: an exception passed to LogWarning stays a
    // warning but gets the same description as one passed to LogException.
    GDebug::LogWarning(std::invalid_argument("bad"));

    // This has to be an ASSERT, because the indexes below would run past the end if an entry were
    // missing.
    ASSERT_EQ(log.entries().size(), 7u) << log.Dump();
    const auto& e = log.entries();
    EXPECT_EQ(e[0].type, LogType::Log);
    EXPECT_EQ(e[0].message, "[A::B] info");
    EXPECT_EQ(e[1].contextName, "Context");
    EXPECT_EQ(e[2].type, LogType::Warning);
    EXPECT_EQ(e[2].message, "  spaced  ");
    EXPECT_EQ(e[3].type, LogType::Error);
    EXPECT_EQ(e[3].message, "x");
    EXPECT_EQ(e[4].message, "42");
    EXPECT_EQ(e[5].type, LogType::Exception);
    // The expected text comes from DescribeException, so the test checks that the facade uses that
    // format without fixing its wording.
    EXPECT_EQ(e[5].message, DescribeException(std::runtime_error("broken")));
    EXPECT_EQ(e[5].contextName, "Context");
    EXPECT_EQ(e[6].type, LogType::Warning);
    EXPECT_EQ(e[6].message, DescribeException(std::invalid_argument("bad")));
}
