#pragma once

#include <functional>
#include <utility>
#include <vector>

// A list of callbacks a control model runs when its state changes, so that front ends can
// show what the model holds. Views subscribe once and live as long as the model.
class Notifier {
public:
    void connect(std::function<void()> callback) { callbacks_.push_back(std::move(callback)); }
    void notify() const {
        for (const auto& callback : callbacks_)
            callback();
    }

private:
    std::vector<std::function<void()>> callbacks_;
};
