// The locale list and string table documents of the XML localisation service: reading, the
// faults that end a read, and writing what the readers read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/config/xml_extensions.h"
#include "app/localisation_xml/locale_deserializer.h"
#include "app/localisation_xml/locale_serializer.h"
#include "app/localisation_xml/string_item_deserializer.h"
#include "app/localisation_xml/string_item_serializer.h"
#include "tests/kit/temp_path.h"

namespace {

namespace fs = std::filesystem;
using engine::SystemLanguage;
using Quillmoth::Localisation::LocaleDefinition;
using Quillmoth::Localisation::StringItemDefinition;
using Quillmoth::Localisation::StringTable;
using Quillmoth::Localisation::Serialization::LocaleDeserializer;
using Quillmoth::Localisation::Serialization::LocaleSerializer;
using Quillmoth::Localisation::Serialization::StringItemDeserializer;
using Quillmoth::Localisation::Serialization::StringItemSerializer;

// Parses from memory through the same stream entry point the file tests use, so faults in the text
// come out of this call as exceptions.
std::vector<LocaleDefinition> ReadLocales(const std::string& text) {
    std::istringstream in(text);
    return LocaleDeserializer::Deserialize(in);
}

StringTable ReadStrings(const std::string& text) {
    std::istringstream in(text);
    return StringItemDeserializer::Deserialize(in);
}

// key -> [(locale, text)], in table order, for comparing whole tables.
using Flat = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;
// Vectors compare element by element, so a comparison of the result also checks the order of items
// and of translations, which a lookup by key would not show.
Flat Flatten(const StringTable& table) {
    Flat out;
    for (const auto& [key, item] : table) {
        // The key is held twice, as the table's key and inside the item. A mismatch is reported
        // here and the loop goes on, so the caller's comparison still runs.
        EXPECT_EQ(item.Key, key);
        out.push_back({key, {item.Translations.begin(), item.Translations.end()}});
    }
    return out;
}

// The children come in the order the reader insists on. Arguments are pasted in raw, so a caller
// must pass text that is already XML: "Fran&#231;ais" works, while a bare "&" would break the
// document.
std::string Item(const char* id, const char* language, const char* name, const char* locales) {
    return std::string("<Item><UniqueIdentifier>") + id + "</UniqueIdentifier><SystemLanguage>" +
           language + "</SystemLanguage><LanguageString>" + name + "</LanguageString><Locales>" +
           locales + "</Locales></Item>";
}

// Gives a test a file path of its own and clears it afterwards. The file is not created here; a
// test that needs it writes it first.
class TempFile : public ::testing::Test {
protected:
    fs::path file = testkit::TestTempPath("locale_files_").string() + ".xml";
    // Removing a path that does not exist is no error for fs::remove, so tests that leave no file
    // behind pass through here too.
    void TearDown() override { fs::remove(file); }
    std::string Text() const {
        // Binary mode turns off newline translation, so the exact comparison sees the bytes the
        // serializer wrote.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST(LocaleDeserializerTest, ReadsLocalesInDocumentOrder) {
    // The declaration, the indentation and the comments before and between the items must all be
    // skipped without adding an entry or upsetting the order.
    auto locales =
        ReadLocales("<?xml version=\"1.0\"?>\n<!-- languages -->\n<Items>\n  " +
                    Item("EN", "English", "English", "en-US,en-GB") + "\n  <!-- between -->\n  " +
                    Item("FR", "French", "Fran&#231;ais", "fr-FR") + "\n</Items>\n");
    ASSERT_EQ(locales.size(), 2u);
    EXPECT_EQ(locales[0],
              LocaleDefinition("EN", SystemLanguage::English, "English", {"en-US", "en-GB"}));
    // The character reference &#231; is decoded while reading, so the expected value holds the
    // letter itself.
    EXPECT_EQ(locales[1], LocaleDefinition("FR", SystemLanguage::French, "Français", {"fr-FR"}));
    EXPECT_EQ(locales[1].ToString(), "Français");
}

TEST(LocaleDeserializerTest, EmptyOrForeignRootsGiveNoLocales) {
    // A root with another name is not a fault: its content is ignored and the list is empty. An
    // unknown element inside Items, by contrast, ends the read with an exception.
    for (const char* text : {"<Items/>", "<Items></Items>", "<Items>\n  <!-- none -->\n</Items>",
                             "<Locales><Item/></Locales>"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(ReadLocales(text).empty());
    }
}

TEST(LocaleDeserializerTest, TagsAndTextsAreKeptAsWritten) {
    struct Case {
        std::string item;
        std::string languageString;
        std::vector<std::string> locales;
    };
    // Locales is split at each comma with no trimming and no dropping of blanks. "de-DE,,de-AT"
    // gives three entries with an empty one in the middle, and "de-DE," gives two. An empty
    // element is the exception: it gives no entries, not one empty entry.
    const std::vector<Case> cases = {
        {Item("X", "German", "Deutsch", "de-DE,,de-AT"), "Deutsch", {"de-DE", "", "de-AT"}},
        {Item("X", "German", "Deutsch", "de-DE, de-AT "), "Deutsch", {"de-DE", " de-AT "}},
        {Item("X", "German", "Deutsch", "de-DE,"), "Deutsch", {"de-DE", ""}},
        {"<Item><UniqueIdentifier>X</UniqueIdentifier><SystemLanguage>German</SystemLanguage>"
         "<LanguageString/><Locales/></Item>",
         "",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        auto locales = ReadLocales("<Items>" + c.item + "</Items>");
        // Must be fatal, because the lines below index the first locale.
        ASSERT_EQ(locales.size(), 1u);
        EXPECT_EQ(locales[0].LanguageString, c.languageString);
        EXPECT_EQ(locales[0].Locales, c.locales);
    }
}

TEST(LocaleDeserializerTest, FaultsEndTheRead) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The reader is strict inside Items: the four children are required, in order, and language
    // names must match in spelling and letter case. A number such as "10" is refused as well, so a
    // numeric enum value is not a way round the name. Good items before or after the fault do not
    // save the read.
    const std::vector<Case> cases = {
        {"not well-formed", "<Items><Item></Items>"},
        {"out of order",
         "<Items><Item><SystemLanguage>English</SystemLanguage><UniqueIdentifier>EN"
         "</UniqueIdentifier><LanguageString>E</LanguageString><Locales>en</Locales></Item>"
         "</Items>"},
        {"an element missing",
         "<Items><Item><UniqueIdentifier>EN</UniqueIdentifier><SystemLanguage>English"
         "</SystemLanguage><LanguageString>E</LanguageString></Item></Items>"},
        {"an empty Item", "<Items><Item/>" + Item("EN", "English", "E", "en") + "</Items>"},
        {"another element in Items",
         "<Items>" + Item("EN", "English", "E", "en") + "<Extra/></Items>"},
        {"text in Items", "<Items>" + Item("EN", "English", "E", "en") + "text</Items>"},
        {"a language name in other letter case",
         "<Items>" + Item("EN", "english", "E", "en") + "</Items>"},
        {"an unknown language name", "<Items>" + Item("EN", "Klingon", "E", "en") + "</Items>"},
        {"a language number", "<Items>" + Item("EN", "10", "E", "en") + "</Items>"},
        {"an empty language name",
         "<Items><Item><UniqueIdentifier>EN</UniqueIdentifier><SystemLanguage/>"
         "<LanguageString>E</LanguageString><Locales>en</Locales></Item></Items>"},
        {"no document", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The kind of exception differs between malformed XML and a bad language name, so the loop
        // accepts whatever is thrown; the check after it pins the type for the language name.
        EXPECT_ANY_THROW(ReadLocales(c.text));
    }
    EXPECT_THROW(ReadLocales("<Items>" + Item("EN", "Klingon", "E", "en") + "</Items>"),
                 std::invalid_argument);
}

class LocaleSerializerTest : public TempFile {};

TEST_F(LocaleSerializerTest, WritesTheDocumentTheReaderReadsBack) {
    LocaleSerializer::Serialize({LocaleDefinition::Default()}, file.string());
    // Pins the layout byte for byte: two spaces per level, tags joined by commas without spaces,
    // and no newline after the closing root tag.
    EXPECT_EQ(Text(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<Items>\n"
              "  <Item>\n"
              "    <UniqueIdentifier>EN</UniqueIdentifier>\n"
              "    <SystemLanguage>English</SystemLanguage>\n"
              "    <LanguageString>English</LanguageString>\n"
              "    <Locales>en-US,en-GB,en-IE</Locales>\n"
              "  </Item>\n"
              "</Items>");

    // Values that a careless join or escape would lose. {"zh-CN", "", " zh"} is joined as "zh-CN,,
    // zh", and splitting that at the commas gives the same three entries back. The last definition
    // has empty strings and no locales, which must not return as one empty locale.
    const std::vector<LocaleDefinition> written = {
        LocaleDefinition::Default(),
        LocaleDefinition("ZH", SystemLanguage::ChineseSimplified, "中文 <简体> & co",
                         {"zh-CN", "", " zh"}),
        LocaleDefinition("", SystemLanguage::Hungarian, "", {}),
    };
    // If the second call appended, the file would hold two root elements and the read below would
    // throw.
    LocaleSerializer::Serialize(written, file.string());
    LocaleSerializer::Serialize(written, file.string());  // replaces, so still one document
    std::ifstream in(file);
    EXPECT_EQ(LocaleDeserializer::Deserialize(in), written);
}

TEST_F(LocaleSerializerTest, AFileThatCannotBeCreatedThrows) {
    // This test does not create the fixture's file, so the parent folder of both targets is absent
    // and opening them for writing fails. The empty inputs show that the error comes from the path
    // and not from the content.
    EXPECT_THROW(LocaleSerializer::Serialize({}, (file / "no" / "such.xml").string()),
                 std::runtime_error);
    EXPECT_THROW(StringItemSerializer::Serialize(StringTable(), (file / "no.xml").string()),
                 std::runtime_error);
}

TEST(StringItemDeserializerTest, ReadsTheTableByKey) {
    struct Case {
        const char* name;
        const char* text;
        Flat expected;
    };
    // The table keeps the order of first appearance. For keys a, b, a the result is a, b, with a
    // holding just the later item's FR text: the earlier EN text is replaced with its item, not
    // merged. Inside one item a repeated locale likewise keeps its place and takes the later text.
    const std::vector<Case> cases = {
        {"items and translations in document order, comments skipped",
         R"(<!-- head --><Items>
              <Item Key="b"><Locale Key="EN">Bee</Locale><!-- x -->
                <Locale Key="FR">Abeille</Locale></Item>
              <!-- between -->
              <Item Key="a"><Locale Key="EN">  spaced &amp; escaped </Locale></Item>
            </Items>)",
         {{"b", {{"EN", "Bee"}, {"FR", "Abeille"}}}, {"a", {{"EN", "  spaced & escaped "}}}}},
        {"a repeated item key keeps the later item in the earlier one's place",
         R"(<Items><Item Key="a"><Locale Key="EN">1</Locale></Item><Item Key="b"/>
              <Item Key="a"><Locale Key="FR">2</Locale></Item></Items>)",
         {{"a", {{"FR", "2"}}}, {"b", {}}}},
        {"a repeated locale keeps the later text",
         R"(<Items><Item Key="a"><Locale Key="EN">1</Locale><Locale Key="FR">x</Locale>
              <Locale Key="EN">2</Locale></Item></Items>)",
         {{"a", {{"EN", "2"}, {"FR", "x"}}}}},
        {"empty elements stay with their own item",
         R"(<Items><Item Key="a"><Locale Key="EN"/><Locale Key="FR"></Locale>
              <Locale Key="DE">Ja</Locale></Item><Item Key="b"/>
              <Item Key="c"><Locale Key="EN">See</Locale></Item></Items>)",
         {{"a", {{"EN", ""}, {"FR", ""}, {"DE", "Ja"}}}, {"b", {}}, {"c", {{"EN", "See"}}}}},
        {"an empty root", "<Items/>", {}},
        {"a foreign root", R"(<Strings><Item Key="a"/></Strings>)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Flatten(ReadStrings(c.text)), c.expected);
    }
}

TEST(StringItemDeserializerTest, FaultsEndTheRead) {
    // Inside Items the reader demands a Key on both Item and Locale, accepts no other element
    // names and allows no element within a translation. These faults share one exception type,
    // unlike the locale reader, which reports a bad language name as invalid_argument.
    for (const char* text : {
             R"(<Items><Item Key="a"><Locale Key="EN">x</Item></Items>)",  // not well-formed
             R"(<Items><Item><Locale Key="EN">x</Locale></Item></Items>)",
             R"(<Items><Item Key="a"><Locale>x</Locale></Item></Items>)",
             R"(<Items><Item Key="a"><Text Key="EN">x</Text></Item></Items>)",
             R"(<Items><Item Key="a"><Locale Key="EN">x<b/></Locale></Item></Items>)",
             R"(<Items><Item Key="a"/><Other/></Items>)",
             "",
         }) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ReadStrings(text), engine::XmlException);
    }
}

class StringItemSerializerTest : public TempFile {};

TEST_F(StringItemSerializerTest, WritesOneItemPerElement) {
    StringItemDefinition item("Menu.Play");
    item.Translations.insert_or_assign("EN", "Play <now> & \"go\"");
    // An empty translation is written as a start and an end tag, so the locale stays in the item
    // instead of vanishing.
    item.Translations.insert_or_assign("FR", "");
    std::ostringstream out;
    {
        // The inner scope ends the writer's life before the stream is read, so the comparison
        // below sees the finished output.
        engine::XmlWriter writer(out,
                                 Quillmoth::Configuration::Local::XmlExtensions::WriterSettings());
        StringItemSerializer::Serialize(writer, item);
    }
    // In element text the angle brackets and the ampersand are escaped, while double quotes stand
    // as they are. A lone item is a complete document with its own declaration and no Items root.
    EXPECT_EQ(out.str(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<Item Key=\"Menu.Play\">\n"
              "  <Locale Key=\"EN\">Play &lt;now&gt; &amp; \"go\"</Locale>\n"
              "  <Locale Key=\"FR\"></Locale>\n"
              "</Item>");
    EXPECT_EQ(item.ToString(), "Menu.Play");
}

TEST_F(StringItemSerializerTest, WritesTheTableTheReaderReadsBack) {
    StringTable table;
    // The locales are deliberately out of alphabetical order (EN, DE, FR), so a container or
    // writer that sorted them would fail the comparison. The Odd item mixes an empty text, a text
    // with markup characters, a newline and a tab, and a text of blanks.
    for (const auto& [key, translations] : Flat{
             {"Menu.Play", {{"EN", "Play"}, {"DE", "Spielen"}, {"FR", "Jouer"}}},
             {"Empty", {}},
             {"Odd", {{"EN", ""}, {"JA", "遊ぶ\n\t<&>'\""}, {"EN-x", "  "}}},
         }) {
        StringItemDefinition item(key);
        for (const auto& [locale, text] : translations)
            item.Translations.insert_or_assign(locale, text);
        table.insert_or_assign(key, std::move(item));
    }
    StringItemSerializer::Serialize(table, file.string());
    std::ifstream in(file);
    Flat read = Flatten(StringItemDeserializer::Deserialize(in));
    // The index used next relies on the table keeping insertion order: item 2 is Odd and its
    // translation 2 is EN-x.
    Flat expected = Flatten(table);
    // Whitespace-only text is insignificant to the reader: it comes back empty.
    expected[2].second[2].second = "";
    EXPECT_EQ(read, expected);

    // The overload for a plain list of items must give the same document as the one for a table.
    // It writes over the earlier file, so this also needs the old content to be replaced.
    std::vector<StringItemDefinition> items;
    for (const auto& [key, item] : table) items.push_back(item);
    StringItemSerializer::Serialize(items, file.string());
    std::ifstream again(file);
    EXPECT_EQ(Flatten(StringItemDeserializer::Deserialize(again)), expected);
}

}  // namespace
