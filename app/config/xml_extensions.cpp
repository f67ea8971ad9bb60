/*
 * Writes and reads single XML elements, and fills or dumps a key/value store as a run of Meta
 * elements. The typed readers take an element's text through ReadElement and then parse it.
 * Numbers and booleans fall back to a default on bad text, while dates and Meta elements without a
 * Key throw. Each read moves the reader past its element, so calls must follow the document's
 * order.
 */
#include "app/config/xml_extensions.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "engine/core/ascii.h"

namespace Quillmoth::Configuration::Local {

namespace {

using engine::Ascii::Trim;

// Nothing on bad text, so each caller picks its own answer: ReadInt32 gives 0, ReadDate stops
// collecting parts.
std::optional<int> ParseInt32(std::string_view text) {
    return engine::Ascii::ParseInt<int>(Trim(text), engine::Ascii::Plus::Accepted);
}

// Strips the sign forms, currency symbol and commas that std::from_chars does not take, then lets
// it parse the rest. "(1,234.5)" loses its parentheses and sets negative, becomes "1234.5" without
// the comma, and gives -1234.5.
std::optional<float> ParseAnyNumber(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        text = Trim(text.substr(1, text.size() - 2));
    } else if (!text.empty() && (text.back() == '-' || text.back() == '+')) {
        // A trailing sign: "5-" gives -5 and "5+" gives 5.
        negative = text.back() == '-';
        text = Trim(text.substr(0, text.size() - 1));
    }
    constexpr std::string_view currency = "\xC2\xA4";  // the invariant culture's symbol
    if (text.starts_with(currency)) text = Trim(text.substr(currency.size()));
    if (text.ends_with(currency)) text = Trim(text.substr(0, text.size() - currency.size()));
    std::string digits;
    // Commas are dropped wherever they stand, without checking groups of three: "1,2,3" reads as
    // 123.
    for (char c : text)
        if (c != ',') digits += c;
    std::string_view number = digits;
    // std::from_chars accepts a leading minus but no plus.
    if (number.starts_with('+')) number.remove_prefix(1);
    float value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The end must be reached too, or "12abc" would pass as 12. A value out of float's range also
    // gives nothing.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

const engine::XmlWriterSettings& XmlExtensions::WriterSettings() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const engine::XmlWriterSettings settings{.Indent = true, .NewLineChars = "\n"};
    return settings;
}

const engine::XmlReaderSettings& XmlExtensions::ReaderSettings() {
    static const engine::XmlReaderSettings settings{.IgnoreComments = true,
                                                    .IgnoreWhitespace = true};
    return settings;
}

void XmlExtensions::WriteElement(engine::XmlWriter& writer, std::string_view name,
                                 const ContentAction& content,
                                 const std::vector<Attribute>& attributes) {
    writer.WriteStartElement(name);
    // Attributes belong to the start tag, so they must be written before any content.
    for (const Attribute& attribute : attributes)
        writer.WriteAttributeString(attribute.Key(), attribute.Value());
    // Calling an empty std::function throws, and WriteMeta passes one.
    if (content) content(writer);
    writer.WriteEndElement();
}

void XmlExtensions::WriteElement(engine::XmlWriter& writer, std::string_view name,
                                 std::string_view text) {
    writer.WriteStartElement(name);
    writer.WriteString(text);
    writer.WriteEndElement();
}

void XmlExtensions::WriteElement(engine::XmlWriter& writer, std::string_view name,
                                 const Date& date) {
    WriteElement(
        writer, name,
        fmt::format("{:04}/{:02}/{:02}", static_cast<int>(date.year()),
                    static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())));
}

void XmlExtensions::WriteMeta(engine::XmlWriter& writer, std::string_view key,
                              std::string_view value) {
    // The nullptr becomes an empty action, which leaves the element without content.
    WriteElement(writer, "Meta", nullptr,
                 {Attribute("Key", std::string(key)), Attribute("Value", std::string(value))});
}

const Quillmoth::Collections::IReadOnlyDataStore& XmlExtensions::WriteMeta(
    engine::XmlWriter& writer, const Quillmoth::Collections::IReadOnlyDataStore& store) {
    for (const auto& [key, value] : store.Items()) WriteMeta(writer, key, value);
    return store;
}

// Leaves the reader on the first node that is not a Meta; judging that node is up to the caller.
Quillmoth::Collections::IDataStore& XmlExtensions::ReadMeta(
    engine::XmlReader& reader, Quillmoth::Collections::IDataStore& store) {
    while (reader.IsStartElement("Meta")) {
        std::optional<std::string> key = reader.GetAttribute("Key");
        if (!key) throw engine::XmlException("A Meta element has no Key attribute.");
        store.SetItem(*key, reader.GetAttribute("Value").value_or(std::string()));
        // Steps past this Meta. Without it the loop would test the same element for ever.
        reader.Skip();
    }
    return store;
}

std::string XmlExtensions::ReadElement(engine::XmlReader& reader, std::string_view name) {
    // An empty element has no text or end element to read, so it is skipped whole.
    if (reader.IsStartElement(name) && reader.IsEmptyElement()) {
        reader.Skip();
        return {};
    }
    reader.ReadStartElement(name);
    std::string text = reader.ReadString();
    reader.ReadEndElement();
    return text;
}

int XmlExtensions::ReadInt32(engine::XmlReader& reader, std::string_view name) {
    return ParseInt32(ReadElement(reader, name)).value_or(0);
}

float XmlExtensions::ReadSingle(engine::XmlReader& reader, std::string_view name) {
    return ParseAnyNumber(ReadElement(reader, name)).value_or(0.0f);
}

bool XmlExtensions::ReadBoolean(engine::XmlReader& reader, std::string_view name) {
    // Any text but "true" gives false, "1" included. The trimmed view points into the temporary
    // text, which lives until this statement ends; keeping the view in a variable would leave it
    // dangling.
    return engine::Ascii::EqualsIgnoreCase(Trim(ReadElement(reader, name)), "true");
}

XmlExtensions::Date XmlExtensions::ReadDate(engine::XmlReader& reader, std::string_view name) {
    std::string text = ReadElement(reader, name);
    if (text.empty()) return ZeroDate;
    std::vector<int> parts;
    std::string_view rest = text;
    // Takes at most three parts: "2024/03/09" gives 2024, 3 and 9. It ends early at a part that is
    // no number, so "2024/x/9" leaves one part.
    while (parts.size() < 3) {
        auto slash = rest.find('/');
        auto part = ParseInt32(rest.substr(0, slash));
        if (!part) break;
        parts.push_back(*part);
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    // Zeros stand in for missing parts so that the date can be built; the size check below keeps
    // such a date from being returned.
    Date date{std::chrono::year{parts.size() > 0 ? parts[0] : 0},
              std::chrono::month{static_cast<unsigned>(parts.size() > 1 ? parts[1] : 0)},
              std::chrono::day{static_cast<unsigned>(parts.size() > 2 ? parts[2] : 0)}};
    // ok() turns down days the calendar lacks, such as 2024/02/30.
    if (parts.size() < 3 || !date.ok())
        throw engine::XmlException(
            fmt::format("'{0}' in element '{1}' is not a date.", text, name));
    return date;
}

}  // namespace Quillmoth::Configuration::Local
