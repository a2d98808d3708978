#pragma once

#include <QAccessible>

#include <functional>

// Holds back accessibility events that would flood a screen reader. Every event Qt sends passes
// each living gate's `hold`; an event any of them holds is dropped, the rest go on as before.
class EventGate {
public:
    using Hold = std::function<bool(const QAccessibleEvent&)>;

    explicit EventGate(Hold hold);
    ~EventGate();
    EventGate(const EventGate&) = delete;
    EventGate& operator=(const EventGate&) = delete;

private:
    static void filter(QAccessibleEvent* event);

    Hold hold_;
};
