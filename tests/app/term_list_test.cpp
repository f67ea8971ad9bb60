// The generated term accessors against the term list they come from, their lookups, and the
// term tables the app ships with.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/l10n/localization_manager.h"
#include "tests/app/term_index.h"
#include "tests/kit/world_test.h"

namespace {

using engine::LocalizationManager;
using Localisation::ScriptLocalisation::LocalizationKey;
using Localisation::ScriptLocalisation::LocalizationValue;

static_assert(LocalizationKey::UI::app_rating_message() == "UI/app_rating_message");
static_assert(LocalizationKey::Coding::activity_1_liner() == "Coding/activity_1_liner");

std::filesystem::path SourcePath(const std::string& relative) {
    return std::filesystem::path(TAMBLIN_SOURCE_DIR) / relative;
}

std::string ReadFile(const std::string& relative) {
    std::ifstream in(SourcePath(relative), std::ios::binary);
    if (!in) ADD_FAILURE() << "can't read " << relative;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The key form of a term: what can't stand in an identifier becomes '_' on both sides of the
// category's "/".
std::string Underscored(std::string term) {
    auto slash = term.find('/');
    for (std::size_t i = 0; i < term.size(); ++i)
        if (i != slash && !std::isalnum(static_cast<unsigned char>(term[i])) && term[i] != '_')
            term[i] = '_';
    return term;
}

std::string CategoryOf(std::string_view term) {
    return std::string(term.substr(0, term.find('/')));
}

struct TermList {
    std::vector<std::string> script;  // S terms as spelled
    std::vector<std::string> keys;    // K terms as keys (underscored)
};

// Reads the term list independently of the generator, so a stale or hand-edited generated file
// shows up here.
TermList ReadTermList() {
    TermList list;
    std::istringstream in(ReadFile("app/localization/terms.txt"));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        auto space = line.find(' ');
        std::string marks = line.substr(0, space);
        std::string term = line.substr(line.find_first_not_of(' ', space));
        if (marks.find('S') != std::string::npos) list.script.push_back(term);
        if (marks.find('K') != std::string::npos) list.keys.push_back(Underscored(term));
    }
    return list;
}

class TermListTest : public testkit::WorldTest {
protected:
    void SetUp() override { LocalizationManager::Reset(); }
    void TearDown() override { LocalizationManager::Reset(); }
};

TEST_F(TermListTest, GeneratedAccessorsFollowTheTermList) {
    TermList list = ReadTermList();
    std::vector<std::string> script, keys;
    for (const auto& t : Localisation::kScriptTerms) script.emplace_back(t.term);
    for (const auto& t : Localisation::kKeyTerms) keys.emplace_back(t.key);
    EXPECT_EQ(script, list.script) << "regenerate: python3 scripts/generate_term_accessors.py";
    EXPECT_EQ(keys, list.keys) << "regenerate: python3 scripts/generate_term_accessors.py";

    std::set<std::string> scriptClasses, keyClasses, distinct(keys.begin(), keys.end());
    for (const auto& t : script) {
        scriptClasses.insert(CategoryOf(t));
        distinct.insert(Underscored(t));  // a hyphenated term and its key are one term
    }
    for (const auto& k : keys) keyClasses.insert(CategoryOf(k));
    EXPECT_EQ(scriptClasses.size(), 15u);
    EXPECT_EQ(script.size(), 311u);
    EXPECT_EQ(keyClasses.size(), 23u);
    EXPECT_EQ(keys.size(), 389u);
    EXPECT_EQ(distinct.size(), 427u);
}

// Each term's text names the term and the language, so any accessor wired to the wrong term,
// or one that caches a text across a language change, gives itself away.
TEST_F(TermListTest, EveryAccessorReadsItsOwnTermAnewInTheCurrentLanguage) {
    nlohmann::ordered_json doc;
    doc["languages"] = {"English", {{"name", "French"}, {"code", "fr"}}};
    for (const auto& t : Localisation::kScriptTerms)
        doc["terms"][std::string(t.term)] = {{"English", "en " + std::string(t.term)},
                                             {"French", "fr " + std::string(t.term)}};
    for (const auto& t : Localisation::kKeyTerms)
        doc["terms"][std::string(t.key)] = {{"English", "en " + std::string(t.key)},
                                            {"French", "fr " + std::string(t.key)}};
    ASSERT_TRUE(LocalizationManager::LoadTerms(doc.dump()));

    for (const std::string language : {"English", "French"}) {
        ASSERT_TRUE(LocalizationManager::SetCurrentLanguage(language));
        std::string prefix = language == "English" ? "en " : "fr ";
        for (const auto& t : Localisation::kScriptTerms)
            EXPECT_EQ(t.accessor(), prefix + std::string(t.term));
        for (const auto& t : Localisation::kKeyTerms) {
            EXPECT_EQ(t.keyAccessor(), t.key);
            EXPECT_EQ(t.valueAccessor(), prefix + std::string(t.key));
        }
    }
}

TEST_F(TermListTest, HyphenatedTermsAndTheirUnderscoreKeysLookUpDifferentNames) {
    ASSERT_TRUE(
        LocalizationManager::LoadTerms(R"json({"languages": ["English", "French"], "terms": {
        "UI/app-rating_message": {"English": "Do you like playing?", "French": "Tu aimes jouer ?"},
        "UI/ui_ok": {"English": "OK", "French": "D'accord"},
        "UI/ui_yes": {"English": "Yes", "French": "Oui"},
        "Languages/English (en-us)": {"English": "English"},
        "Coding/activity_1-liner": {"English": "Code a path!"}}})json"));

    EXPECT_EQ(ScriptLocalization::UI::app_rating_message(), "Do you like playing?");
    EXPECT_EQ(LocalizationValue::UI::app_rating_message(), "");  // no "UI/app_rating_message" term
    EXPECT_EQ(ScriptLocalization::Languages::English__en_us_(), "English");
    EXPECT_EQ(ScriptLocalization::Coding::activity_1_liner(), "Code a path!");
    EXPECT_EQ(LocalizationValue::Coding::activity_1_liner(), "");
    EXPECT_EQ(LocalizationValue::UI::ui_ok(), ScriptLocalization::UI::ui_ok());
    // A missing term gives what the package gives for it, with nothing added.
    EXPECT_EQ(ScriptLocalization::UI::ui_exit_prompt(), "");

    EXPECT_EQ(ScriptLocalization::UI::ui_yes(), "Yes");
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("French"));
    EXPECT_EQ(ScriptLocalization::UI::ui_yes(), "Oui");
    EXPECT_EQ(LocalizationValue::UI::ui_ok(), "D'accord");
    EXPECT_TRUE(log.entries().empty()) << log.Dump();
}

// Each lookup passes the term list's flags, in this order: fix right-to-left text, no line length
// limit, ignore numbers in right-to-left text, leave parameters, no parameter root, no override
// of the current language, localised parameters allowed. The package acts on the language alone,
// so the generated calls are read for the rest; what comes back is the package's text unchanged.
TEST_F(TermListTest, EveryLookupPassesTheTermListsFlags) {
    const std::string flags = "true, 0, true, false, nullptr, std::nullopt, true";
    struct File {
        const char* path;
        std::size_t lookups;
    };
    for (auto f : {File{"app/localization/terms/script_localization.cpp", 311},
                   File{"app/localization/terms/localization_value.cpp", 1}}) {
        SCOPED_TRACE(f.path);
        // Blanks collapsed, so a call wrapped over lines reads as one.
        std::string code;
        for (char c : ReadFile(f.path)) {
            bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
            if (!blank)
                code += c;
            else if (!code.empty() && code.back() != ' ')
                code += ' ';
        }
        std::size_t lookups = 0;
        for (auto at = code.find("GetTranslation("); at != std::string::npos;
             at = code.find("GetTranslation(", at + 1)) {
            ++lookups;
            auto end = code.find(");", at);
            ASSERT_NE(end, std::string::npos);
            EXPECT_TRUE(code.substr(0, end).ends_with(", " + flags)) << code.substr(at, end - at);
        }
        EXPECT_EQ(lookups, f.lookups);
    }

    const std::string text =
        "{[COUNT]} 12 \u05e9\u05dc\u05d5\u05dd";  // a parameter, digits, Hebrew
    nlohmann::json doc;
    doc["languages"] = {"English"};
    doc["terms"]["UI/ui_ok"] = {{"English", text}};
    ASSERT_TRUE(LocalizationManager::LoadTerms(doc.dump()));
    EXPECT_EQ(ScriptLocalization::UI::ui_ok(), LocalizationManager::GetTranslation("UI/ui_ok"));
    EXPECT_EQ(LocalizationValue::UI::ui_ok(), LocalizationManager::GetTranslation("UI/ui_ok"));
    EXPECT_EQ(ScriptLocalization::UI::ui_ok(), text);
}

// Every term that code reads has its own English and French text; every other term has at
// least English, and the tables hold no term the accessors don't know.
TEST_F(TermListTest, ShippedTablesTranslateEveryTermTheAppReads) {
    MountContent("content");
    using Languages = std::vector<std::pair<std::string, std::string>>;
    Languages languages;
    for (const auto& l : LocalizationManager::GetAllLanguages())
        languages.emplace_back(l.name, l.code);
    EXPECT_EQ(languages, (Languages{{"English", "en-US"},
                                    {"French", "fr"},
                                    {"German", "de"},
                                    {"Portuguese", "pt-BR"},
                                    {"Spanish", "es-419"}}));

    // clang-format off
    std::vector<std::string> read = {
        "UI/ui_yes", "UI/ui_no", "UI/ui_ok", "UI/ui_cancel", "UI/ui_maybelater", "UI/ui_exit_prompt",
        "UI/app-rating_message", "UI/app-rating_message_yes", "UI/app-rating_message_no",
        "UI/RemoteNotification_PopUp_UserNotice", "UI/bug_report_description",
        "UI/bug_report_success", "UI/bug_report_fail", "UI/ms_error_generic_download",
        "Messages/ms_error_wifi_warning", "UI/ui_loading", "ParentCenter/Information_title",
        "ParentCenter/credits_title", "ParentCenter/help_title", "ParentCenter/settings_title",
        "App_Overview_02/app_overview_title", "ParentGate/pg_fail", "CrossPromo/more_from",
        "CrossPromo/sale_label", "CrossPromo/preregister_label", "CrossPromo/preorder_label"};
    // clang-format on
    std::set<std::string> known;
    for (const auto& t : Localisation::kScriptTerms) {
        known.emplace(t.term);
        std::string term(t.term);
        if (term.starts_with("Languages/") ||
            (term.starts_with("CrossPromo/") && term.ends_with("_title") &&
             !term.ends_with("_preorder_title")))
            read.push_back(term);
    }
    for (const auto& t : Localisation::kKeyTerms) known.emplace(t.key);

    // Straight from the file: the package would fill a missing French text with the English one.
    auto doc = nlohmann::json::parse(ReadFile("content/Resources/Localization/Terms.json"));
    const auto& terms = doc.at("terms");
    auto text = [&](const std::string& term, const char* language) {
        return terms.contains(term) ? terms[term].value(language, std::string()) : std::string();
    };
    for (const auto& term : read) {
        EXPECT_TRUE(known.contains(term)) << term;
        for (const char* language : {"English", "French"})
            EXPECT_FALSE(text(term, language).empty()) << term << " in " << language;
    }
    for (const auto& t : Localisation::kScriptTerms)
        EXPECT_FALSE(text(std::string(t.term), "English").empty()) << t.term;
    for (const auto& entry : terms.items()) {
        EXPECT_TRUE(known.contains(entry.key()))
            << "the tables hold an unknown term " << entry.key();
        EXPECT_FALSE(text(entry.key(), "English").empty()) << entry.key();
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

}  // namespace
