#pragma once
// The one error of the XML reader: malformed XML, or a reading step that does not fit the node
// the reader stands on. Carries the 1-based line and column where known (0 when not).
#include <stdexcept>
#include <string>

namespace engine {

class XmlException : public std::runtime_error {
public:
    explicit XmlException(const std::string& message, int lineNumber = 0, int linePosition = 0);

    int LineNumber() const { return lineNumber_; }
    int LinePosition() const { return linePosition_; }

private:
    int lineNumber_;
    int linePosition_;
};

}  // namespace engine
