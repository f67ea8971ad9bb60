#include "engine/content/content_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/app/application.h"
#include "engine/app/quality_settings.h"
#include "engine/content/assets.h"
#include "engine/content/object_builder.h"
#include "engine/content/resources.h"
#include "engine/content/text_asset.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path g_root;

fs::path SceneFile(const std::string& name) {
    return g_root.empty() ? fs::path() : g_root / "Scenes" / (name + ".json");
}

std::string SceneDisplay(const std::string& name) {
    return "Scenes/" + name + ".json";
}

class ContentScenes : public SceneSource {
public:
    bool HasScene(const std::string& name) const override {
        std::error_code ec;
        return !g_root.empty() && fs::is_regular_file(SceneFile(name), ec);
    }
    void BuildScene(const std::string& name, Scene scene) override {
        auto doc = ObjectBuilder::ReadJsonFile(SceneFile(name), SceneDisplay(name));
        ObjectBuilder::BuildScene(doc, SceneDisplay(name), scene, nullptr);
    }
};

struct BuildSettings {
    std::vector<std::string> scenes;
    std::vector<std::string> qualityLevels;  // empty: the engine's own table stays
    std::optional<std::string> productName, companyName, identifier, version;
};

std::optional<std::string> ReadText(const nlohmann::json& doc, const std::string& field) {
    if (!doc.contains(field)) return std::nullopt;
    if (!doc[field].is_string())
        throw ContentError("build.json", "", field,
                           "expected a text, got " + detail::Describe(doc[field]));
    return doc[field].get<std::string>();
}

std::vector<std::string> ReadNames(const nlohmann::json& doc, const std::string& field) {
    std::vector<std::string> names;
    if (!doc.contains(field)) return names;
    if (!doc[field].is_array())
        throw ContentError("build.json", "", field,
                           "expected a list of names, got " + detail::Describe(doc[field]));
    for (auto& s : doc[field]) {
        if (!s.is_string())
            throw ContentError("build.json", "", field,
                               "expected names, got " + detail::Describe(s));
        names.push_back(s.get<std::string>());
    }
    return names;
}

// The build settings of build.json; nullopt without one.
std::optional<BuildSettings> ReadBuildSettings() {
    fs::path file = g_root / "build.json";
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    auto doc = ObjectBuilder::ReadJsonFile(file, "build.json");
    if (!doc.is_object()) throw ContentError("build.json", "", "", "expected {\"scenes\": [..]}");
    static const char* const kKeys[] = {"scenes",      "qualityLevels", "productName",
                                        "companyName", "identifier",    "version"};
    for (auto& [key, value] : doc.items())
        if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
            throw ContentError("build.json", "", key, "unknown key '" + key + "'");
    return BuildSettings{ReadNames(doc, "scenes"),     ReadNames(doc, "qualityLevels"),
                         ReadText(doc, "productName"), ReadText(doc, "companyName"),
                         ReadText(doc, "identifier"),  ReadText(doc, "version")};
}

std::vector<std::pair<std::string, Content::TextCheck>>& TextChecks() {
    static std::vector<std::pair<std::string, Content::TextCheck>> checks;
    return checks;
}

}  // namespace

bool Content::AddTextCheck(std::string resourcePath, TextCheck check) {
    TextChecks().emplace_back(std::move(resourcePath), check);
    return true;
}

void Content::Mount(const fs::path& root) {
    std::error_code ec;
    g_root = fs::absolute(root, ec).lexically_normal();
    World& w = World::Current();
    if (!fs::is_directory(g_root, ec))
        w.ReportContentError(fmt::format("Content folder '{}' does not exist", root.string()));
    AssetStore& store = AssetStore::Current();
    if (!store.sceneSourceAdded) {
        w.AddSceneSource(std::make_shared<ContentScenes>());
        store.sceneSourceAdded = true;
    }
    try {
        if (auto settings = ReadBuildSettings()) {
            w.SetBuildScenes(std::move(settings->scenes));
            if (!settings->qualityLevels.empty())
                QualitySettings::SetNames(std::move(settings->qualityLevels));
            if (settings->productName) Application::SetProductName(*settings->productName);
            if (settings->companyName) Application::SetCompanyName(*settings->companyName);
            if (settings->identifier) Application::SetIdentifier(*settings->identifier);
            if (settings->version) Application::SetVersion(*settings->version);
        }
    } catch (const ContentError& e) {
        w.ReportContentError(e.what());
    }
}

void Content::OverrideText(std::string resourcePath, const fs::path& file) {
    World& w = World::Current();
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    if (!fs::is_regular_file(file, ec) || !in) {
        w.ReportContentError(fmt::format("{}: cannot be read in place of Resources/{}",
                                         file.string(), resourcePath));
        return;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto& [path, check] : TextChecks()) {
        if (path != resourcePath) continue;
        try {
            check(text);
        } catch (const std::exception& e) {
            w.ReportContentError(fmt::format("{}: malformed: {}", file.string(), e.what()));
            return;
        }
    }
    AssetStore::Current().textOverrides[std::move(resourcePath)] = file;
}

const fs::path& Content::root() {
    return g_root;
}

std::vector<std::string> Content::Validate() {
    std::vector<std::string> errors;
    auto add = [&](const std::string& message) {
        if (std::find(errors.begin(), errors.end(), message) == errors.end())
            errors.push_back(message);
    };
    if (g_root.empty()) {
        add("No content folder is mounted");
        return errors;
    }
    std::optional<World> scratch;
    if (!World::TryCurrent()) scratch.emplace();
    World& w = World::Current();

    try {
        if (auto settings = ReadBuildSettings())
            for (auto& name : settings->scenes)
                if (!ContentScenes().HasScene(name))
                    add(ContentError("build.json", "", "scenes", "no scene '" + name + "'").what());
    } catch (const ContentError& e) {
        add(e.what());
    }

    std::vector<fs::path> files;
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(g_root / "Scenes", ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (auto& file : files) {
        std::string display = SceneDisplay(file.stem().string());
        // Built under an inactive holder: no callbacks, nothing found, all gone afterwards.
        SceneObject* holder = w.CreateSceneObject("[Validation]", w.persistentScene());
        holder->SetActive(false);
        try {
            auto doc = ObjectBuilder::ReadJsonFile(file, display);
            ConstructionScope construction;
            ObjectBuilder::BuildScene(doc, display, w.persistentScene(), holder->transform());
        } catch (const ContentError& e) {
            add(e.what());
        } catch (const std::exception& e) {
            add(display + ": " + e.what());
        }
        ObjectBuilder::Discard(holder);
    }
    for (auto& message : detail::ValidateResources()) add(message);
    for (auto& [path, check] : TextChecks()) {
        auto* text = Resources::Load<TextAsset>(path);
        if (!text) continue;
        try {
            check(text->text());
        } catch (const std::exception& e) {
            add(fmt::format("Resources/{}: malformed: {}", path, e.what()));
        }
    }
    return errors;
}

}  // namespace engine
