/*
 * Runs posted jobs one after another on a single background thread, in the order they were posted,
 * with one slot between the poster and the worker. Post waits until the slot is empty before
 * filling it. Loop takes the job out, marks it running and runs it with the mutex released. Finish
 * waits until the slot is empty and no job is running. All of these and the destructor share one
 * mutex and one condition variable, which is notified on every change. Once the stop flag is set,
 * Loop still runs a job left in the slot before it returns.
 */
#include "cli/OrderedWorker.h"

namespace skelmar::cli {

// m_thread is declared last, so the mutex, condition variable and flags that Loop reads are
// constructed before the thread starts.
OrderedWorker::OrderedWorker() : m_thread([this] { Loop(); }) {}

OrderedWorker::~OrderedWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void OrderedWorker::Post(std::function<void()> job)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_waiting; });
    m_waiting = std::move(job);
    lock.unlock();
    m_changed.notify_all();
}

void OrderedWorker::Finish()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_waiting && !m_running; });
}

void OrderedWorker::Loop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_waiting || m_stopping; });
        if (!m_waiting)
            return; // stopping, and nothing left to run
        std::function<void()> job = std::move(*m_waiting);
        m_waiting.reset();
        m_running = true;
        // The lock is released while the job runs, so Post can fill the slot with the next job
        // meanwhile; the notify wakes a Post that is waiting for the slot.
        lock.unlock();
        m_changed.notify_all();
        job();
        job = nullptr; // what the job held goes with it, before the next one
        lock.lock();
        m_running = false;
        m_changed.notify_all();
    }
}

} // namespace skelmar::cli
