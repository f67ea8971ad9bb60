/*
 * Separates callers from the backend library: they hold this abstract interface, while
 * FirebaseService implements it with plain fields and two delegate lists. Its switch setters just
 * store the value, so a change has an effect only where later code reads that switch.
 */
#pragma once
// What the rest of the app may see of the backend wrapper: its switches, its user id and its two
// events.
#include <string>

#include "core/events/delegate.h"

namespace Firebase::Quillmoth {

class IFirebaseCoreService {
public:
    using ActionUrlHandler = ::Quillmoth::Core::Delegate<const std::string&, bool>;
    using RemoteConfigHandler = ::Quillmoth::Core::Delegate<bool, const std::string&>;

    virtual ~IFirebaseCoreService() = default;

    // The handler gets a string and then a bool; the remote-config event passes them the other way
    // round. Removal takes the handler itself, so a subscriber must keep what it added.
    virtual void AddOnFIAMActionUrlMessageClicked(ActionUrlHandler handler) = 0;
    virtual void RemoveOnFIAMActionUrlMessageClicked(const ActionUrlHandler& handler) = 0;
    // The bool tells whether the operation succeeded, the string carries the error text.
    virtual void AddOnRemoteConfigData(RemoteConfigHandler handler) = 0;
    virtual void RemoveOnRemoteConfigData(const RemoteConfigHandler& handler) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetIsInitialized(bool value) = 0;
    virtual bool IsMessagingEnabled() const = 0;
    virtual void SetIsMessagingEnabled(bool value) = 0;
    virtual bool IsMessagingEnabledOnAppStart() const = 0;
    virtual void SetIsMessagingEnabledOnAppStart(bool value) = 0;
    virtual bool IsRemoteConfigEnabled() const = 0;
    virtual void SetIsRemoteConfigEnabled(bool value) = 0;
    virtual bool IsMessagingPermissionAuthorized() const = 0;
    virtual void SetIsMessagingPermissionAuthorized(bool value) = 0;
    virtual bool IsAnalyticsEnabled() const = 0;
    virtual void SetIsAnalyticsEnabled(bool value) = 0;
    // Returned by reference and without a setter here; copy it to keep a value.
    virtual const std::string& UserId() const = 0;
    virtual bool IsInAppMessagingEnabled() const = 0;
    virtual void SetIsInAppMessagingEnabled(bool value) = 0;
    virtual bool IsSandbox() const = 0;
    virtual void SetIsSandbox(bool value) = 0;
};

}  // namespace Firebase::Quillmoth
