/*
 * Reads and writes the user id under one preferences key, treating an absent id and an empty one
 * alike as not found.
 */
#include "app/backend/firebase_identifier.h"

#include "engine/prefs/player_prefs.h"

namespace Firebase::Quillmoth {

void FirebaseIdentifier::SetUserId(const std::string& id) {
    engine::PlayerPrefs::SetString(FIREBASE_USER_ID_KEYNAME, id);
    engine::PlayerPrefs::Save();
}

bool FirebaseIdentifier::GetUserId(std::string& id) {
    id = engine::PlayerPrefs::GetString(FIREBASE_USER_ID_KEYNAME);
    return !id.empty();
}

}  // namespace Firebase::Quillmoth
