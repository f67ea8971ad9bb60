// The layer check of quoted type names: a library names, as a dotted string ("Tamblin.Ui.X", or
// a namespace prefix "Tamblin.Ui."), only types of itself and of the libraries it links, as it
// includes only their headers. Names map to libraries through the registered types: an exact
// registered name is its type's, any other name is its longest registered namespace's (a
// namespace several libraries register under belongs to each of them).
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Carries its text along with its path, so the check can run on files made up in a test as well as
// on files read from disk.
struct SourceFile {
    std::string path;  // relative to the project root
    std::string text;
};

// The libraries' folders and the folders each reaches through its links, from the lines
// "target folder: linked-folder ..." that tests/CMakeLists.txt writes.
class LinkGraph {
public:
    // A line with a colon gives its folder an entry even when no links follow, so "base base:"
    // still makes base a library folder. The target's name is read just to step over it, and two
    // targets in one folder merge their links into one set.
    static LinkGraph Parse(const std::string& links) {
        LinkGraph graph;
        std::istringstream in(links);
        std::string line;
        while (std::getline(in, line)) {
            std::size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::istringstream head(line.substr(0, colon));
            std::string target, folder;
            head >> target >> folder;
            auto& linked = graph.links_[folder];
            std::istringstream rest(line.substr(colon + 1));
            for (std::string to; rest >> to;) linked.insert(to);
        }
        return graph;
    }

    // The library folder a project path lies in: the longest one it starts with.
    std::optional<std::string> FolderOf(std::string_view path) const {
        // The added slash keeps "base" from claiming "baseline/x.cpp", and the size comparison
        // lets a nested folder win: with both "packs" and "packs/pond" known, "packs/pond/p.cpp"
        // belongs to the latter. A path under no folder gives nullopt.
        std::optional<std::string> found;
        for (const auto& [folder, linked] : links_)
            if (path.starts_with(folder + "/") && (!found || folder.size() > found->size()))
                found = folder;
        return found;
    }

    bool Reaches(const std::string& from, const std::string& to) const {
        // Walks the links depth first. Starting from the folder itself makes it reach itself, so a
        // library may name its own types; the seen set keeps a cycle of links from looping for
        // ever.
        std::set<std::string> seen = {from};
        std::vector<std::string> open = {from};
        while (!open.empty()) {
            std::string next = open.back();
            open.pop_back();
            if (next == to) return true;
            auto linked = links_.find(next);
            // A linked folder without a line of its own is a dead end, not an error.
            if (linked == links_.end()) continue;
            for (const auto& folder : linked->second)
                if (seen.insert(folder).second) open.push_back(folder);
        }
        return false;
    }

    std::vector<std::string> Folders() const {
        std::vector<std::string> folders;
        for (const auto& [folder, linked] : links_) folders.push_back(folder);
        return folders;
    }

private:
    std::map<std::string, std::set<std::string>> links_;
};

struct QuotedName {
    std::string name;
    // Position of the opening quote in the whole text, not in its line; this ties a match to a
    // registration found by a separate search.
    std::size_t offset = 0;
    int line = 0;
    bool registration = false;  // the full name of an ENGINE_REGISTER or MakeType
};

// Dotted names in string literals outside comments ("Ns.Type", "Ns.Sub.", "Ns.Generic`1").
std::vector<QuotedName> QuotedNames(const std::string& text) {
    // The pattern includes both quotes, so the whole literal has to be a name: "Game.Pond."
    // matches, "Game." and "speed" do not. "Frog.json" matches too and drops out later because no
    // library owns it. The re delimiter is needed because the pattern itself contains a
    // parenthesis followed by a quote.
    static const std::regex kName(R"re("([A-Z][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_`]*)+\.?)")re");
    std::vector<QuotedName> names;
    // The first literal after a registration's opening, unless a statement or body comes first
    // (the macro's own definition).
    std::set<std::size_t> registered;
    for (std::string_view opener : {"ENGINE_REGISTER(", "MakeType<"}) {
        for (std::size_t at = text.find(opener); at != std::string::npos;
             at = text.find(opener, at + 1)) {
            // Searches the whole text rather than one line, because a registration may put its
            // name on the line after the opener.
            std::size_t quote = text.find('"', at);
            if (quote == std::string::npos) break;
            std::string_view between(text.data() + at, quote - at);
            if (between.find_first_of(";{") == std::string_view::npos) registered.insert(quote);
        }
    }
    std::size_t lineStart = 0;
    for (int number = 1; lineStart < text.size(); ++number) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        std::string line = text.substr(lineStart, lineEnd - lineStart);
        // Cut a line comment: a "//" outside any literal.
        bool inLiteral = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Inside a literal a backslash hides the next character, so an escaped quote does not
            // end the literal early.
            if (line[i] == '\\' && inLiteral) {
                ++i;
            } else if (line[i] == '"') {
                inLiteral = !inLiteral;
            } else if (!inLiteral && line.compare(i, 2, "//") == 0) {
                // Cutting off the tail leaves earlier positions unchanged, so lineStart plus a
                // match's position is still its offset in the full text.
                line.resize(i);
                break;
            }
        }
        for (std::sregex_iterator it(line.begin(), line.end(), kName), end; it != end; ++it) {
            std::size_t offset = lineStart + static_cast<std::size_t>(it->position(0));
            names.push_back({(*it)[1], offset, number, registered.contains(offset)});
        }
        lineStart = lineEnd + 1;
    }
    return names;
}

// "Game.Pond.Frog" gives "Game.Pond" and "Game" gives an empty string, which ends the climb when
// registrations are recorded.
std::string NamespaceOf(const std::string& name) {
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(0, dot);
}

// Works in two passes, gathering registrations and references first and judging afterwards,
// because a type may be registered in a later file than the one that names it. The references
// point into files, which must not change meanwhile.
std::vector<std::string> TypeNameFaults(const LinkGraph& graph,
                                        const std::vector<SourceFile>& files) {
    std::map<std::string, std::string> typeFolder;
    std::map<std::string, std::set<std::string>> namespaceFolders;
    std::vector<std::pair<const SourceFile*, QuotedName>> references;
    for (const auto& file : files) {
        auto folder = graph.FolderOf(file.path);
        if (!folder) continue;
        for (auto& quoted : QuotedNames(file.text)) {
            if (!quoted.registration) {
                references.emplace_back(&file, std::move(quoted));
                continue;
            }
            // If a name is registered twice, emplace keeps the first folder met.
            typeFolder.emplace(quoted.name, *folder);
            // Records the folder under each enclosing namespace: "Game.Pond.Frog" enters
            // packs/pond under "Game.Pond" and "Game". The lookup below stops before one-segment
            // names, so the "Game" entry decides nothing.
            for (std::string ns = NamespaceOf(quoted.name); !ns.empty(); ns = NamespaceOf(ns))
                namespaceFolders[ns].insert(*folder);
        }
    }
    std::vector<std::string> faults;
    for (const auto& [file, quoted] : references) {
        // Dereferencing is valid because files without a folder were skipped before their
        // references were stored.
        const std::string from = *graph.FolderOf(file->path);
        std::string name = quoted.name;
        // "Game.Pond." is looked up as "Game.Pond", while the message still quotes the name as
        // written.
        if (name.ends_with('.')) name.pop_back();
        std::set<std::string> owners;
        if (auto type = typeFolder.find(name); type != typeFolder.end()) {
            owners.insert(type->second);
        } else {
            // A root of one segment ("Tamblin") is everybody's: it names no library.
            for (std::string ns = name; ns.find('.') != std::string::npos && owners.empty();
                 ns = NamespaceOf(ns))
                if (auto found = namespaceFolders.find(ns); found != namespaceFolders.end())
                    owners = found->second;
        }
        if (owners.empty()) continue;  // no library's name
        // One reachable owner is enough, since a shared namespace does not tell which of its
        // libraries is meant.
        bool reachable = std::any_of(owners.begin(), owners.end(), [&](const std::string& owner) {
            return graph.Reaches(from, owner);
        });
        if (!reachable) {
            std::string list;
            for (const auto& owner : owners) list += (list.empty() ? "" : ", ") + owner;
            faults.push_back(file->path + ":" + std::to_string(quoted.line) + " names \"" +
                             quoted.name + "\" of " + list);
        }
    }
    return faults;
}

// Throws on a file that cannot be opened, so the test fails instead of passing with that file's
// names unchecked.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const fs::path kRoot = TAMBLIN_SOURCE_DIR;

std::vector<SourceFile> LibrarySources(const LinkGraph& graph) {
    static const std::set<std::string> kExtensions = {".h", ".hpp", ".inl", ".cpp", ".cc"};
    std::set<std::string> tops;
    // "packs/pond" is cut to "packs", and the set keeps a shared top folder from being walked
    // twice. Files picked up outside a library folder are dropped later by FolderOf.
    for (const auto& folder : graph.Folders()) tops.insert(folder.substr(0, folder.find('/')));
    std::vector<SourceFile> files;
    // Paths are made relative to the root with forward slashes, the form the folder names in the
    // link graph have.
    for (const auto& top : tops)
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / top))
            if (entry.is_regular_file() && kExtensions.contains(entry.path().extension().string()))
                files.push_back(
                    {fs::relative(entry.path(), kRoot).generic_string(), ReadFile(entry.path())});
    return files;
}

TEST(TypeNameLayersTest, AQuotedNameOfALibraryNotLinkedIsAFault) {
    // Here mid does not link packs/pond, while packs/pond links mid, so the same pair of libraries
    // shows both a forbidden and an allowed direction.
    auto graph = LinkGraph::Parse(
        "base base:\n"
        "mid mid: base\n"
        "side side: base\n"
        "packs_pond packs/pond: mid base\n");
    // "Game.Shared" puts base under the root "Game", yet "Game.Thing" must stay without an owner.
    // The file in loose lies in no library folder, so its "Game.Pond.Frog" is not judged.
    std::vector<SourceFile> files = {
        {"base/b.cpp",
         "ENGINE_REGISTER(B, void, \"Game.Base.B\")\n"
         "ENGINE_REGISTER(Shared, void, \"Game.Shared\")\n"},
        {"mid/m.cpp",
         "ENGINE_REGISTER(M, Base,\n    \"Game.Mid.M\", t.Field(\"speed\", &M::speed))\n"
         "auto* b = Find(\"Game.Base.B\");\n"
         "auto* p = Find(\"Game.Pond.Frog\");  // registered above\n"
         "const char* kPond = \"Game.Pond.\";\n"
         "// \"Game.Pond.Lily\" in a comment\n"
         "auto* own = Find(\"Game.Mid.Other\");\n"
         "auto* either = Find(\"Game.Thing\");\n"
         "auto* deep = Find(\"Game.Pond.Deep.Lily\");\n"
         "auto* file = Open(\"Frog.json\");\n"},
        {"side/s.cpp", "auto* m = Find(\"Game.Mid.M\");\n"},
        {"packs/pond/p.cpp",
         "ENGINE_REGISTER(Frog, M, \"Game.Pond.Frog\")\n"
         "auto* m = Find(\"Game.Mid.M\");\n"},
        {"loose/l.cpp", "auto* f = Find(\"Game.Pond.Frog\");\n"},
    };
    EXPECT_THAT(
        TypeNameFaults(graph, files),
        ::testing::UnorderedElementsAre("mid/m.cpp:4 names \"Game.Pond.Frog\" of packs/pond",
                                        "mid/m.cpp:5 names \"Game.Pond.\" of packs/pond",
                                        "mid/m.cpp:9 names \"Game.Pond.Deep.Lily\" of packs/pond",
                                        "side/s.cpp:1 names \"Game.Mid.M\" of mid"));
}

TEST(TypeNameLayersTest, EveryQuotedNameOfTheGameFoldersIsOfALinkedLibrary) {
    auto graph = LinkGraph::Parse(ReadFile(TAMBLIN_LAYER_LINKS));
    // Guards against an empty or misread link list: with no folders known, no file would be judged
    // and the check would pass without testing anything.
    ASSERT_TRUE(graph.FolderOf("engine/core/type_info.h"));
    auto files = LibrarySources(graph);
    auto faults = TypeNameFaults(graph, files);
    std::string lines;
    for (const auto& fault : faults) lines += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << "quoted type names of libraries not linked:" << lines;
}

}  // namespace
