#pragma once
// One record of the saved-pictures list. Its text form is "<id>;<uuid>;<category>".
#include <string>
#include <string_view>

namespace Tamblin::Activities::VorboCrayonFactory::Data {

class SavedColoringItem {
public:
    SavedColoringItem(std::string id, std::string uuid, std::string category)
        : id(std::move(id)), uuid(std::move(uuid)), category(std::move(category)) {}
    // Parses the text form: exactly three ';'-separated pieces (empty ones count), else
    // std::invalid_argument "Input string is not in the correct format."; the uuid of the form
    // engine::Ascii::IsUuid takes, else std::invalid_argument "The picture id is not a uuid.".
    explicit SavedColoringItem(std::string_view text);

    std::string ToString() const;

    std::string id;
    std::string uuid;
    std::string category;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
