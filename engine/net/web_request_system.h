#pragma once
// The world's web transfers: one libcurl multi handle, polled without blocking at the start of
// every frame (input phase, before the main-thread queue). Made on first use by
// WebRequest::SendWebRequest; destroyed with the world, which stops what is still in flight.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/subscription.h"

namespace engine {

class World;
class WebRequest;
class WebRequestAsyncOperation;

class WebRequestSystem {
public:
    explicit WebRequestSystem(World& world);
    ~WebRequestSystem();
    WebRequestSystem(const WebRequestSystem&) = delete;
    WebRequestSystem& operator=(const WebRequestSystem&) = delete;

    // Requests not yet ended, the ones waiting for their first poll included.
    std::size_t activeCount() const { return transfers_.size() + failed_.size() + adding_.size(); }
    // Blocks up to `milliseconds` until some transfer has something to do. For hosts and tests that
    // drive frames faster than real time; a real frame loop never needs it.
    void WaitForActivity(int milliseconds);
    // Does WaitForActivity on the world's system when it has one, else nothing.
    static void WaitForActivity(World& world, int milliseconds);
    // For tests of https against a local server: certificates (PEM) that this world's requests
    // sent from now on trust in place of the system's bundle file. Verification stays on: the
    // server's certificate must chain to one of them and name the host.
    void SetTestCertificates(std::string pem) { testCertificates_ = std::move(pem); }

private:
    friend class WebRequest;
    using OperationPtr = std::shared_ptr<WebRequestAsyncOperation>;

    void Poll();
    void Add(OperationPtr op);
    // Ends at the next poll with a ConnectionError, no transfer made.
    void AddFailed(OperationPtr op, std::string error);
    // Forgets a request that ends early (Abort): its transfer leaves the multi handle now, or
    // after the running perform when called from inside one.
    void Detach(WebRequest& request);
    void AddToMulti(const OperationPtr& op);

    std::string testCertificates_;
    void* multi_ = nullptr;
    bool performing_ = false;
    std::map<void*, OperationPtr> transfers_;  // easy handle to its operation
    std::vector<std::pair<OperationPtr, std::string>> failed_;
    std::vector<OperationPtr> adding_;  // sent from inside a transfer callback
    std::vector<std::shared_ptr<void>>
        retired_;        // detached transfers the running perform may still touch
    Subscription hook_;  // ends with the system
};

}  // namespace engine
