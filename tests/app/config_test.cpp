// The local configuration: its XML shape, the XML helpers, and the service that reads the shipped
// file at start-up and prints the "about" block.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/config/configuration_serializer.h"
#include "app/config/configuration_service.h"
#include "app/config/xml_extensions.h"
#include "core/console/console_commands.h"
#include "engine/app/application.h"
#include "engine/content/content_library.h"
#include "engine/content/resources.h"
#include "tests/core/core_test.h"
#include "tests/kit/temp_path.h"

namespace {

namespace fs = std::filesystem;
using Quillmoth::Collections::DataStore;
using Quillmoth::Collections::IDataStore;
using Quillmoth::Configuration::Local::ConfigurationSerializer;
using Quillmoth::Configuration::Local::ConfigurationService;
using Quillmoth::Configuration::Local::XmlExtensions;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Follows the configuration from XML text to an ordered key/value store and back, then through the
// service that loads such a file and prints it. Stores are compared as lists of pairs, so the
// order of the entries counts as well as their content. The typed element helpers run on a small
// wrapped document that also shows where they leave the reader. The service tests write and mount
// a content folder first and ask for the service instance afterwards, because the service reads
// its file and prints the block while it initialises; the captured log then shows what happened.
Pairs PairsOf(const Quillmoth::Collections::IReadOnlyDataStore& store) {
    return {store.Items().begin(), store.Items().end()};
}

// An unreadable document leaves this helper as an exception, not as a null store, which is why the
// tests dereference the result directly.
std::unique_ptr<IDataStore> Parse(const std::string& text) {
    std::istringstream in(text);
    return ConfigurationSerializer::Deserialize(in);
}

TEST(ConfigurationSerializerTest, ReadsMetaPairsInOrder) {
    struct Case {
        const char* name;
        const char* text;
        Pairs expected;
    };
    // A repeated key is updated in place: a=1, b=2, a=3 gives a=3 followed by b=2, so a key stays
    // where it first appeared. A foreign root gives an empty store without an error, whereas a
    // foreign element inside the right root throws, as the next test shows.
    const std::vector<Case> cases = {
        {"comments and whitespace skipped",
         "<?xml version=\"1.0\"?>\n<!-- head -->\n<Configuration>\n  <Meta Key=\"a\" Value=\"1\" "
         "/>\n"
         "  <!-- between -->\n  <Meta Key=\"b\" Value=\"x &amp; y\"/>\n</Configuration>\n",
         {{"a", "1"}, {"b", "x & y"}}},
        {"a repeated key keeps the later value",
         R"(<Configuration><Meta Key="a" Value="1"/>
           <Meta Key="b" Value="2"/><Meta Key="a" Value="3"/></Configuration>)",
         {{"a", "3"}, {"b", "2"}}},
        {"a Meta without Value stores empty text",
         R"(<Configuration><Meta Key="a"/></Configuration>)",
         {{"a", ""}}},
        {"a non-empty Meta is read whole",
         R"(<Configuration><Meta Key="a" Value="1"></Meta>
           <Meta Key="b" Value="2"/></Configuration>)",
         {{"a", "1"}, {"b", "2"}}},
        {"self-closed root", "<Configuration/>", {}},
        {"root without Meta", "<Configuration>\n</Configuration>", {}},
        {"another root", R"(<Settings><Meta Key="a" Value="1"/></Settings>)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PairsOf(*Parse(c.text)), c.expected);
    }
}

TEST(ConfigurationSerializerTest, UnreadableDocumentsThrowXmlException) {
    // The texts fail at different levels: one is broken XML, others are sound XML of the wrong
    // shape. Both kinds must surface as the same exception type, so a caller needs one handler. A
    // missing Key is an error, although a missing Value is accepted.
    for (const char* text : {
             "<Configuration><Meta Key=\"a\" Value=\"1\"></Configuration>",  // not well-formed
             "<Configuration><Meta Key=\"a\" Value=\"1\"/><Other/></Configuration>",
             "<Configuration><Meta Value=\"1\"/></Configuration>",  // no Key
             "<Configuration>text</Configuration>",
             "",
         }) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Parse(text), engine::XmlException);
    }
}

TEST(ConfigurationSerializerTest, SerializeWritesTheShapeItReadsBack) {
    DataStore data;
    data.SetItem("App.Version", "1.2");
    // Quotes would end the attribute and angle brackets would look like markup, so this value only
    // survives if the writer escapes it as &quot;, &lt; and &gt;.
    data.SetItem("Quote", "say \"hi\" <now>");
    std::ostringstream out;
    {
        // The inner scope ends the writer's life before the stream is examined, so the text is
        // compared only once the writer has finished with it.
        engine::XmlWriter writer(out, XmlExtensions::WriterSettings());
        ConfigurationSerializer::Serialize(data, writer);
    }
    EXPECT_EQ(out.str(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<Configuration>\n"
              "  <Meta Key=\"App.Version\" Value=\"1.2\" />\n"
              "  <Meta Key=\"Quote\" Value=\"say &quot;hi&quot; &lt;now&gt;\" />\n"
              "</Configuration>");

    // Removing a file that does not exist is no error, so this works on a first run as well as
    // after a leftover. The file must be gone so that the first write starts from nothing.
    fs::path file = testkit::TestTempPath("config_roundtrip_").string() + ".xml";
    fs::remove(file);
    ConfigurationSerializer::Serialize(data, file.string());
    ConfigurationSerializer::Serialize(data, file.string());  // truncates, so still one root
    std::ifstream in(file);
    // Comparing against the pairs of the original store checks the order and the unescaping of the
    // quoted value along with the keys.
    EXPECT_EQ(PairsOf(*ConfigurationSerializer::Deserialize(in)), PairsOf(data));
    fs::remove(file);
}

// Reads one element with `read` from <R>element<Next/></R> and checks the reader moved past it.
template <class F>
auto ReadOne(const std::string& element, F read) {
    engine::XmlReader reader("<R>" + element + "<Next/></R>", XmlExtensions::ReaderSettings());
    // Steps into the root so that the helper under test starts on its own element: "<V>12</V>" is
    // read out of "<R><V>12</V><Next/></R>". An exception from the helper passes straight through,
    // which the EXPECT_THROW checks rely on.
    reader.ReadStartElement("R");
    auto value = read(reader);
    // A helper that returns the right value but stops on its own end tag would spoil the next read
    // in a sequence; this catches it.
    EXPECT_TRUE(reader.IsStartElement("Next")) << element;
    return value;
}

TEST(XmlExtensionsTest, TypedReadersFallBackOnEmptyOrUnparsableText) {
    auto readInt = [](engine::XmlReader& r) { return XmlExtensions::ReadInt32(r, "V"); };
    EXPECT_EQ(ReadOne("<V>12</V>", readInt), 12);
    EXPECT_EQ(ReadOne("<V> -7 </V>", readInt), -7);
    // Text that is no number gives 0 without an exception, so the result cannot be told apart from
    // a stored 0.
    EXPECT_EQ(ReadOne("<V>x</V>", readInt), 0);
    EXPECT_EQ(ReadOne("<V>+4</V>", readInt), 4);
    EXPECT_EQ(ReadOne("<V>+-4</V>", readInt), 0);  // one sign at the most
    // The largest 32-bit value is 2147483647. A number beyond it falls back to 0 and is neither
    // clamped nor wrapped round.
    EXPECT_EQ(ReadOne("<V>99999999999</V>", readInt), 0);
    EXPECT_EQ(ReadOne("<V/>", readInt), 0);

    auto readFloat = [](engine::XmlReader& r) { return XmlExtensions::ReadSingle(r, "V"); };
    // Floats are accepted in several notations: a comma may group the digits, parentheses or a
    // trailing minus negate, and an exponent scales. So "(2.5)" is -2.5, "3-" is -3 and "1e3" is
    // 1000. A second decimal point makes the whole text unparsable and gives 0; the readable part
    // "1.2" is not kept.
    EXPECT_FLOAT_EQ(ReadOne("<V>1,234.5</V>", readFloat), 1234.5f);
    EXPECT_FLOAT_EQ(ReadOne("<V>(2.5)</V>", readFloat), -2.5f);
    EXPECT_FLOAT_EQ(ReadOne("<V>1e3</V>", readFloat), 1000.0f);
    EXPECT_FLOAT_EQ(ReadOne("<V>3-</V>", readFloat), -3.0f);
    EXPECT_FLOAT_EQ(ReadOne("<V>1.2.3</V>", readFloat), 0.0f);
    EXPECT_FLOAT_EQ(ReadOne("<V></V>", readFloat), 0.0f);

    auto readBool = [](engine::XmlReader& r) { return XmlExtensions::ReadBoolean(r, "V"); };
    // Letter case does not matter, but the word does: "yes" is not understood and counts as false.
    EXPECT_TRUE(ReadOne("<V>TRUE</V>", readBool));
    EXPECT_FALSE(ReadOne("<V>false</V>", readBool));
    EXPECT_FALSE(ReadOne("<V>yes</V>", readBool));
    EXPECT_FALSE(ReadOne("<V/>", readBool));

    auto readText = [](engine::XmlReader& r) { return XmlExtensions::ReadElement(r, "V"); };
    EXPECT_EQ(ReadOne("<V>a &lt; b</V>", readText), "a < b");
    // The fallbacks cover an element's content only. An element of another name is a structural
    // error and throws.
    EXPECT_THROW(ReadOne("<W>a</W>", readText), engine::XmlException);
}

TEST(XmlExtensionsTest, WrittenElementsReadBack) {
    // The 29th of February exists in 2024 because it is a leap year. The single-digit month also
    // shows the zero padding in "2024/02/29".
    const XmlExtensions::Date date{std::chrono::year{2024}, std::chrono::month{2},
                                   std::chrono::day{29}};
    std::ostringstream out;
    {
        engine::XmlWriter w(out, XmlExtensions::WriterSettings());
        // The callback writes the children between the start and end tags of R, so the nesting of
        // the calls is the nesting of the document.
        XmlExtensions::WriteElement(
            w, "R",
            [&](engine::XmlWriter& inner) {
                XmlExtensions::WriteElement(inner, "D", date);
                XmlExtensions::WriteElement(inner, "B", true);
                XmlExtensions::WriteElement(inner, "I", -3);
                XmlExtensions::WriteElement(inner, "F", 0.1f);
                XmlExtensions::WriteElement(inner, "T", "text");
                XmlExtensions::WriteElement(inner, "Z", "");
            },
            {XmlExtensions::Attribute("b", "2"), XmlExtensions::Attribute("a", "1")});
    }
    // The attributes were passed as b, then a, and must come out that way: the order of the caller
    // is kept, not sorted.
    EXPECT_NE(out.str().find("<R b=\"2\" a=\"1\">"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("<D>2024/02/29</D>"), std::string::npos) << out.str();

    // The reads below follow the order of the writes, because the reader only moves forward and
    // each helper expects its element to be the next one.
    engine::XmlReader r(out.str(), XmlExtensions::ReaderSettings());
    r.ReadStartElement("R");
    EXPECT_EQ(XmlExtensions::ReadDate(r, "D"), date);
    EXPECT_TRUE(XmlExtensions::ReadBoolean(r, "B"));
    EXPECT_EQ(XmlExtensions::ReadInt32(r, "I"), -3);
    // This is an exact comparison, not EXPECT_FLOAT_EQ: the written text must carry enough digits
    // to give back the same float, even for 0.1, which has no exact binary form.
    EXPECT_EQ(XmlExtensions::ReadSingle(r, "F"), 0.1f);
    EXPECT_EQ(XmlExtensions::ReadElement(r, "T"), "text");
    EXPECT_EQ(XmlExtensions::ReadElement(r, "Z"), "");
    r.ReadEndElement();

    // An empty element is a legal way to say "no date" and gives the zero date, in line with the
    // fallbacks of the other readers.
    EXPECT_EQ(
        ReadOne("<V/>", [](engine::XmlReader& rr) { return XmlExtensions::ReadDate(rr, "V"); }),
        XmlExtensions::ZeroDate);
    // Only the first three parts between slashes are used, so "junk" is ignored. The month and day
    // may lack the padding that the writer adds.
    EXPECT_EQ(
        ReadOne("<V>2020/1/2/junk</V>",
                [](engine::XmlReader& rr) { return XmlExtensions::ReadDate(rr, "V"); }),
        (XmlExtensions::Date{std::chrono::year{2020}, std::chrono::month{1}, std::chrono::day{2}}));
    // Here dates differ from numbers: text in another notation throws instead of falling back, so
    // a caller of ReadDate must expect an exception where a caller of ReadInt32 would get 0.
    EXPECT_THROW(ReadOne("<V>2020-01-02</V>",
                         [](engine::XmlReader& rr) { return XmlExtensions::ReadDate(rr, "V"); }),
                 engine::XmlException);
}

// A fresh world whose content folder holds only the configuration text given (none for nullptr).
class ConfigurationServiceTest : public coretest::CoreTest {
protected:
    fs::path dir = testkit::TestTempPath("config_content_");

    // Rebuilds the folder from nothing, so a file from an earlier call cannot remain; without
    // that, nullptr after a good file would not mean "no file". Call it before the first use of
    // the service, which reads the configuration as it initialises.
    void MountConfig(const char* text) {
        fs::remove_all(dir);
        fs::create_directories(dir / "Resources/Data/Config");
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before the folder is mounted.
        if (text) std::ofstream(dir / "Resources/Data/Config/AppConfig.xml") << text;
        engine::Content::Mount(dir);
    }
    void TearDown() override {
        // The world is torn down first, so the mounted folder disappears only after the objects
        // that may use it.
        CoreTest::TearDown();
        fs::remove_all(dir);
    }

    // A block is logged as one entry, so searching for the heading of its app section gives one
    // string for each time it was printed.
    std::vector<std::string> AboutEntries() const {
        std::vector<std::string> out;
        for (const auto& m : log.Messages(engine::LogType::Log))
            if (m.find(" --- App Configuration --- ") != std::string::npos) out.push_back(m);
        return out;
    }
};

TEST_F(ConfigurationServiceTest, ReadsTheShippedConfiguration) {
    // Mounts the real content folder in place of a temporary one, so this test fails when the
    // shipped file itself is wrong.
    MountContent("content");
    ConfigurationService* config = ConfigurationService::Instance();
    // These values are only checked for being filled in, so a new version or build number in the
    // shipped file does not break the test.
    EXPECT_FALSE(config->BundleId().empty());
    EXPECT_FALSE(config->AppStore().empty());
    EXPECT_FALSE(config->Version().empty());
    EXPECT_FALSE(config->BuildNumber().empty());
    std::string value;
    ASSERT_TRUE(config->TryGetValue("App.DebugConsole", value));
    EXPECT_EQ(value, "false");
    ASSERT_TRUE(config->TryGetValue("AppsFlyer.ProdAppKey", value));
    EXPECT_FALSE(value.empty());
    // The exact count pins the set of keys: adding an entry to the shipped file or removing one
    // means changing this number too.
    EXPECT_EQ(config->Items().size(), 11u);
}

TEST_F(ConfigurationServiceTest, PropertiesAndTheAboutBlock) {
    // These values feed the engine section of the block, while the mounted file feeds the app
    // section. Both must be in place before Instance(), because the first block is printed during
    // that call.
    engine::Application::SetProductName("Robot Pals");
    engine::Application::SetIdentifier("com.example.pals");
    engine::Application::SetVersion("2.0");
    engine::Application::SetPersistentDataPath("data");
    engine::Application::SetStreamingAssetsPath("streaming");
    MountConfig(R"(<Configuration>
        <Meta Key="App.BundleId" Value="com.example.pals"/>
        <Meta Key="App.AppStore" Value="GooglePlay"/>
        <Meta Key="App.Version" Value="2.0"/>
        <Meta Key="App.BuildNumber" Value="41"/>
        <Meta Key="App.Deployment" Value="production"/>
        <Meta Key="AppsFlyer.ProdAppKey" Value="s3cr3t-app-key"/>
        <Meta Key="Backend.AuthToken" Value="tok-123"/>
        <Meta Key="Backend.apiSecret" Value=""/>
      </Configuration>)");
    ConfigurationService* config = ConfigurationService::Instance();
    EXPECT_EQ(config->BundleId(), "com.example.pals");
    EXPECT_EQ(config->AppStore(), "GooglePlay");
    EXPECT_EQ(config->Version(), "2.0");
    EXPECT_EQ(config->BuildNumber(), "41");
    EXPECT_EQ(config->DeploymentTarget(), "production");

    // Printed once on initialisation, and again on every "about".
    Quillmoth::Core::ConsoleCommands::ExecuteCommand("about", {"ignored"});
    auto entries = AboutEntries();
    // This has to be an ASSERT: the next line takes the first entry, which would be out of range
    // if nothing had been printed.
    ASSERT_EQ(entries.size(), 2u) << log.Dump();
    const std::string& about = entries[0];
    const std::string head = " *** Robot Pals - ";
    ASSERT_EQ(about.substr(0, head.size()), head);
    // The first line carries the current date and time, so it can only be matched by pattern.
    EXPECT_TRUE(log.Matches(R"(^ \*\*\* Robot Pals - \d\d/\d\d/\d{4} \d\d:\d\d:\d\d \*\*\* \n)"));
    // Everything after the first line break is fixed and compared exactly, including the file's
    // order of keys. The mask has eight asterisks whatever it hides: the 14 characters of one
    // value and the 7 of the other look the same, so the length is not shown either.
    EXPECT_EQ(about.substr(about.find('\n') + 1),
              " --- Engine Configuration --- \n"
              " - BundleId: com.example.pals\n"
              " - Version: 2.0\n"
              " - PersistentDataPath: data\n"
              " - StreamingAssetsPath: streaming\n"
              " --- App Configuration --- \n"
              "App.BundleId: com.example.pals\n"
              "App.AppStore: GooglePlay\n"
              "App.Version: 2.0\n"
              "App.BuildNumber: 41\n"
              "App.Deployment: production\n"
              "AppsFlyer.ProdAppKey: ********\n"
              "Backend.AuthToken: ********\n"
              "Backend.apiSecret: \n"
              "\n");
    // No secret reaches the log in any form.
    for (const auto& entry : log.entries()) {
        // Searches every entry at every log level, not just the block, since a value could also be
        // printed while the file is being read.
        EXPECT_EQ(entry.message.find("s3cr3t"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("tok-123"), std::string::npos) << entry.message;
    }
}

TEST_F(ConfigurationServiceTest, SecretKeyNames) {
    // The check looks inside the name and ignores letter case: "api_key" and "ProdAppKey" both
    // match, and so does "db.PASSWORD" behind its prefix.
    for (const char* key :
         {"AppsFlyer.ProdAppKey", "api_key", "Backend.Secret", "AuthToken", "db.PASSWORD"})
        EXPECT_TRUE(ConfigurationService::IsSecretKey(key)) << key;
    for (const char* key :
         {"App.BundleId", "App.Version", "App.DebugConsole", "App.Deployment", ""})
        EXPECT_FALSE(ConfigurationService::IsSecretKey(key)) << key;
}

TEST_F(ConfigurationServiceTest, DeploymentTargetDefaultsToStaging) {
    MountConfig(R"(<Configuration><Meta Key="App.Deployment" Value=""/></Configuration>)");
    EXPECT_EQ(ConfigurationService::Instance()->DeploymentTarget(), "staging");
}

TEST_F(ConfigurationServiceTest, AMissingFileGivesAnEmptyStoreAndAboutStillWorks) {
    MountConfig(nullptr);
    ConfigurationService* config = ConfigurationService::Instance();
    EXPECT_EQ(config->BundleId(), "");
    EXPECT_EQ(config->Version(), "");
    // The deployment target has a default of its own, so it reads "staging" even when there is no
    // file to read.
    EXPECT_EQ(config->DeploymentTarget(), "staging");
    std::string value;
    EXPECT_FALSE(config->TryGetValue("App.DebugConsole", value));
    EXPECT_TRUE(config->Items().empty());
    Quillmoth::Core::ConsoleCommands::ExecuteCommand("about", {});
    // Two blocks are expected, one from the initialisation and one from the command. A missing
    // file suppresses neither of them and is not logged as an error.
    EXPECT_EQ(AboutEntries().size(), 2u) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(ConfigurationServiceTest, AnUnreadableFileIsLoggedAndStartUpGoesOnEmpty) {
    // The text breaks off inside the second Meta. The first one is complete, yet the store is
    // expected to be empty: a failed read keeps nothing of what came before the break.
    MountConfig(R"(<Configuration><Meta Key="App.Version" Value="1"/><Meta Key=)");
    ConfigurationService* config = ConfigurationService::Instance();
    EXPECT_TRUE(config->IsInitialized());
    EXPECT_TRUE(config->Items().empty());
    EXPECT_EQ(config->DeploymentTarget(), "staging");
    EXPECT_TRUE(log.Matches(
        R"(^\[ConfigurationService::OnInitialize\] Could not read the configuration 'Data/Config/AppConfig')"))
        << log.Dump();
    // No command is run here, so the single block is the one from the initialisation, which goes
    // on after the failed read.
    EXPECT_EQ(AboutEntries().size(), 1u);
}

// The service copes, but content validation (which the tests run over the shipped content)
// fails the same file clearly; a good file and no file pass.
TEST_F(ConfigurationServiceTest, ContentValidationFailsAMalformedFile) {
    MountConfig(R"(<Configuration><Meta Key="App.Version" Value="1"/><Meta Key=)");
    // Drops assets that are already loaded, so the validation looks at the file just written and
    // not at an earlier one under the same path. It is repeated after each new mount.
    engine::Resources::UnloadUnusedAssets();
    auto errors = engine::Content::Validate();
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_THAT(errors[0], ::testing::StartsWith("Resources/Data/Config/AppConfig: malformed: "));

    // This text is sound XML, but its element is not one the configuration knows. Validation must
    // check the shape too, not just whether the text parses.
    MountConfig(R"(<Configuration><Other/></Configuration>)");
    engine::Resources::UnloadUnusedAssets();
    EXPECT_EQ(engine::Content::Validate().size(), 1u);
    // The cast gives both list elements the type const char*. A string literal next to a plain
    // nullptr would leave the compiler without a common element type for the loop.
    for (const char* good : {R"(<Configuration><Meta Key="A" Value="1"/></Configuration>)",
                             static_cast<const char*>(nullptr)}) {
        MountConfig(good);
        engine::Resources::UnloadUnusedAssets();
        EXPECT_THAT(engine::Content::Validate(), ::testing::IsEmpty());
    }
}

TEST_F(ConfigurationServiceTest, AboutAfterTheServiceIsGoneDoesNothing) {
    MountConfig("<Configuration/>");
    ConfigurationService* config = ConfigurationService::Instance();
    // The object goes at once, without waiting for a frame, so the command below runs when the
    // service no longer exists.
    engine::Object::DestroyImmediate(config->sceneObject());
    // Creating the service already printed a block. Clearing the log makes the final check speak
    // about the command alone.
    log.Clear();
    Quillmoth::Core::ConsoleCommands::ExecuteCommand("about", {});
    EXPECT_TRUE(log.entries().empty()) << log.Dump();
}

}  // namespace
