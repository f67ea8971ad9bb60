#pragma once
// A form to post: text fields and binary parts, sent as multipart/form-data (always, even when the
// form holds only text fields). Parts go out in the order they were added.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class WWWForm {
public:
    struct Part {
        std::string name;
        std::vector<std::uint8_t> contents;
        bool binary = false;  // a file part: sent with fileName and mimeType
        std::string fileName;
        std::string mimeType;
    };

    void AddField(const std::string& fieldName, const std::string& value);
    void AddField(const std::string& fieldName, int i);
    // An empty fileName becomes fieldName + ".dat"; an empty mimeType "application/octet-stream".
    void AddBinaryData(const std::string& fieldName, std::vector<std::uint8_t> contents,
                       const std::string& fileName = {}, const std::string& mimeType = {});

    const std::vector<Part>& parts() const { return parts_; }

private:
    std::vector<Part> parts_;
};

}  // namespace engine
