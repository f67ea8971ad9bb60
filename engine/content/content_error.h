#pragma once
// Malformed content: names the file, the object and the field so a designer can find it.
#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string object, std::string field, const std::string& what)
        : std::runtime_error(Describe(file, object, field, what)),
          file_(std::move(file)),
          object_(std::move(object)),
          field_(std::move(field)) {}

    const std::string& file() const { return file_; }
    const std::string& object() const { return object_; }
    const std::string& field() const { return field_; }

private:
    static std::string Describe(const std::string& file, const std::string& object,
                                const std::string& field, const std::string& what) {
        std::string s = file.empty() ? std::string("content") : file;
        if (!object.empty()) s += ": object '" + object + "'";
        if (!field.empty()) s += ", field '" + field + "'";
        return s + ": " + what;
    }
    std::string file_, object_, field_;
};

}  // namespace engine
