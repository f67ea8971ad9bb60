#!/usr/bin/env python3
"""Writes the term accessors of app/localization/terms/ from the term list
app/localization/terms.txt, and the test's index of them, tests/app/term_index.h.

Run from anywhere: python3 scripts/generate_term_accessors.py
The generated files are committed; the build does not run this script.

Term list lines are "<families> <category>/<term part>"; families are S (ScriptLocalization)
and K (LocalizationKey and LocalizationValue). Blank lines and lines starting with "#" are skipped.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TERM_LIST = ROOT / "app" / "localization" / "terms.txt"
OUT = ROOT / "app" / "localization" / "terms"
TEST_OUT = ROOT / "tests" / "app"

HEADER = (
    "// Generated from app/localization/terms.txt by scripts/generate_term_accessors.py; do not\n"
    "// edit. To change a term, edit the term list and run:\n"
    "//   python3 scripts/generate_term_accessors.py\n"
    "// clang-format off\n"
)

CPP_KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast requires return
short signed sizeof static static_assert static_cast struct switch template this thread_local
throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
xor xor_eq
""".split())
# Names the generated code itself uses inside the classes.
RESERVED = {"GetLocalization", "ScriptLocalization", "LocalizationKey", "LocalizationValue"}


class TermListError(Exception):
    pass


def identifier(text):
    """The accessor name of a category or term part: every non-identifier character becomes '_'."""
    name = re.sub(r"[^A-Za-z0-9_]", "_", text)
    if not name or name[0].isdigit():
        name = "_" + name
    return name


def check_identifier(name, where):
    if name in CPP_KEYWORDS or name in RESERVED:
        raise TermListError(f"{where}: '{name}' can't be used as an accessor name")
    # Names with a double underscore are reserved in C++, but the accessor rule makes them
    # (English (en-us) -> English__en_us_); compilers accept them for members, so let them pass.


def read_term_list(path):
    """Returns (s_terms, k_terms): lists of (category, term part) in term-list order."""
    s_terms, k_terms = [], []
    seen = set()
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        marks, _, term = line.partition(" ")
        term = term.strip()
        where = f"{path.name}:{number}"
        if not marks or set(marks) - {"S", "K"}:
            raise TermListError(f"{where}: families must be S, K or SK, not '{marks}'")
        if "/" not in term:
            raise TermListError(f"{where}: term '{term}' has no category")
        if term in seen:
            raise TermListError(f"{where}: term '{term}' appears twice")
        seen.add(term)
        category, part = term.split("/", 1)
        if "S" in marks:
            s_terms.append((category, part))
        if "K" in marks:
            k_terms.append((category, part))
    return s_terms, k_terms


def group(terms, family):
    """Category class name -> [(accessor name, full term)], checked for clashes."""
    classes, categories = {}, {}
    for category, part in terms:
        cls = identifier(category)
        prop = identifier(part)
        if categories.setdefault(cls, category) != category:
            raise TermListError(
                f"{family} categories '{categories[cls]}' and '{category}' are both class {cls}")
        check_identifier(cls, f"{family} category '{category}'")
        check_identifier(prop, f"{family} term '{category}/{part}'")
        if prop == cls:
            raise TermListError(f"{family} term '{category}/{part}' has the name of its class")
        members = classes.setdefault(cls, [])
        if any(p == prop for p, _ in members):
            raise TermListError(
                f"{family} term '{category}/{part}' clashes with another as {cls}::{prop}")
        members.append((prop, f"{category}/{part}"))
    return classes


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def fit(line, *wrapped):
    """The line when it fits the 100-column limit, else its wrapped form."""
    return line + "\n" if len(line) <= 100 else "".join(w + "\n" for w in wrapped)


def accessor_structs(classes, declaration):
    """The nested category structs of one family; `declaration` gives a member's lines."""
    out = []
    for cls, members in classes.items():
        out.append(f"    struct {cls} {{\n")
        out.extend(declaration(cls, prop) for prop, _ in members)
        out.append("    };\n")
    return out


LOOKUP_FLAGS = "true, 0, true, false, nullptr, std::nullopt, true"


def script_localization(s_classes):
    h = [HEADER, "#pragma once\n",
         "// Texts of the term list in the current language, read anew on every call.\n",
         "#include <string>\n\n", "struct ScriptLocalization {\n"]
    h += accessor_structs(s_classes, lambda cls, prop: f"        static std::string {prop}();\n")
    h.append("};\n")

    c = [HEADER, '#include "app/localization/terms/script_localization.h"\n\n',
         '#include <optional>\n\n#include "engine/l10n/localization_manager.h"\n\n',
         "using engine::LocalizationManager;\n\n",
         "// Every accessor asks the package with the same flags: fix right-to-left text, no line\n"
         "// length, keep numbers, leave parameters, no parameter root, the current language,\n"
         "// localised parameters allowed.\n"]
    for cls, members in s_classes.items():
        c.append("\n")
        for prop, term in members:
            call = "    return LocalizationManager::GetTranslation("
            c.append(f"std::string ScriptLocalization::{cls}::{prop}() {{\n")
            c.append(fit(f"{call}{cpp_string(term)}, {LOOKUP_FLAGS});",
                         f"{call}{cpp_string(term)},",
                         " " * len(call) + f"{LOOKUP_FLAGS});"))
            c.append("}\n")
    return "".join(h), "".join(c)


def localization_key(k_classes):
    def declaration(cls, prop):
        head = f"        static constexpr std::string_view {prop}() {{"
        key = cpp_string(f"{cls}/{prop}")
        return fit(f"{head} return {key}; }}", head, f"            return {key};", "        }")

    h = [HEADER, "#pragma once\n",
         "// Keys of the term list (category class, \"/\", property name), without any lookup.\n",
         "#include <string_view>\n\n", "namespace Localisation::ScriptLocalisation {\n\n",
         "struct LocalizationKey {\n"]
    h += accessor_structs(k_classes, declaration)
    h.append("};\n\n}  // namespace Localisation::ScriptLocalisation\n")
    return "".join(h)


def localization_value(k_classes):
    h = [HEADER, "#pragma once\n",
         "// Texts of the LocalizationKey keys in the current language, read anew on every call.\n",
         "#include <string>\n#include <string_view>\n\n",
         "namespace Localisation::ScriptLocalisation {\n\n", "struct LocalizationValue {\n",
         "    static std::string GetLocalization(std::string_view key);\n\n"]
    h += accessor_structs(k_classes, lambda cls, prop: f"        static std::string {prop}();\n")
    h.append("};\n\n}  // namespace Localisation::ScriptLocalisation\n")

    c = [HEADER, '#include "app/localization/terms/localization_value.h"\n\n',
         "#include <optional>\n\n",
         '#include "app/localization/terms/localization_key.h"\n',
         '#include "engine/l10n/localization_manager.h"\n\n',
         "namespace Localisation::ScriptLocalisation {\n\n",
         "std::string LocalizationValue::GetLocalization(std::string_view key) {\n",
         "    return engine::LocalizationManager::GetTranslation(\n",
         f"        key, {LOOKUP_FLAGS});\n",
         "}\n"]
    for cls, members in k_classes.items():
        c.append("\n")
        for prop, _ in members:
            head = f"std::string LocalizationValue::{cls}::{prop}() {{"
            body = f"return GetLocalization(LocalizationKey::{cls}::{prop}());"
            c.append(fit(f"{head} {body} }}", head, f"    {body}", "}"))
    c.append("\n}  // namespace Localisation::ScriptLocalisation\n")
    return "".join(h), "".join(c)


def term_index(s_classes, k_classes):
    """Every accessor beside the term it stands for, so a test can check the generated code
    against the term list without running this script."""
    s_count = sum(len(m) for m in s_classes.values())
    k_count = sum(len(m) for m in k_classes.values())
    h = [HEADER, "#pragma once\n",
         "// Every accessor of the three families beside its term, to check the generated code.\n",
         "#include <array>\n#include <string>\n#include <string_view>\n\n",
         '#include "app/localization/terms/localization_key.h"\n',
         '#include "app/localization/terms/localization_value.h"\n',
         '#include "app/localization/terms/script_localization.h"\n\n', "namespace Localisation {\n\n",
         "struct ScriptTerm {\n    std::string_view term;  // as the term list spells it\n",
         "    std::string (*accessor)();\n};\n\n",
         "struct KeyTerm {\n    std::string_view key;  // what keyAccessor returns\n",
         "    std::string_view (*keyAccessor)();\n    std::string (*valueAccessor)();\n};\n\n",
         f"inline constexpr std::array<ScriptTerm, {s_count}> kScriptTerms{{{{\n"]
    for cls, members in s_classes.items():
        for prop, term in members:
            accessor = f"&ScriptLocalization::{cls}::{prop}"
            h.append(fit(f"    {{{cpp_string(term)}, {accessor}}},",
                         f"    {{{cpp_string(term)},", f"     {accessor}}},"))
    h.append("}};\n\n")
    h.append(f"inline constexpr std::array<KeyTerm, {k_count}> kKeyTerms{{{{\n")
    for cls, members in k_classes.items():
        for prop, _ in members:
            h.append(f"    {{{cpp_string(cls + '/' + prop)},\n"
                     f"     &ScriptLocalisation::LocalizationKey::{cls}::{prop},\n"
                     f"     &ScriptLocalisation::LocalizationValue::{cls}::{prop}}},\n")
    h.append("}};\n\n}  // namespace Localisation\n")
    return "".join(h)


def main():
    try:
        s_terms, k_terms = read_term_list(TERM_LIST)
        s_classes = group(s_terms, "ScriptLocalization")
        k_classes = group(k_terms, "LocalizationKey")
    except (OSError, TermListError) as e:
        print(f"generate_term_accessors: {e}", file=sys.stderr)
        return 1
    sh, scpp = script_localization(s_classes)
    vh, vcpp = localization_value(k_classes)
    files = {
        OUT / "script_localization.h": sh,
        OUT / "script_localization.cpp": scpp,
        OUT / "localization_key.h": localization_key(k_classes),
        OUT / "localization_value.h": vh,
        OUT / "localization_value.cpp": vcpp,
        TEST_OUT / "term_index.h": term_index(s_classes, k_classes),
    }
    for path, text in files.items():
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.write_text(text, encoding="utf-8")
            print(f"wrote {path.relative_to(ROOT)}")
    print(f"ScriptLocalization: {len(s_classes)} classes, {len(s_terms)} properties; "
          f"LocalizationKey and LocalizationValue: {len(k_classes)} classes, "
          f"{len(k_terms)} properties each")
    return 0


if __name__ == "__main__":
    sys.exit(main())
