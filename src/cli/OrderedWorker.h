#pragma once

// A thread that runs jobs one after the other, in the order they were posted,
// while the poster goes on with its own work. At most one job waits: a poster
// that runs ahead blocks until the worker has taken the waiting job, so what
// the jobs hold in memory stays bounded.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace skelmar::cli {

class OrderedWorker
{
public:
    OrderedWorker();
    // Runs what is still posted, then ends the thread.
    ~OrderedWorker();
    OrderedWorker(const OrderedWorker &) = delete;
    OrderedWorker &operator=(const OrderedWorker &) = delete;

    void Post(std::function<void()> job);
    // Returns once every posted job has run.
    void Finish();

private:
    void Loop();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<std::function<void()>> m_waiting;
    bool m_running = false; // a job taken and not yet done
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace skelmar::cli
