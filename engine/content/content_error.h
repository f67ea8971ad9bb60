#pragma once
// Malformed content: names the file, the object and the field so a designer can find it.
#include <stdexcept>
#include <string>

#include "engine/core/excerpt.h"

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
    // Each part is cut, so a message stays short whatever the content holds; an error quoting
    // the error that caused it keeps both ends, where the place and the root cause are.
    static constexpr std::size_t kMaxPart = 300;
    static constexpr std::size_t kMaxWhat = 1000;

    static std::string Describe(const std::string& file, const std::string& object,
                                const std::string& field, const std::string& what) {
        std::string s = file.empty() ? std::string("content") : Excerpt(file, kMaxPart);
        if (!object.empty()) s += ": object '" + Excerpt(object, kMaxPart) + "'";
        if (!field.empty()) s += ", field '" + Excerpt(field, kMaxPart) + "'";
        return s + ": " + ExcerptEnds(what, kMaxWhat);
    }
    std::string file_, object_, field_;
};

}  // namespace engine
