/*
 * Serves preset bytes from one background thread, which takes loopback connections one after
 * another. The constructor opens a wake pipe and a listening socket, then starts the thread; the
 * destructor writes to the pipe and joins. The thread polls the pipe together with the socket
 * before it accepts, reads or sends, so a stop request also ends an answer that is under way.
 */
#include "tests/kit/raw_http_responder.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <thread>

namespace testkit {

struct RawHttpResponder::Impl {
    std::string response;
    int listener = -1;
    int wake[2] = {-1, -1};  // written to stop the thread
    std::atomic<int> connections{0};
    std::thread thread;

    // False when the responder is stopping: nothing blocks its thread past that.
    bool Wait(int fd, short events) const {
        pollfd fds[2] = {{fd, events, 0}, {wake[0], POLLIN, 0}};
        // A failed poll, for instance one interrupted by a signal, is simply repeated.
        while (::poll(fds, 2, -1) < 0) {
        }
        // The stop byte is never read, so the pipe stays readable and each later Wait returns
        // false too, which unwinds Answer and then Run.
        return !(fds[1].revents & POLLIN);
    }
    bool WaitReadable(int fd) const { return Wait(fd, POLLIN); }

    void Answer(int fd) {
        // The request's head ends at the first blank line; its body, if any, is not awaited.
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos && WaitReadable(fd)) {
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            // Bytes are accumulated because the blank line may arrive split over two reads.
            head.append(buffer, static_cast<std::size_t>(n));
        }
        // The client may hang up part-way (a limit reached): that ends the answer, quietly.
        for (std::size_t sent = 0; sent < response.size() && Wait(fd, POLLOUT);) {
            // MSG_NOSIGNAL turns a hung-up client into an error instead of a SIGPIPE that could
            // end the process. MSG_DONTWAIT keeps a full socket buffer from blocking outside Wait.
            ssize_t n = ::send(fd, response.data() + sent, response.size() - sent,
                               MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::shutdown(fd, SHUT_WR);
        // Until the client has closed, so it reads everything before the connection resets.
        while (WaitReadable(fd) && ::recv(fd, buffer, sizeof buffer, 0) > 0) {
        }
        ::close(fd);
    }

    void Run() {
        while (WaitReadable(listener)) {
            int fd = ::accept(listener, nullptr, nullptr);
            if (fd < 0) continue;
            // Atomic because the test's thread reads it while this one counts.
            ++connections;
            Answer(fd);
        }
    }
};

RawHttpResponder::RawHttpResponder(std::string response) : impl_(std::make_unique<Impl>()) {
    impl_->response = std::move(response);
    if (::pipe(impl_->wake) != 0) throw std::runtime_error("raw responder: no pipe");
    impl_->listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (impl_->listener < 0) throw std::runtime_error("raw responder: no socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // The port was left at 0, so the system picks a free one, and getsockname reads it back.
    if (::bind(impl_->listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(impl_->listener, 8) != 0 ||
        ::getsockname(impl_->listener, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("raw responder: cannot listen");
    port_ = ntohs(addr.sin_port);
    // Started last: the thread reads the response and descriptors without a lock.
    impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
}

RawHttpResponder::~RawHttpResponder() {
    char stop = 1;
    (void)!::write(impl_->wake[1], &stop, 1);
    // Joined before the descriptors are closed, as the thread may still be using them.
    if (impl_->thread.joinable()) impl_->thread.join();
    ::close(impl_->listener);
    ::close(impl_->wake[0]);
    ::close(impl_->wake[1]);
}

std::string RawHttpResponder::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int RawHttpResponder::connections() const {
    return impl_->connections.load();
}

}  // namespace testkit
