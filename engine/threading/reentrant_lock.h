#pragma once
// A lock its holder may take again (each Enter needs its Exit). Used where a callback that runs
// under the lock may come back to the locked object on the same thread.
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

class ReentrantLock {
public:
    // Holds the lock for its lifetime.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(ReentrantLock& lock) : lock_(&lock) { lock_->Enter(); }
        ~Scope() {
            if (lock_) lock_->Exit();
        }
        Scope(Scope&& o) noexcept : lock_(std::exchange(o.lock_, nullptr)) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        Scope& operator=(Scope&&) = delete;

    private:
        ReentrantLock* lock_;
    };

    Scope Hold() { return Scope(*this); }
    void Enter();
    bool TryEnter();
    void Exit();
    bool IsHeldByCurrentThread() const { return owner_.load() == std::this_thread::get_id(); }

private:
    std::recursive_mutex mutex_;
    std::atomic<std::thread::id> owner_{};
    int depth_ = 0;  // guarded by mutex_
};

}  // namespace engine
