#pragma once
// The device keychain the support identifier is kept in on iOS. On Android there is no keychain:
// reads answer a fixed test value and writes do nothing.
#include <string>

class KeyChainServiceHandler {
public:
    static std::string GetKeyChainSession(const std::string& key, const std::string& group,
                                          const std::string& service, bool force);
    static void SetKeyChainSession(const std::string& id, const std::string& key,
                                   const std::string& group, const std::string& service);
    static void DeleteUserSession(const std::string& key, const std::string& group,
                                  const std::string& service);
};
