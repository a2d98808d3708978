/*
 * Implements the fake window behind the render tests. Option values and enabled flags come from
 * plain arrays indexed by each Option's numeric value, and every call first checks `failing` so
 * that a test can make any single host call throw.
 */
#include "fakehost.h"

#include <stdexcept>

namespace {
std::size_t index(Option option) {
    return static_cast<std::size_t>(option);
}
} // namespace

QString optionName(Option option) {
    // The order must follow the Option enumerators, since a name is picked by its numeric value.
    static const char* const names[] = {"cP", "cWny", "cKB", "cP1", "cWM", "cP2", "cWE", "cPrj"};
    return QString::fromLatin1(names[index(option)]);
}

Options Options::start() {
    Options o;
    o.values.fill(1);
    o.values[index(Option::cPrj)] = 0;
    o.enabled.fill(true);
    return o;
}

Options Options::none() {
    Options o;
    // values are already zero from their initialiser, so only the enabled flags need filling.
    o.enabled.fill(true);
    return o;
}

Options& Options::set(std::initializer_list<Option> options, int value) {
    for (Option option : options)
        values[index(option)] = value;
    return *this;
}

Options& Options::disable(std::initializer_list<Option> options) {
    for (Option option : options)
        enabled[index(option)] = false;
    return *this;
}

void FakeHost::mayFail(const QString& call) const {
    // The check runs before any read or write, so a failing setReadout leaves readout as it was
    // and a failing refreshReadout is not counted.
    if (failing.contains(call))
        throw std::runtime_error(call.toStdString());
}

int FakeHost::value(Option option) const {
    mayFail(QStringLiteral("value ") + optionName(option));
    return options.values[index(option)];
}

bool FakeHost::enabled(Option option) const {
    mayFail(QStringLiteral("enabled ") + optionName(option));
    return options.enabled[index(option)];
}

int FakeHost::timeValue() const {
    mayFail(QStringLiteral("timeValue"));
    return time;
}

int FakeHost::timeMax() const {
    mayFail(QStringLiteral("timeMax"));
    return max;
}

void FakeHost::setReadout(const QString& text) {
    mayFail(QStringLiteral("setReadout"));
    readout = text;
}

void FakeHost::refreshReadout() {
    mayFail(QStringLiteral("refreshReadout"));
    ++readoutRefreshes;
}
