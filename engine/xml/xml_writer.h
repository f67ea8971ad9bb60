#pragma once
// A forward-only XML writer onto a stream:
//
//   XmlWriter w(out, {.Indent = true});
//   w.WriteStartElement("Configuration");
//   w.WriteStartElement("Meta");
//   w.WriteAttributeString("Key", "App.Version");
//   w.WriteEndElement();                 // <Meta Key="App.Version" />
//   w.Close();                           // ends open elements and flushes
//
// The declaration <?xml version="1.0" encoding="utf-8"?> comes before the first element unless
// omitted. With Indent on, each element starts on its own line, indented by its depth, except
// inside an element that already holds text (indenting there would change the text). Text and
// attribute values are escaped; carriage returns, and line breaks and tabs inside attribute
// values, are written as character references so they read back unchanged.
//
// Misuse (an attribute after content, an end without a start, an empty name) throws
// std::logic_error.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlWriterSettings {
    bool Indent = false;
    std::string IndentChars = "  ";
    std::string NewLineChars = "\n";
    bool OmitXmlDeclaration = false;
};

class XmlWriter {
public:
    explicit XmlWriter(std::ostream& out, XmlWriterSettings settings = {});
    ~XmlWriter();
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    void WriteStartElement(std::string_view name);
    void WriteAttributeString(std::string_view name, std::string_view value);
    void WriteString(std::string_view text);
    // Standard text forms: "true"/"false"; decimal; the shortest text that reads back the same
    // float ("INF", "-INF", "NaN" for the special values).
    void WriteValue(bool value);
    void WriteValue(int value);
    void WriteValue(float value);
    // An element with nothing in it is written <name />.
    void WriteEndElement();

    void Flush();
    // Ends every open element and flushes; later writes are errors. The destructor closes too.
    void Close();

    const XmlWriterSettings& Settings() const { return settings_; }

private:
    struct Frame {
        std::string name;
        bool startOpen = true;  // "<name ..." written, ">" not yet
        bool hasChildElements = false;
        bool hasText = false;
    };

    void CloseStartTag();
    void NewLine(std::size_t depth);
    void CheckOpen() const;

    std::ostream& out_;
    XmlWriterSettings settings_;
    std::vector<Frame> frames_;
    bool wroteAnything_ = false;
    bool closed_ = false;
};

std::string XmlEscapeText(std::string_view text);
std::string XmlEscapeAttribute(std::string_view value);

}  // namespace engine
