#pragma once
// Engine-internal: threads that scan one batch in horizontal bands, each band by one thread, in
// the batch's order, so a pixel sees its polygons in order and the result is the same as on one
// thread.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class RasterWorkers {
public:
    RasterWorkers();
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    // Bands the caller may ask for: the helper threads plus the calling one.
    int bandCount() const { return static_cast<int>(threads_.size()) + 1; }
    // Runs band(i) for i in [0, count), on the helpers and the calling thread; returns when all
    // are done.
    void Run(int count, const std::function<void(int)>& band);

private:
    void Work();
    void RunBands();

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* band_ = nullptr;
    int count_ = 0;
    int next_ = 0;
    int finished_ = 0;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
};

}  // namespace engine
