// The layer check: the table of docs/engine.md ("Directories and layers") against every include
// of the game's folders and every direct link of their libraries, so the doc and the build cannot
// drift apart.
#include <gmock/gmock.h>

#include <algorithm>
#include <charconv>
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

// Compared with the whole line, so trailing text after the heading would keep the section from
// being found.
constexpr std::string_view kSection = "## Directories and layers";
// Taken literally: the table spells an entry "packs/<pack>", and EntryOf rebuilds the same text to
// look a real pack up.
constexpr std::string_view kPackPattern = "<pack>";
constexpr std::string_view kKeptApart = "Kept apart: ";
// Folders whose own rule is "anything goes".
const std::set<std::string> kExempt = {"tests", "bench", "fuzz"};

// Collects what stands between pairs of backticks and drops trailing slashes: "`a/b/`, `c/`" gives
// "a/b" and "c". Text outside the backticks is ignored, so callers may pass a clause with its
// arrow and commas still in it.
std::vector<std::string> BacktickedFolders(std::string_view text) {
    std::vector<std::string> folders;
    for (std::size_t open = text.find('`'); open != std::string_view::npos;
         open = text.find('`', open)) {
        std::size_t close = text.find('`', open + 1);
        // An opening backtick without a partner ends the search; the folders found so far are
        // kept.
        if (close == std::string_view::npos) break;
        std::string folder(text.substr(open + 1, close - open - 1));
        while (!folder.empty() && folder.back() == '/') folder.pop_back();
        folders.push_back(std::move(folder));
        // Continues behind the closing backtick, which would otherwise be taken for the next
        // opening one.
        open = close + 1;
    }
    return folders;
}

// Returns the text between neighbouring bars, spaces included: "| 1 | `a/` | |" gives " 1 ", "
// `a/` " and " ". The results are views into `line` and last only as long as it does.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = line.find('|');
    while (start != std::string_view::npos) {
        std::size_t next = line.find('|', start + 1);
        if (next == std::string_view::npos) break;
        cells.push_back(line.substr(start + 1, next - start - 1));
        // The bar that closes one cell also opens the next.
        start = next;
    }
    return cells;
}

// Rows of folders, each row above the ones with lower numbers. An entry is a folder ("ui") or a
// folder of one library per sub-folder ("activities/<pack>"). A row numbered with a letter ("4b")
// ranks folders inside one entry of that row ("levels/heroes" inside "levels"): one library, whose
// folders keep to their own rows by the same rules, checked on includes alone.
class LayerTable {
public:
    // Reads one section of the document line by line into the maps, then validates the rules.
    // Validation waits until the end because a rule may name a folder whose row comes further
    // down. It throws std::runtime_error on a malformed table, so a table that is returned has
    // passed each check below.
    static LayerTable Parse(const std::string& markdown) {
        std::istringstream in(markdown);
        std::string line;
        bool inSection = false;
        LayerTable table;
        while (std::getline(in, line)) {
            // The space matters: a "### " heading does not match, so the lettered table under such
            // a heading still belongs to the section.
            if (line.starts_with("## ")) {
                if (inSection) break;
                inSection = line == kSection;
                continue;
            }
            if (inSection && line.starts_with(kKeptApart)) {
                // "Kept apart: `a/b/` → `c/`, `d/e/`."
                std::string_view rule = std::string_view(line).substr(kKeptApart.size());
                std::size_t arrow = rule.find("→");
                if (arrow == std::string_view::npos)
                    throw std::runtime_error("a kept-apart rule needs an arrow: " + line);
                auto from = BacktickedFolders(rule.substr(0, arrow));
                auto to = BacktickedFolders(rule.substr(arrow));
                // Rules for the same folder add up instead of replacing each other.
                for (const auto& f : from) table.only_[f].insert(to.begin(), to.end());
                continue;
            }
            if (!inSection || !line.starts_with("|")) continue;
            auto cells = SplitCells(line);
            if (cells.size() != 3)
                throw std::runtime_error("a layer row needs three cells: " + line);
            std::string_view rowText = cells[0];
            while (!rowText.empty() && rowText.front() == ' ') rowText.remove_prefix(1);
            int row = 0;
            // Parsing stops at the first character that is no digit. "2c " gives row 2 with `rest`
            // at the "c", which becomes the rank; "4 " stops at the space and gets no rank.
            // Leading spaces are stripped above because from_chars does not skip them.
            auto [rest, ec] = std::from_chars(rowText.data(), rowText.data() + rowText.size(), row);
            if (ec != std::errc{}) continue;  // the header and its rule
            char rank = rest != rowText.data() + rowText.size() && *rest >= 'a' && *rest <= 'z'
                            ? *rest
                            : '\0';
            // Lettered and plain rows share the parsing below but fill separate maps, as letters
            // are compared only inside one entry.
            auto& withinOf = rank ? table.subWithin_ : table.within_;
            for (auto& folder : BacktickedFolders(cells[1])) {
                if (rank)
                    table.subEntries_[folder] = {row, rank};
                else
                    table.entries_[folder].row = row;
            }
            // "`a/` → `b/`, `c/`; `d/` → `e/`"
            std::string_view within = cells[2];
            while (!within.empty()) {
                // Without a semicolon `end` is npos, and the clause is all that remains.
                std::size_t end = within.find(';');
                std::string_view clause = within.substr(0, end);
                // An empty cell has no arrow and adds no rule.
                if (std::size_t arrow = clause.find("→"); arrow != std::string_view::npos) {
                    auto from = BacktickedFolders(clause.substr(0, arrow));
                    auto to = BacktickedFolders(clause.substr(arrow));
                    for (const auto& f : from) withinOf[f].insert(to.begin(), to.end());
                }
                if (end == std::string_view::npos) break;
                within.remove_prefix(end + 1);
            }
        }
        // Also reached when the heading is not found at all, so a renamed section cannot pass as
        // an empty table.
        if (table.entries_.empty())
            throw std::runtime_error("no layer table under " + std::string(kSection));
        // Both folders must stand in the same row, since MayInclude consults these rules only when
        // the rows are equal. The contains checks come first so that operator[] does not insert
        // the folder it is asked about.
        for (const auto& [from, targets] : table.within_)
            for (const auto& to : targets)
                if (!table.entries_.contains(from) || !table.entries_.contains(to) ||
                    table.entries_[from].row != table.entries_[to].row)
                    throw std::runtime_error(
                        "a within-row entry names folders of two rows: " + from + " → " + to);
        for (const auto& [folder, sub] : table.subEntries_) {
            // The trailing slash makes the folder read as a path inside its owner: "split/one/"
            // lies in "split", whose row 2 must equal the number in "2b". A folder that is an
            // entry of its own finds itself as owner and is refused.
            auto owner = table.FolderOf(folder + "/");
            if (!owner || *owner == folder || table.entries_.at(*owner).row != sub.row)
                throw std::runtime_error("a lettered row names a folder outside its row: " +
                                         folder);
        }
        for (const auto& [from, targets] : table.subWithin_)
            for (const auto& to : targets)
                if (!table.subEntries_.contains(from) || !table.subEntries_.contains(to) ||
                    table.subEntries_[from].rank != table.subEntries_[to].rank)
                    throw std::runtime_error(
                        "a within-row entry names folders of two rows: " + from + " → " + to);
        // The folder kept apart must be an entry itself, but its targets may lie deeper:
        // `base/core/` is accepted because it lies in "base".
        for (const auto& [from, targets] : table.only_) {
            if (!table.entries_.contains(from))
                throw std::runtime_error("a kept-apart rule names a folder of no row: " + from);
            for (const auto& to : targets)
                if (!table.FolderOf(to + "/"))
                    throw std::runtime_error("a kept-apart rule names a folder of no row: " + to);
        }
        return table;
    }

    // The table folder a project path lies in ("ui/x.h": "ui"; "activities/pond/a.h":
    // "activities/pond"; a folder the table names inside another is its own: "ui/sub/y.h" is
    // "ui/sub" when the table names `ui/sub/`), or nothing when the table does not name it.
    std::optional<std::string> FolderOf(std::string_view path) const {
        std::optional<std::string> nested;
        // The longest matching entry wins, so "mid/apart/a.h" belongs to "mid/apart" and not to
        // "mid". The added slash keeps "mid/apartment/b.cpp" out of "mid/apart".
        for (const auto& [entry, row] : entries_)
            if (entry.find('/') != std::string::npos && path.starts_with(entry + "/") &&
                (!nested || entry.size() > nested->size()))
                nested = entry;
        if (nested) return nested;
        std::string top(path.substr(0, path.find('/')));
        // Plain top folders are tried only after the nested entries, which would otherwise be
        // hidden by the folder around them.
        if (entries_.contains(top)) return top;
        if (!entries_.contains(top + "/" + std::string(kPackPattern))) return std::nullopt;
        std::size_t slash = path.find('/');
        // A bare name of a pack folder names no pack.
        if (slash == std::string_view::npos) return std::nullopt;
        std::string_view rest = path.substr(slash + 1);
        std::size_t end = rest.find('/');
        // "packs/loose.h" has no second slash and belongs to no pack, while "packs/pond/p.h" goes
        // on to give "packs/pond".
        if (end == std::string_view::npos || end == 0)
            return std::nullopt;  // a file beside the packs
        return top + "/" + std::string(rest.substr(0, end));
    }

    // Whether the table ranks the folders inside this entry.
    bool HasSubFolders(const std::string& folder) const {
        // Asks FolderOf for the owner of each ranked folder: "split/one/" gives "split", so
        // "split" has sub-folders and "mid" has none.
        return std::any_of(subEntries_.begin(), subEntries_.end(),
                           [&](const auto& sub) { return FolderOf(sub.first + "/") == folder; });
    }

    // The ranked folder a path of such an entry lies in, or nothing.
    std::optional<std::string> SubFolderOf(std::string_view path) const {
        std::optional<std::string> found;
        // As in FolderOf, the longest match wins. A file directly in the entry, such as
        // "split/loose.h", matches none.
        for (const auto& [sub, entry] : subEntries_)
            if (path.starts_with(sub + "/") && (!found || sub.size() > found->size())) found = sub;
        return found;
    }

    // Decides between two ranked folders of the same entry. Both names must come from SubFolderOf,
    // as at() throws for a folder without a rank.
    bool SubMayInclude(const std::string& from, const std::string& to) const {
        if (from == to) return true;
        const SubEntry& fromEntry = subEntries_.at(from);
        const SubEntry& toEntry = subEntries_.at(to);
        // Earlier letters are lower: a folder of row "2c" may include one of "2a", and not the
        // other way round.
        if (toEntry.rank != fromEntry.rank) return toEntry.rank < fromEntry.rank;
        auto allowed = subWithin_.find(from);
        // Equal ranks need an explicit rule, which holds in one direction only: "split/one" may
        // include "split/two", but not the reverse.
        return allowed != subWithin_.end() && allowed->second.contains(to);
    }

    // `header` is the included path; empty for a link, which names only the library's folder.
    bool MayInclude(const std::string& from, const std::string& to,
                    std::string_view header = {}) const {
        if (from == to) return true;
        const std::string fromEntry = EntryOf(from);
        // The rule replaces the row comparison and does not add to it. "mid/apart" may include
        // "base/core/x.h" but not "base/other/y.h", although "base" is a lower row.
        if (auto only = only_.find(fromEntry); only != only_.end()) {
            for (const auto& allowed : only->second) {
                // A header is matched against the full prefix. A link knows only the library, so a
                // rule naming `base/core/` permits linking all of "base".
                if (header.empty() ? FolderOf(allowed + "/") == to
                                   : header.starts_with(allowed + "/"))
                    return true;
            }
            return false;
        }
        // Packs are replaced by their pattern, so "packs/pond" and "packs/wood" land on the same
        // row. One may include the other only if a rule names the pattern on both sides.
        const std::string toEntry = EntryOf(to);
        int fromRow = entries_.at(fromEntry).row;
        int toRow = entries_.at(toEntry).row;
        // A lower number is a lower layer: row 3 may include row 2, and row 2 may not include row
        // 3.
        if (toRow != fromRow) return toRow < fromRow;
        auto allowed = within_.find(fromEntry);
        return allowed != within_.end() && allowed->second.contains(toEntry);
    }

private:
    struct Entry {
        int row = 0;
    };
    // The number is needed only while parsing, to check the owner's row; later decisions go by the
    // letter.
    struct SubEntry {
        int row = 0;
        char rank = 0;
    };

    // Maps a folder given by FolderOf back to its key in the table. "hub" is a key already, while
    // "packs/pond" becomes "packs/<pack>".
    std::string EntryOf(const std::string& folder) const {
        if (entries_.contains(folder)) return folder;
        return folder.substr(0, folder.find('/')) + "/" + std::string(kPackPattern);
    }

    // Keyed by the folder as the table writes it, without the trailing slash.
    std::map<std::string, Entry> entries_;
    // For each folder, those of its own row that it may include. The permission is not mutual.
    std::map<std::string, std::set<std::string>> within_;
    // Folders kept apart: what each may include, as path prefixes.
    std::map<std::string, std::set<std::string>> only_;
    std::map<std::string, SubEntry> subEntries_;
    // The same one-way permissions between folders of equal letter.
    std::map<std::string, std::set<std::string>> subWithin_;
};

// Carries the text along with the path, so the checks touch no disk and the fixtures can be
// written as strings.
struct SourceFile {
    std::string path;  // relative to the project root
    std::string text;
};

struct Include {
    std::string path;   // the including file
    std::string where;  // "file:line"
    std::string header;
    // The including file's folder as FolderOf gives it; files without one produce no Include.
    std::string from;
    std::optional<std::string> to;  // nothing for a project folder the table does not name
};

// Includes of project headers: those whose first path part is one of the project's top folders.
std::vector<Include> ProjectIncludes(const LayerTable& table, const std::vector<SourceFile>& files,
                                     const std::set<std::string>& topFolders) {
    // Allows spaces around the hash and both angle brackets and quotes. The hash must be the first
    // thing on the line apart from spaces, so an include behind "//" is not counted.
    static const std::regex kInclude(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
    std::vector<Include> includes;
    for (const auto& file : files) {
        auto from = table.FolderOf(file.path);
        // Nothing can be judged without a folder; IncludeFaults reports such a file by itself.
        if (!from) continue;
        std::istringstream in(file.text);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            // The plain search comes first to spare the regex on lines without the word.
            if (line.find("include") == std::string::npos ||
                !std::regex_search(line, match, kInclude))
                continue;
            std::string header = match[1];
            std::size_t slash = header.find('/');
            // Drops "vector" and "local.h" for having no slash, and "fmt/format.h" because "fmt"
            // is no project folder.
            if (slash == std::string::npos || !topFolders.contains(header.substr(0, slash)))
                continue;
            includes.push_back({file.path, file.path + ":" + std::to_string(number), header, *from,
                                table.FolderOf(header)});
        }
    }
    return includes;
}

// Checks first that each file has a place in the table, then that each project include is allowed,
// by rows and, inside one entry, by letters.
std::vector<std::string> IncludeFaults(const LayerTable& table,
                                       const std::vector<SourceFile>& files,
                                       const std::set<std::string>& topFolders) {
    std::vector<std::string> faults;
    for (const auto& file : files) {
        auto folder = table.FolderOf(file.path);
        // Inside an entry with ranked folders a file must lie in one of them, so "split/loose.h"
        // is a fault even though "split" is in the table.
        if (!folder || (table.HasSubFolders(*folder) && !table.SubFolderOf(file.path)))
            faults.push_back(file.path + " lies in no folder of the layer table");
    }
    for (const auto& include : ProjectIncludes(table, files, topFolders)) {
        // A project header whose folder the table does not name is a fault as well, as with
        // "tests/kit/t.h" in the fixture.
        if (!include.to || !table.MayInclude(include.from, *include.to, include.header)) {
            faults.push_back(include.where + " includes " + include.header);
            // Keeps one include from being reported a second time by the letter check.
            continue;
        }
        // Letters count only between files of one entry. "top/z.cpp" including "split/low/l.h" is
        // settled by the rows alone.
        if (*include.to != include.from || !table.HasSubFolders(include.from)) continue;
        auto from = table.SubFolderOf(include.path);
        auto to = table.SubFolderOf(include.header);
        // A file without a ranked folder was reported in the first loop and is not judged again,
        // but a ranked file including such a header is a fault.
        if (from && (!to || !table.SubMayInclude(*from, *to)))
            faults.push_back(include.where + " includes " + include.header);
    }
    return faults;
}

// Lines of "target folder: linked-folder ...", as tests/CMakeLists.txt writes them.
std::vector<std::string> LinkFaults(const LayerTable& table, const std::string& links,
                                    const std::vector<Include>& includes) {
    // Works in two steps: the link lines are checked against the table and collected per folder,
    // then each include that crosses folders must find its folder among the collected links.
    std::vector<std::string> faults;
    std::map<std::string, std::set<std::string>> linkedBy;
    std::istringstream in(links);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::istringstream head(line.substr(0, colon));
        std::string target, folder;
        // For "packs_pond packs/pond: packs/wood" this reads the target "packs_pond" and the
        // folder "packs/pond"; the linked folders follow the colon.
        head >> target >> folder;
        auto from = table.FolderOf(folder + "/");
        if (!from) {
            faults.push_back(target + " is built in " + folder + ", no folder of the layer table");
            continue;
        }
        linkedBy[*from];
        std::istringstream rest(line.substr(colon + 1));
        for (std::string linked; rest >> linked;) {
            auto to = table.FolderOf(linked + "/");
            // A refused link is not collected, so an include relying on it is reported too. No
            // header is passed, so a kept-apart rule is judged by library.
            if (!to || !table.MayInclude(*from, *to))
                faults.push_back(target + " links the library of " + linked);
            else if (*to != *from)
                linkedBy[*from].insert(*to);
        }
    }
    std::set<std::string> reported;
    for (const auto& include : includes) {
        // Includes to folders unknown to the table are left to IncludeFaults, and a library needs
        // no link to itself.
        if (!include.to || *include.to == include.from) continue;
        auto linked = linkedBy.find(include.from);
        // Links are pooled by folder, so with several targets in one folder a link of one of them
        // is enough. Only direct links are in the set.
        if (linked != linkedBy.end() && linked->second.contains(*include.to)) continue;
        if (reported.insert(include.from + " " + *include.to).second)
            faults.push_back(include.from + " includes " + *include.to + " (" + include.where +
                             ") but its library does not link it");
    }
    return faults;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Throws so that a missing document or link list fails the test instead of reading as empty
    // text.
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const fs::path kRoot = TAMBLIN_SOURCE_DIR;

std::set<std::string> TopFolders() {
    std::set<std::string> folders;
    // Looks at direct children only and skips names with a leading dot, such as ".git".
    for (const auto& entry : fs::directory_iterator(kRoot))
        if (entry.is_directory() && !entry.path().filename().string().starts_with("."))
            folders.insert(entry.path().filename().string());
    return folders;
}

// Every source and header of the folders that build a library (those with a CMakeLists.txt),
// the exempt ones aside.
std::vector<SourceFile> ProjectSources() {
    static const std::set<std::string> kExtensions = {".h", ".hpp", ".inl", ".cpp", ".cc"};
    std::vector<SourceFile> files;
    for (const auto& top : TopFolders()) {
        // The exempt folders are left out as including files, but they stay in TopFolders, so a
        // game file that includes "tests/kit/t.h" is still caught.
        if (kExempt.contains(top) || !fs::exists(kRoot / top / "CMakeLists.txt")) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
            if (!entry.is_regular_file() ||
                !kExtensions.contains(entry.path().extension().string()))
                continue;
            files.push_back(
                {fs::relative(entry.path(), kRoot).generic_string(), ReadFile(entry.path())});
        }
    }
    // Directory iteration has no fixed order. Sorting keeps the fault lists stable, along with the
    // include that LinkFaults names first.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

// Puts each fault on its own indented line, starting with a line break because the text is
// appended to a message.
std::string Lines(const std::vector<std::string>& faults) {
    std::string text;
    for (const auto& fault : faults) text += "\n  " + fault;
    return text;
}

// A small table with each kind of rule: a pack pattern, one-way permissions, a nested folder kept
// apart and lettered rows. The row after the next heading must not be read, so "ignored" stays
// unknown.
const char* const kFixtureTable = R"(# Doc
## Directories and layers
Words.

| Row | Folders | Within the row |
|---|---|---|
| 4 | `top/` | |
| 3 | `packs/<pack>/`, `hub/` | `hub/` → `packs/<pack>/` |
| 2 | `mid/`, `mid/apart/`, `side/`, `split/` | `mid/` → `mid/apart/` |
| 1 | `base/` | |

Kept apart: `mid/apart/` → `base/core/`.

### The folders of split/
| Row | Folders | Within the row |
|---|---|---|
| 2c | `split/top/` | |
| 2b | `split/one/`, `split/two/` | `split/one/` → `split/two/` |
| 2a | `split/low/` | |

## Next section
| 9 | `ignored/` | |
)";

// "tests" is listed without having a row, so including it is a fault; "ignored" is not listed, so
// including it passes as a foreign header.
const std::set<std::string> kFixtureFolders = {"top",  "packs", "hub",  "mid",
                                               "side", "split", "base", "tests"};

TEST(LayerTableTest, EveryIncludeOutsideItselfAndTheRowsBelowIsAFault) {
    auto table = LayerTable::Parse(kFixtureTable);
    std::vector<SourceFile> files = {
        {"mid/a.cpp",
         "#include \"mid/a.h\"\n"
         "#include <vector>\n"
         "#include <fmt/format.h>\n"
         "#include \"local.h\"\n"
         "#include \"base/x.h\"\n"
         "#include \"side/y.h\"\n"
         "  #  include   \"top/z.h\"\n"},
        {"base/b.h", "#include <mid/a.h>\n#include \"tests/kit/t.h\"\n#include \"ignored/i.h\"\n"},
        {"packs/pond/p.h",
         "#include \"packs/pond/q.h\"\n#include \"packs/wood/r.h\"\n#include \"hub/h.h\"\n"},
        {"hub/h.cpp", "#include \"packs/pond/p.h\"\n#include \"mid/a.h\"\n"},
        {"packs/loose.h", ""},
        {"ignored/i.cpp", ""},
    };
    // The matcher wants exactly these faults, so the includes that are missing here are thereby
    // checked as allowed: "base/x.h" from "mid", a pack's own header, and a pack included from
    // "hub".
    EXPECT_THAT(
        IncludeFaults(table, files, kFixtureFolders),
        ::testing::UnorderedElementsAre(
            "packs/loose.h lies in no folder of the layer table",
            "ignored/i.cpp lies in no folder of the layer table", "mid/a.cpp:6 includes side/y.h",
            "mid/a.cpp:7 includes top/z.h", "base/b.h:1 includes mid/a.h",
            "base/b.h:2 includes tests/kit/t.h", "packs/pond/p.h:2 includes packs/wood/r.h",
            "packs/pond/p.h:3 includes hub/h.h"));
}

TEST(LayerTableTest, ALinkAboveTheTableOrAnIncludedFolderLeftUnlinkedIsAFault) {
    auto table = LayerTable::Parse(kFixtureTable);
    std::vector<SourceFile> files = {
        {"mid/a.cpp", "#include \"base/x.h\"\n"},
        {"side/s.cpp", "#include \"base/x.h\"\n#include \"base/y.h\"\n"},
        {"hub/h.cpp", "#include \"packs/pond/p.h\"\n"},
    };
    // "hub" may link a pack through its within-row rule and "mid" as a lower row. "side" links
    // nothing, which shows only through its includes of "base".
    const std::string links =
        "mid mid: base\n"
        "side side:\n"
        "hub hub: packs/pond mid\n"
        "base base: mid\n"
        "packs_pond packs/pond: packs/wood\n"
        "stray ignored: base\n";
    EXPECT_THAT(LinkFaults(table, links, ProjectIncludes(table, files, kFixtureFolders)),
                ::testing::UnorderedElementsAre(
                    "base links the library of mid", "packs_pond links the library of packs/wood",
                    "stray is built in ignored, no folder of the layer table",
                    "side includes base (side/s.cpp:1) but its library does not link it"));
}

TEST(LayerTableTest, AFolderKeptApartIncludesOnlyWhatItsRuleNames) {
    auto table = LayerTable::Parse(kFixtureTable);
    // "mid/apartment" shares its first letters with the folder kept apart and must still count as
    // "mid". "side" is refused because it shares row 2 with "mid/apart" and has no rule for it.
    std::vector<SourceFile> files = {
        {"mid/apart/a.cpp",
         "#include \"mid/apart/a.h\"\n"
         "#include \"base/core/x.h\"\n"
         "#include \"base/other/y.h\"\n"
         "#include \"mid/m.h\"\n"},
        {"mid/m.cpp", "#include \"mid/apart/a.h\"\n#include \"base/other/y.h\"\n"},
        {"mid/apartment/b.cpp", "#include \"base/other/y.h\"\n"},
        {"side/s.cpp", "#include \"mid/apart/a.h\"\n"},
    };
    EXPECT_THAT(IncludeFaults(table, files, kFixtureFolders),
                ::testing::UnorderedElementsAre("mid/apart/a.cpp:3 includes base/other/y.h",
                                                "mid/apart/a.cpp:4 includes mid/m.h",
                                                "side/s.cpp:1 includes mid/apart/a.h"));
    const std::string links =
        "apart mid/apart: base\n"
        "mid mid: mid/apart base\n"
        "wide mid/apart: side\n";
    // No includes are passed, so only the link lines are judged. "apart" may link "base" because
    // its rule names a folder inside it.
    EXPECT_THAT(LinkFaults(table, links, {}),
                ::testing::UnorderedElementsAre("wide links the library of side"));
}

TEST(LayerTableTest, TheFoldersOfALetteredRowKeepToTheirOwnRows) {
    auto table = LayerTable::Parse(kFixtureTable);
    // Covers an allowed include down the letters, the one-way rule between "split/one" and
    // "split/two" from both sides, and a header lying beside the ranked folders.
    std::vector<SourceFile> files = {
        {"split/top/t.cpp",
         "#include \"split/one/o.h\"\n#include \"split/low/l.h\"\n#include \"base/x.h\"\n"},
        {"split/one/o.cpp", "#include \"split/two/w.h\"\n#include \"split/top/t.h\"\n"},
        {"split/two/w.cpp", "#include \"split/one/o.h\"\n#include \"split/loose.h\"\n"},
        {"split/low/l.h", "#include \"split/low/m.h\"\n#include \"base/x.h\"\n"},
        {"split/loose.h", ""},
        {"top/z.cpp", "#include \"split/low/l.h\"\n"},
    };
    EXPECT_THAT(
        IncludeFaults(table, files, kFixtureFolders),
        ::testing::UnorderedElementsAre("split/loose.h lies in no folder of the layer table",
                                        "split/one/o.cpp:2 includes split/top/t.h",
                                        "split/two/w.cpp:1 includes split/one/o.h",
                                        "split/two/w.cpp:2 includes split/loose.h"));
}

TEST(LayerTableTest, AWithinRowEntryAcrossRowsIsRefused) {
    // Refused even though the rows alone would let "a" include "b": a within-row rule has to stay
    // within its row.
    EXPECT_THROW(LayerTable::Parse(
                     "## Directories and layers\n| 2 | `a/` | `a/` → `b/` |\n| 1 | `b/` | |\n"),
                 std::runtime_error);
    EXPECT_THROW(LayerTable::Parse("## Other\n| 1 | `a/` | |\n"), std::runtime_error);
    // "b" has no row, so the kept-apart rule has nothing to apply to.
    EXPECT_THROW(LayerTable::Parse("## Directories and layers\n| 1 | `a/` | |\n"
                                   "Kept apart: `b/` → `a/`.\n"),
                 std::runtime_error);
    // A lettered row inside a folder of another row, or a within-row entry across lettered rows.
    EXPECT_THROW(LayerTable::Parse("## Directories and layers\n| 2 | `a/` | |\n| 1 | `b/` | |\n"
                                   "| 1a | `a/x/` | |\n"),
                 std::runtime_error);
    // Both folders belong to "a" in row 1, but the rule crosses from letter b to letter a.
    EXPECT_THROW(LayerTable::Parse("## Directories and layers\n| 1 | `a/` | |\n"
                                   "| 1b | `a/x/` | `a/x/` → `a/y/` |\n| 1a | `a/y/` | |\n"),
                 std::runtime_error);
}

// Loads the real table and sources anew for each test. A malformed table throws while the fixture
// is being built, before a test body runs.
class ProjectLayersTest : public ::testing::Test {
protected:
    LayerTable table = LayerTable::Parse(ReadFile(kRoot / "docs/engine.md"));
    std::set<std::string> topFolders = TopFolders();
    std::vector<SourceFile> files = ProjectSources();
};

TEST_F(ProjectLayersTest, EveryIncludeOfTheGameFoldersKeepsToTheTable) {
    // With no sources found the fault list would be empty too, and the test would pass without
    // having checked a thing.
    ASSERT_FALSE(files.empty());
    auto faults = IncludeFaults(table, files, topFolders);
    EXPECT_TRUE(faults.empty()) << "includes against the layer table of docs/engine.md:"
                                << Lines(faults);
}

TEST_F(ProjectLayersTest, EveryLibraryLinksTheFoldersItIncludesAndNothingAbove) {
    std::string links = ReadFile(TAMBLIN_LAYER_LINKS);
    // Makes sure the list was written in the expected form: lines without a colon are skipped, so
    // a file of another shape would yield no link faults.
    ASSERT_NE(links.find("engine engine:"), std::string::npos) << links;
    // The includes come from the same sources as in the test above, so a link is demanded only
    // where a file really includes the other folder.
    auto faults = LinkFaults(table, links, ProjectIncludes(table, files, topFolders));
    EXPECT_TRUE(faults.empty()) << "links against the layer table of docs/engine.md:"
                                << Lines(faults);
}

}  // namespace
