#pragma once
// The backend user id, kept in the player preferences for the life of the installation.
#include <string>

namespace Firebase::Quillmoth {

class FirebaseIdentifier {
public:
    static constexpr const char* FIREBASE_USER_ID_KEYNAME =
        "com.quillmoth.firebase.firebase_user_id";

    // Stores the id and saves the preferences at once.
    static void SetUserId(const std::string& id);
    // The stored text (empty when absent); true when it is there and not empty.
    static bool GetUserId(std::string& id);
};

}  // namespace Firebase::Quillmoth
