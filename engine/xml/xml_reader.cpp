/*
 * Reads XML as a forward-only sequence of nodes. The constructor checks the size, parses the whole
 * text with pugixml, requires exactly one root and flattens the tree into a vector, so malformed
 * input throws before the first Read. After that the reader is only an index into this vector:
 * Read advances it, the query methods look at the current node, and the ReadStartElement and
 * ReadEndElement family checks what it stands on before stepping. Errors become XmlException, with
 * a line and column found from the kept text.
 */
#include "engine/xml/xml_reader.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

XmlException::XmlException(const std::string& message, int lineNumber, int linePosition)
    : std::runtime_error(lineNumber > 0 ? fmt::format("{0} Line {1}, position {2}.", message,
                                                      lineNumber, linePosition)
                                        : message),
      lineNumber_(lineNumber),
      linePosition_(linePosition) {}

std::string_view XmlNodeTypeName(XmlNodeType type) {
    switch (type) {
        case XmlNodeType::None:
            return "None";
        case XmlNodeType::Element:
            return "Element";
        case XmlNodeType::Text:
            return "Text";
        case XmlNodeType::CDATA:
            return "CDATA";
        case XmlNodeType::Comment:
            return "Comment";
        case XmlNodeType::Whitespace:
            return "Whitespace";
        case XmlNodeType::EndElement:
            return "EndElement";
    }
    return "None";
}

namespace {

// These four are the whole of XML's white space. The standard isspace depends on the locale and
// accepts more.
bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsWhitespaceOnly(const char* text) {
    for (; *text; ++text)
        if (!IsXmlSpace(*text)) return false;
    return true;
}

}  // namespace

// The document is parsed whole, then flattened into the node sequence the reader steps through.
struct XmlReader::Impl {
    // The handle points into doc, so a Node is usable only while doc holds its tree. Only Element
    // nodes ever have empty set.
    struct Node {
        XmlNodeType type;
        pugi::xml_node node;
        int depth;
        bool empty = false;
    };

    // Kept for LineOf. load_buffer parses its own copy, so offsets still match this text.
    std::string text;
    pugi::xml_document doc;
    std::vector<Node> nodes;
    std::ptrdiff_t pos = -1;  // -1 before the first Read, nodes.size() at the end

    std::pair<int, int> LineOf(std::ptrdiff_t offset) const {
        if (offset < 0) return {0, 0};
        int line = 1, column = 1;
        for (std::ptrdiff_t i = 0; i < offset && i < static_cast<std::ptrdiff_t>(text.size());
             ++i) {
            if (text[static_cast<std::size_t>(i)] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return {line, column};
    }

    [[noreturn]] void FailAt(pugi::xml_node node, const std::string& message) const {
        auto [line, column] = LineOf(node.offset_debug());
        throw XmlException(message, line, column);
    }

    // Well-formed XML names each attribute once; the parser lets repeats through.
    void CheckAttributes(pugi::xml_node element, std::unordered_set<std::string_view>& seen) const {
        pugi::xml_attribute first = element.first_attribute();
        // Fewer than two attributes cannot repeat, so most of the work is skipped. The set comes
        // from the caller so that its storage is reused between elements.
        if (!first || !first.next_attribute()) return;
        seen.clear();
        std::size_t count = 0;
        for (pugi::xml_attribute a = first; a; a = a.next_attribute()) {
            // Tested before the insert, so the set never grows past the limit.
            if (++count > XmlReader::kMaxAttributes)
                FailAt(element, fmt::format("Malformed XML: '{0}' has more than {1} attributes.",
                                            element.name(), XmlReader::kMaxAttributes));
            if (!seen.insert(a.name()).second)
                FailAt(element,
                       fmt::format("Malformed XML: the attribute '{0}' appears twice in '{1}'.",
                                   a.name(), element.name()));
        }
    }

    // Document order without recursion: the open elements are a stack of our own, so the depth
    // check, not the thread's stack, is what limits nesting.
    void Flatten() {
        struct Open {
            pugi::xml_node element;
            // An index, not a pointer, because nodes reallocates as it grows.
            std::size_t at;  // its start node in `nodes`
        };
        std::vector<Open> open;
        std::unordered_set<std::string_view> seen;
        pugi::xml_node child = doc.first_child();
        while (child || !open.empty()) {
            // No child left means the innermost open element is finished. Its end is recorded and
            // the walk goes on with its next sibling.
            if (!child) {
                Open done = open.back();
                open.pop_back();
                // Nothing was added since the start node, so the element is marked empty and gets
                // no EndElement. <a></a> and <a/> therefore look the same to callers. <a><b/>x</a>
                // becomes Element a at depth 0, empty Element b and Text x at depth 1, then
                // EndElement a at depth 0.
                if (nodes.size() == done.at + 1)
                    nodes[done.at].empty = true;
                else
                    nodes.push_back(
                        {XmlNodeType::EndElement, done.element, static_cast<int>(open.size())});
                child = done.element.next_sibling();
                continue;
            }
            const int depth = static_cast<int>(open.size());
            switch (child.type()) {
                case pugi::node_element:
                    // The root has depth 0, so exactly kMaxDepth levels are accepted.
                    if (depth >= XmlReader::kMaxDepth)
                        FailAt(child, fmt::format("Malformed XML: elements nest deeper than {0} "
                                                  "levels.",
                                                  XmlReader::kMaxDepth));
                    CheckAttributes(child, seen);
                    nodes.push_back({XmlNodeType::Element, child, depth});
                    open.push_back({child, nodes.size() - 1});
                    // Becomes null for an element without children, which the next pass closes.
                    child = child.first_child();
                    continue;
                case pugi::node_pcdata:
                    nodes.push_back({IsWhitespaceOnly(child.value()) ? XmlNodeType::Whitespace
                                                                     : XmlNodeType::Text,
                                     child, depth});
                    break;
                case pugi::node_cdata:
                    nodes.push_back({XmlNodeType::CDATA, child, depth});
                    break;
                case pugi::node_comment:
                    nodes.push_back({XmlNodeType::Comment, child, depth});
                    break;
                default:
                    break;
            }
            child = child.next_sibling();
        }
    }

    const Node* Current() const {
        if (pos < 0 || pos >= static_cast<std::ptrdiff_t>(nodes.size())) return nullptr;
        return &nodes[static_cast<std::size_t>(pos)];
    }
};

namespace {

[[noreturn]] void FailTooLarge() {
    throw XmlException(fmt::format("Malformed XML: the document is larger than {0} bytes.",
                                   XmlReader::kMaxDocumentBytes));
}

// The stream's text, read no further than one byte past the limit.
std::string ReadLimited(std::istream& stream) {
    std::string text;
    char buffer[64 * 1024];
    // The last read usually falls short and fails, yet gcount still holds its bytes. For 70,000
    // bytes the first read takes 65,536 and the second fails with 4,464, which must be appended
    // too.
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(stream.gcount()));
        // Tested after each chunk, so an endless stream is given up instead of filling memory.
        if (text.size() > XmlReader::kMaxDocumentBytes) FailTooLarge();
    }
    return text;
}

}  // namespace

XmlReader::XmlReader(std::istream& stream, const XmlReaderSettings& settings)
    : XmlReader(ReadLimited(stream), settings) {}

XmlReader::XmlReader(std::string_view text, const XmlReaderSettings& settings)
    : impl_(std::make_unique<Impl>()) {
    if (text.size() > kMaxDocumentBytes) FailTooLarge();
    impl_->text = std::string(text);
    // By default the parser drops comments and text that is only white space, so keeping them has
    // to be asked for.
    unsigned options = pugi::parse_default;
    if (!settings.IgnoreComments) options |= pugi::parse_comments;
    if (!settings.IgnoreWhitespace) options |= pugi::parse_ws_pcdata;
    pugi::xml_parse_result result =
        impl_->doc.load_buffer(impl_->text.data(), impl_->text.size(), options);
    if (!result) {
        auto [line, column] = impl_->LineOf(result.offset);
        throw XmlException(fmt::format("Malformed XML: {0}.", result.description()), line, column);
    }
    // The parser accepts several top-level elements, so the single root that XML demands is
    // checked here.
    int roots = 0;
    for (pugi::xml_node child : impl_->doc.children()) {
        if (child.type() != pugi::node_element) continue;
        if (++roots > 1) {
            auto [line, column] = impl_->LineOf(child.offset_debug());
            throw XmlException("Malformed XML: there are multiple root elements.", line, column);
        }
    }
    if (roots == 0) throw XmlException("Malformed XML: the root element is missing.");
    impl_->Flatten();
}

// Defaulted here because destroying or replacing impl_ needs the complete Impl. A move leaves
// impl_ null, which is why the queries test for it.
XmlReader::~XmlReader() = default;
XmlReader::XmlReader(XmlReader&&) noexcept = default;
XmlReader& XmlReader::operator=(XmlReader&&) noexcept = default;

void XmlReader::Fail(const std::string& message) const {
    // Without a current node, before the first Read or at the end, the exception carries no
    // position.
    const Impl::Node* node = impl_ ? impl_->Current() : nullptr;
    if (!node) throw XmlException(message);
    auto [line, column] = impl_->LineOf(node->node.offset_debug());
    throw XmlException(message, line, column);
}

XmlNodeType XmlReader::NodeType() const {
    const Impl::Node* node = impl_ ? impl_->Current() : nullptr;
    return node ? node->type : XmlNodeType::None;
}

std::string XmlReader::Name() const {
    XmlNodeType type = NodeType();
    if (type != XmlNodeType::Element && type != XmlNodeType::EndElement) return {};
    // A type other than None proves that impl_ and the current node exist, so neither is tested
    // again.
    return impl_->Current()->node.name();
}

std::string XmlReader::Value() const {
    switch (NodeType()) {
        case XmlNodeType::Text:
        case XmlNodeType::CDATA:
        case XmlNodeType::Comment:
        case XmlNodeType::Whitespace:
            return impl_->Current()->node.value();
        default:
            return {};
    }
}

bool XmlReader::IsEmptyElement() const {
    return NodeType() == XmlNodeType::Element && impl_->Current()->empty;
}

int XmlReader::Depth() const {
    const Impl::Node* node = impl_ ? impl_->Current() : nullptr;
    return node ? node->depth : 0;
}

bool XmlReader::Eof() const {
    // The size is cast to signed; otherwise the starting position -1 would convert to a huge
    // number and count as the end.
    return !impl_ || impl_->pos >= static_cast<std::ptrdiff_t>(impl_->nodes.size());
}

std::optional<std::string> XmlReader::GetAttribute(std::string_view name) const {
    if (NodeType() != XmlNodeType::Element) return std::nullopt;
    // The parser wants a null-terminated name, which a string_view does not promise. A missing
    // attribute gives nullopt, one written as "" gives an empty string.
    pugi::xml_attribute attribute = impl_->Current()->node.attribute(std::string(name).c_str());
    if (!attribute) return std::nullopt;
    return std::string(attribute.value());
}

bool XmlReader::Read() {
    if (Eof()) return false;
    ++impl_->pos;
    // The step off the last node returns false and leaves the position at the end, where further
    // calls do nothing.
    return !Eof();
}

void XmlReader::Skip() {
    if (NodeType() == XmlNodeType::Element && !IsEmptyElement()) {
        int depth = Depth();
        // An element and its end share one depth and everything inside lies deeper, so nested
        // elements of the same name do not stop the loop early. The Read after it steps past the
        // end node.
        while (Read() && !(NodeType() == XmlNodeType::EndElement && Depth() == depth)) {
        }
    }
    Read();
}

XmlNodeType XmlReader::MoveToContent() {
    if (impl_ && impl_->pos < 0) Read();
    while (NodeType() == XmlNodeType::Comment || NodeType() == XmlNodeType::Whitespace) Read();
    return NodeType();
}

bool XmlReader::IsStartElement() {
    // Not a pure query: it moves the reader past comments and white space, and onto the first node
    // if nothing was read yet.
    return MoveToContent() == XmlNodeType::Element;
}

bool XmlReader::IsStartElement(std::string_view name) {
    return IsStartElement() && Name() == name;
}

void XmlReader::ReadStartElement() {
    if (!IsStartElement())
        Fail(fmt::format("Expected a start element but found {0}.", XmlNodeTypeName(NodeType())));
    // For an empty element this lands on whatever follows it, since there is no end node. Callers
    // test IsEmptyElement first and skip the matching ReadEndElement.
    Read();
}

void XmlReader::ReadStartElement(std::string_view name) {
    if (!IsStartElement(name))
        Fail(fmt::format("Expected the start element '{0}' but found {1} '{2}'.", name,
                         XmlNodeTypeName(NodeType()), Name()));
    Read();
}

void XmlReader::ReadEndElement() {
    if (MoveToContent() != XmlNodeType::EndElement)
        Fail(fmt::format("Expected an end element but found {0} '{1}'.",
                         XmlNodeTypeName(NodeType()), Name()));
    Read();
}

std::string XmlReader::ReadString() {
    if (NodeType() == XmlNodeType::Element) {
        // The reader stays on an empty element; otherwise it stops at the first node that is not
        // text, without consuming the end. A comment kept in the sequence also stops it:
        // <a>x<!--c-->y</a> gives "x", while ReadElementContentAsString gives "xy".
        if (IsEmptyElement()) return {};
        Read();
    }
    std::string text;
    for (XmlNodeType type = NodeType();
         type == XmlNodeType::Text || type == XmlNodeType::CDATA || type == XmlNodeType::Whitespace;
         type = NodeType()) {
        text += Value();
        Read();
    }
    return text;
}

std::string XmlReader::ReadElementContentAsString() {
    if (!IsStartElement())
        Fail(fmt::format("Expected a start element but found {0}.", XmlNodeTypeName(NodeType())));
    if (IsEmptyElement()) {
        Read();
        return {};
    }
    std::string text;
    while (Read()) {
        switch (NodeType()) {
            case XmlNodeType::Text:
            case XmlNodeType::CDATA:
            case XmlNodeType::Whitespace:
                text += Value();
                break;
            case XmlNodeType::Comment:
                break;
            case XmlNodeType::EndElement:
                // Consumes the end node, so the reader stands on what follows the element, as in
                // the empty case above.
                Read();
                return text;
            default:
                // The reader stands on the child element here, so the name of the element being
                // read comes from its parent.
                Fail(fmt::format("The element '{0}' holds a child element; text was expected.",
                                 impl_->Current()->node.parent().name()));
        }
    }
    // Fail throws on every path, so no return value is needed after it.
    Fail("Unexpected end of the document.");
}

std::string XmlReader::ReadElementContentAsString(std::string_view name) {
    if (!IsStartElement(name))
        Fail(fmt::format("Expected the start element '{0}' but found {1} '{2}'.", name,
                         XmlNodeTypeName(NodeType()), Name()));
    return ReadElementContentAsString();
}

void XmlReader::Close() {
    if (!impl_) return;
    impl_->nodes.clear();
    impl_->doc.reset();
    // With no nodes left, 0 already counts as the end; -1 would look like a reader not yet
    // started.
    impl_->pos = 0;
}

}  // namespace engine
