#pragma once

#include <deque>
#include <functional>
#include <utility>

// Runs the steps a reading schedules at once and in order, each only after the
// step that scheduled it has returned: for screens without an event loop (the
// command-line export, the tests). beforeEach runs before every step.
class StepQueue {
public:
    using Step = std::function<void()>;

    void run(Step step, const std::function<void()> &beforeEach = {})
    {
        m_steps.push_back(std::move(step));
        if (m_running)
            return;
        m_running = true;
        while (!m_steps.empty()) {
            Step next = std::move(m_steps.front());
            m_steps.pop_front();
            if (beforeEach)
                beforeEach();
            next();
        }
        m_running = false;
    }

private:
    std::deque<Step> m_steps;
    bool m_running = false;
};
