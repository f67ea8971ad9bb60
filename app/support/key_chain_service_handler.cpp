/*
 * Implements the keychain calls without any storage behind them, so code shared with iOS can call
 * them unconditionally.
 */
#include "app/support/key_chain_service_handler.h"

// The answer is the same before and after SetKeyChainSession or DeleteUserSession, and it is not
// empty, so a caller cannot use it to tell whether an id was ever stored.
std::string KeyChainServiceHandler::GetKeyChainSession(const std::string& /*key*/,
                                                       const std::string& /*group*/,
                                                       const std::string& /*service*/,
                                                       bool /*force*/) {
    return "Editor-Test";
}

void KeyChainServiceHandler::SetKeyChainSession(const std::string& /*id*/,
                                                const std::string& /*key*/,
                                                const std::string& /*group*/,
                                                const std::string& /*service*/) {}

void KeyChainServiceHandler::DeleteUserSession(const std::string& /*key*/,
                                               const std::string& /*group*/,
                                               const std::string& /*service*/) {}
