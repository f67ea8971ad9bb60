#pragma once
// A pull-style XML reader: the reader stands on one node at a time and the caller steps it.
//
//   XmlReader r(stream, settings);        // parses the whole text at once
//   r.ReadStartElement("Configuration");  // must stand on <Configuration>, moves into it
//   while (r.IsStartElement("Meta")) { auto key = r.GetAttribute("Key"); r.Skip(); }
//   r.ReadEndElement();                   // must stand on </Configuration>, moves past it
//
// Nodes are elements (start, and end unless empty), text, CDATA, comments and whitespace-only
// text. Comments and whitespace-only text are kept unless the settings ignore them; either way
// the "content" steps (MoveToContent and everything built on it) pass over them. The XML
// declaration, processing instructions and document types are never nodes.
//
// An element with no child nodes reads as empty (IsEmptyElement, no end node), whether it was
// written <a/> or <a></a>; the two mean the same to every caller.
//
// Errors: malformed XML (bad syntax, no root, several roots, an attribute named twice) throws
// XmlException from the constructor; a step that does not fit the current node throws
// XmlException too.
//
// Limits: documents come from outside (downloads, files), so a document larger than
// kMaxDocumentBytes, with elements nested deeper than kMaxDepth or an element with more than
// kMaxAttributes attributes is malformed too. Reading such a document costs time and memory in
// proportion to its size, and no stack beyond a fixed amount.
#include <cstddef>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/xml/xml_exception.h"

namespace engine {

enum class XmlNodeType { None, Element, Text, CDATA, Comment, Whitespace, EndElement };

std::string_view XmlNodeTypeName(XmlNodeType type);

struct XmlReaderSettings {
    bool IgnoreComments = false;
    bool IgnoreWhitespace = false;  // whitespace-only text between markup
};

class XmlReader {
public:
    static constexpr std::size_t kMaxDocumentBytes = 16u << 20;  // 16 MiB
    static constexpr int kMaxDepth = 256;                        // the root element is level 1
    static constexpr std::size_t kMaxAttributes = 256;           // per element

    XmlReader(std::istream& stream, const XmlReaderSettings& settings = {});
    XmlReader(std::string_view text, const XmlReaderSettings& settings = {});
    ~XmlReader();
    XmlReader(XmlReader&&) noexcept;
    XmlReader& operator=(XmlReader&&) noexcept;

    // --- the current node (None before the first Read and at the end) ---
    XmlNodeType NodeType() const;
    std::string Name() const;   // of an element (start or end); empty otherwise
    std::string Value() const;  // of text, CDATA, comment, whitespace; empty otherwise
    bool IsEmptyElement() const;
    int Depth() const;  // 0 for the root element; its content is at 1
    bool Eof() const;   // at the end (not "EOF": a C macro)
    // Of the current start element; nothing when absent or not on a start element.
    std::optional<std::string> GetAttribute(std::string_view name) const;

    // --- stepping ---
    // To the next node in document order; false at the end.
    bool Read();
    // Past the current node, with all its content when it is a start element.
    void Skip();
    // Reads the first node when nothing was read yet, then passes over comments and whitespace;
    // returns the type of the node it stops on.
    XmlNodeType MoveToContent();
    // MoveToContent, then: is it a start element (of that name)?
    bool IsStartElement();
    bool IsStartElement(std::string_view name);
    // MoveToContent, check for a start element (of that name), step into it.
    void ReadStartElement();
    void ReadStartElement(std::string_view name);
    // MoveToContent, check for an end element, step past it.
    void ReadEndElement();
    // On a start element: its text (nothing for an empty one), stepping inside; then the text,
    // CDATA and whitespace up to the next markup, stopping on that markup.
    std::string ReadString();
    // MoveToContent, check for a start element (of that name), return its text (comments
    // passed over, a child element is an error), ending past its end.
    std::string ReadElementContentAsString();
    std::string ReadElementContentAsString(std::string_view name);

    // Frees the document; the reader then stands at the end.
    void Close();

private:
    struct Impl;
    [[noreturn]] void Fail(const std::string& message) const;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
