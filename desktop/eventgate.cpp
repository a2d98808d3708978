#include "eventgate.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// Qt keeps one update handler: the first gate installs the filter, the last puts back what was
// there before, so that several windows can live side by side.
std::vector<EventGate*> gates;
QAccessible::UpdateHandler previous = nullptr;
} // namespace

EventGate::EventGate(Hold hold) : hold_(std::move(hold)) {
    if (gates.empty())
        previous = QAccessible::installUpdateHandler(&EventGate::filter);
    gates.push_back(this);
}

EventGate::~EventGate() {
    gates.erase(std::find(gates.begin(), gates.end(), this));
    if (gates.empty()) {
        QAccessible::installUpdateHandler(previous);
        previous = nullptr;
    }
}

void EventGate::filter(QAccessibleEvent* event) {
    for (const EventGate* gate : gates) {
        if (gate->hold_(*event))
            return;
    }
    if (previous) {
        previous(event);
        return;
    }
    // Qt hands events to the platform only while no handler is installed.
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}
