#pragma once
// Element, attribute and Meta key/value helpers over the engine's XML reader and writer, with
// the one pair of settings the app's XML files are read and written with.
#include <chrono>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/util/data_store.h"
#include "engine/xml/xml_reader.h"
#include "engine/xml/xml_writer.h"

namespace Quillmoth::Configuration::Local {

class XmlExtensions {
public:
    class Attribute {
    public:
        Attribute(std::string key, std::string value)
            : key_(std::move(key)), value_(std::move(value)) {}
        const std::string& Key() const { return key_; }
        const std::string& Value() const { return value_; }

    private:
        std::string key_;
        std::string value_;
    };

    using ContentAction = std::function<void(engine::XmlWriter&)>;
    using Date = std::chrono::year_month_day;

    // Indented, "\n" line breaks.
    static const engine::XmlWriterSettings& WriterSettings();
    // Comments and insignificant whitespace ignored.
    static const engine::XmlReaderSettings& ReaderSettings();

    // What ReadDate gives for an empty element: the first day of year 1.
    static constexpr Date ZeroDate{std::chrono::year{1}, std::chrono::month{1},
                                   std::chrono::day{1}};

    // <name attributes...>content</name>, attributes in the given order; no content when the
    // action is empty.
    static void WriteElement(engine::XmlWriter& writer, std::string_view name,
                             const ContentAction& content,
                             const std::vector<Attribute>& attributes = {});
    static void WriteElement(engine::XmlWriter& writer, std::string_view name,
                             std::string_view text);
    static void WriteElement(engine::XmlWriter& writer, std::string_view name, const char* text) {
        WriteElement(writer, name, std::string_view(text));
    }
    // The typed forms take exactly their type, so a literal never picks the wrong one.
    template <class T>
    requires std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float>
    static void WriteElement(engine::XmlWriter& writer, std::string_view name, T value) {
        writer.WriteStartElement(name);
        writer.WriteValue(value);
        writer.WriteEndElement();
    }
    // As "yyyy/MM/dd", the form ReadDate reads.
    static void WriteElement(engine::XmlWriter& writer, std::string_view name, const Date& date);

    // <Meta Key="key" Value="value" />
    static void WriteMeta(engine::XmlWriter& writer, std::string_view key, std::string_view value);
    // One Meta per entry, in the store's order.
    static const Quillmoth::Collections::IReadOnlyDataStore& WriteMeta(
        engine::XmlWriter& writer, const Quillmoth::Collections::IReadOnlyDataStore& store);

    // While the reader stands on a Meta element: store[Key] = Value, later keys winning. A Meta
    // without Value stores the empty text; one without Key throws XmlException.
    static Quillmoth::Collections::IDataStore& ReadMeta(engine::XmlReader& reader,
                                                        Quillmoth::Collections::IDataStore& store);

    // The text of element `name`; an empty element gives "" and is stepped past.
    static std::string ReadElement(engine::XmlReader& reader, std::string_view name);
    // Decimal (surrounding whitespace and a leading sign allowed); 0 when empty or unparsable.
    static int ReadInt32(engine::XmlReader& reader, std::string_view name);
    // Any number form of the invariant culture (signs, parentheses, thousands separators,
    // exponent); 0 when empty or unparsable.
    static float ReadSingle(engine::XmlReader& reader, std::string_view name);
    // "true"/"false" in any letter case; false when empty or unparsable.
    static bool ReadBoolean(engine::XmlReader& reader, std::string_view name);
    // "year/month/day" (further parts ignored); ZeroDate when empty. Text that is not such a
    // date throws XmlException.
    static Date ReadDate(engine::XmlReader& reader, std::string_view name);
};

}  // namespace Quillmoth::Configuration::Local
