/*
 * Turns a sequence of calls into XML text on a stream, holding back only what later calls decide.
 * A stack of frames mirrors the open elements, and its size serves as the indentation depth. A
 * start tag stays without its ">" until text or a child arrives, so attributes can still be added
 * and an element that gets neither ends as " />".
 */
#include "engine/xml/xml_writer.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

std::string Escape(std::string_view text, bool attribute) {
    std::string out;
    out.reserve(text.size());
    // Going byte by byte is fine for UTF-8: the bytes of a multi-byte character never equal one of
    // these ASCII characters.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += attribute ? "&quot;" : "\"";
                break;
            // A reader turns a raw carriage return into a line break, and raw line breaks and
            // tabs in attributes into spaces.
            case '\r':
                out += "&#xD;";
                break;
            case '\n':
                out += attribute ? "&#xA;" : "\n";
                break;
            case '\t':
                out += attribute ? "&#x9;" : "\t";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

std::string XmlEscapeText(std::string_view text) {
    return Escape(text, false);
}

std::string XmlEscapeAttribute(std::string_view value) {
    return Escape(value, true);
}

XmlWriter::XmlWriter(std::ostream& out, XmlWriterSettings settings)
    : out_(out), settings_(std::move(settings)) {}

// Ends whatever is still open, so the stream must outlive the writer unless Close has already
// completed.
XmlWriter::~XmlWriter() {
    try {
        Close();
    } catch (...) {  // a destructor must not throw; the stream keeps its error state
    }
}

void XmlWriter::CheckOpen() const {
    if (closed_) throw std::logic_error("The XML writer is closed.");
}

void XmlWriter::CloseStartTag() {
    if (!frames_.empty() && frames_.back().startOpen) {
        out_ << '>';
        frames_.back().startOpen = false;
    }
}

void XmlWriter::NewLine(std::size_t depth) {
    out_ << settings_.NewLineChars;
    for (std::size_t i = 0; i < depth; ++i) out_ << settings_.IndentChars;
}

void XmlWriter::WriteStartElement(std::string_view name) {
    CheckOpen();
    if (name.empty()) throw std::logic_error("An XML element needs a name.");
    if (!wroteAnything_ && !settings_.OmitXmlDeclaration)
        out_ << R"(<?xml version="1.0" encoding="utf-8"?>)";
    // False only for a first element without a declaration, where a line break would leave an
    // empty first line. It must be taken before wroteAnything_ is set below.
    bool declared = wroteAnything_ || !settings_.OmitXmlDeclaration;
    // Must precede NewLine, or the line break would land inside the parent's unfinished tag.
    CloseStartTag();
    if (settings_.Indent && declared && (frames_.empty() || !frames_.back().hasText))
        NewLine(frames_.size());
    if (!frames_.empty()) frames_.back().hasChildElements = true;
    out_ << '<' << name;
    frames_.push_back({std::string(name)});
    wroteAnything_ = true;
}

void XmlWriter::WriteAttributeString(std::string_view name, std::string_view value) {
    CheckOpen();
    if (frames_.empty() || !frames_.back().startOpen)
        throw std::logic_error("An XML attribute must follow its element's start.");
    if (name.empty()) throw std::logic_error("An XML attribute needs a name.");
    out_ << ' ' << name << "=\"" << XmlEscapeAttribute(value) << '"';
}

void XmlWriter::WriteString(std::string_view text) {
    CheckOpen();
    if (frames_.empty()) throw std::logic_error("XML text must be inside an element.");
    CloseStartTag();
    // Set even for empty text, which therefore gives <a></a> rather than <a />.
    frames_.back().hasText = true;
    out_ << XmlEscapeText(text);
}

void XmlWriter::WriteValue(bool value) {
    WriteString(value ? "true" : "false");
}

void XmlWriter::WriteValue(int value) {
    WriteString(fmt::format("{}", value));
}

void XmlWriter::WriteValue(float value) {
    // fmt would write "nan" and "inf" for these.
    if (std::isnan(value)) return WriteString("NaN");
    if (std::isinf(value)) return WriteString(value > 0 ? "INF" : "-INF");
    WriteString(fmt::format("{}", value));
}

void XmlWriter::WriteEndElement() {
    CheckOpen();
    if (frames_.empty()) throw std::logic_error("No XML element is open.");
    Frame frame = std::move(frames_.back());
    frames_.pop_back();
    if (frame.startOpen) {
        out_ << " />";
        return;
    }
    // The frame is already popped, so the size is this element's own depth and the end tag lines
    // up with its start: 0 for the root. An element holding only text stays on one line.
    if (settings_.Indent && frame.hasChildElements && !frame.hasText) NewLine(frames_.size());
    out_ << "</" << frame.name << '>';
}

void XmlWriter::Flush() {
    out_.flush();
}

void XmlWriter::Close() {
    if (closed_) return;
    while (!frames_.empty()) WriteEndElement();
    // Set only after the loop, because WriteEndElement throws once the writer is closed.
    closed_ = true;
    out_.flush();
}

}  // namespace engine
