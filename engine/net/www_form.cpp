/*
 * Appends parts to a form in call order, turning text and numbers into bytes and filling in the
 * names a binary part lacks.
 */
#include "engine/net/www_form.h"

namespace engine {

void WWWForm::AddField(const std::string& fieldName, const std::string& value) {
    parts_.push_back(
        {fieldName, std::vector<std::uint8_t>(value.begin(), value.end()), false, {}, {}});
}

// Sent as decimal text: -12 becomes the three characters "-12".
void WWWForm::AddField(const std::string& fieldName, int i) {
    AddField(fieldName, std::to_string(i));
}

void WWWForm::AddBinaryData(const std::string& fieldName, std::vector<std::uint8_t> contents,
                            const std::string& fileName, const std::string& mimeType) {
    // Field "photo" with no file name is sent as "photo.dat".
    parts_.push_back({fieldName, std::move(contents), true,
                      fileName.empty() ? fieldName + ".dat" : fileName,
                      mimeType.empty() ? "application/octet-stream" : mimeType});
}

}  // namespace engine
