/*
 * Bridges C++ and the page's script: elements are integer handles into the script's table, and
 * every listener, timer and viewport watcher is stored under a fresh id in one map that the script
 * calls back into through kepler_dom_event. Each delivery builds an Event from the pointer values
 * passed in and from keyName, whose address is handed to the script with each listen. Timeouts
 * leave the map before their call runs. Repeating entries are marked running, so clearing one from
 * inside its own call defers the erase until the call returns. dom::start must come first, passing
 * the answer flags and keyName's size.
 */
#include "dom.h"

#include <emscripten/emscripten.h>

#include <cstring>
#include <unordered_map>
#include <utility>

namespace {
// Filled by the page's script with the name of the key of the event being delivered.
char keyName[32];
} // namespace

// The page side, in library.js: a table of elements, and listeners and timers that call back
// into C++.
extern "C" {
void kd_init(int preventDefault, int capturePointer, int keySize, const char* haltedText,
             const char* newVersionText);
int kd_add(const char* tag, const char* id, int parent);
void kd_append(int h, int child);
void kd_set(int h, const char* name, const char* value);
void kd_style(int h, const char* name, const char* value);
void kd_text(int h, const char* text);
void kd_checked(int h, int on);
void kd_disabled(int h, int on);
void kd_focus(int h);
int kd_focused(int h);
void kd_size(int h, double* out);
void kd_listen(int h, const char* type, int id, char* key);
int kd_timer(int id, int ms, int repeat);
void kd_clear(int timer);
void kd_viewport(double* out);
void kd_watch_viewport(int id);
void kd_decimal(char* out, int size);
}

namespace {
// One registered callback; timers and viewport watchers are wrapped as listeners that always
// answer 0.
struct Callback {
    dom::Listener listener;
    int timer = 0; // the browser's id of a timer; 0 for a listener
    bool once = false;
    bool running = false;
    bool cleared = false; // while running: dropped once the call returns
};

// Built on first use, so the map exists whenever the script calls in.
std::unordered_map<int, Callback>& callbacks() {
    static std::unordered_map<int, Callback> all;
    return all;
}

// Ids start at 1 and are shared by listeners, timers and watchers, so one map holds them all; 0 is
// never issued, which is why clearTimer(0) finds nothing.
int nextId() {
    static int id = 0;
    return ++id;
}

// A NUL-terminated copy whose c_str() stays valid until the end of the full expression, which
// covers the kd_ call it is passed to.
std::string str(std::string_view s) {
    return std::string(s);
}

// Returns the C++ id, not the browser's; the browser's id is kept in the entry for kd_clear. The
// entry exists before kd_timer is asked to start.
int startTimer(int milliseconds, std::function<void()> callback, bool repeat) {
    const int id = nextId();
    auto& c = callbacks()[id];
    c.listener = [callback = std::move(callback)](const dom::Event&) {
        callback();
        return 0;
    };
    c.once = !repeat;
    c.timer = kd_timer(id, milliseconds, repeat ? 1 : 0);
    return id;
}
} // namespace

// An id with no entry, such as a cleared timer or a finished timeout, answers 0 (kNothing).
extern "C" EMSCRIPTEN_KEEPALIVE int kepler_dom_event(int id, double x, double y, int button,
                                                     int atTarget) {
    auto& all = callbacks();
    const auto it = all.find(id);
    if (it == all.end())
        return 0;
    dom::Event event;
    event.x = x;
    event.y = y;
    event.button = button;
    event.atTarget = atTarget != 0;
    // strnlen stops at the array's end, so a name filling all 32 bytes with no terminator is still
    // read within bounds.
    event.key = std::string_view(keyName, strnlen(keyName, sizeof keyName));
    if (it->second.once) {
        // A timeout runs once; its callback may start the next one.
        const dom::Listener listener = std::move(it->second.listener);
        all.erase(it);
        return listener(event);
    }
    // The callback may clear its own timer or start others: the entry stays put (the map
    // keeps its elements where they are) until the call has returned.
    Callback& c = all.at(id);
    c.running = true;
    const int answer = c.listener(event);
    c.running = false;
    // Only an entry cleared during its own call is erased here; a repeating timer otherwise stays
    // for its next tick.
    if (c.cleared)
        all.erase(id);
    return answer;
}

namespace dom {

void start(std::string_view halted, std::string_view newVersion) {
    // The answer values tell the script which bits of a listener's result to act on; the
    // temporaries live through the call.
    kd_init(kPreventDefault, kCapturePointer, static_cast<int>(sizeof keyName),
            std::string(halted).c_str(), std::string(newVersion).c_str());
}

Element Element::byId(std::string_view id) {
    // An empty tag with the id and parent 0, where create passes a tag, no id and a parent.
    return Element(kd_add("", str(id).c_str(), 0));
}

Element Element::create(std::string_view tag, Element parent) {
    return Element(kd_add(str(tag).c_str(), nullptr, parent.handle_));
}

void Element::append(Element child) const {
    kd_append(handle_, child.handle_);
}

void Element::set(std::string_view attribute, std::string_view value) const {
    kd_set(handle_, str(attribute).c_str(), str(value).c_str());
}

void Element::style(std::string_view property, std::string_view value) const {
    kd_style(handle_, str(property).c_str(), str(value).c_str());
}

void Element::text(std::string_view utf8) const {
    kd_text(handle_, str(utf8).c_str());
}

void Element::setChecked(bool checked) const {
    kd_checked(handle_, checked ? 1 : 0);
}

void Element::setDisabled(bool disabled) const {
    kd_disabled(handle_, disabled ? 1 : 0);
}

void Element::focus() const {
    kd_focus(handle_);
}

bool Element::focused() const {
    return kd_focused(handle_) != 0;
}

Element::Size Element::size() const {
    // Zeroed, so the size is 0 by 0 if the script writes nothing.
    double out[2] = {0, 0};
    kd_size(handle_, out);
    return {out[0], out[1]};
}

// Each call adds another entry; listeners are never removed.
void Element::listen(std::string_view type, Listener listener) const {
    const int id = nextId();
    callbacks()[id].listener = std::move(listener);
    kd_listen(handle_, str(type).c_str(), id, keyName);
}

int setInterval(int milliseconds, std::function<void()> callback) {
    return startTimer(milliseconds, std::move(callback), true);
}

int setTimeout(int milliseconds, std::function<void()> callback) {
    return startTimer(milliseconds, std::move(callback), false);
}

void clearTimer(int timer) {
    auto& all = callbacks();
    const auto it = all.find(timer);
    // Entries with timer 0 are listeners or watchers, which clearTimer leaves alone.
    if (it == all.end() || it->second.timer == 0)
        return;
    kd_clear(it->second.timer);
    if (it->second.running)
        it->second.cleared = true;
    else
        all.erase(it);
}

Viewport viewport() {
    // Filled as width, height, device pixel ratio.
    double v[3] = {};
    kd_viewport(v);
    return {v[0], v[1], v[2]};
}

void onViewportChange(std::function<void()> callback) {
    const int id = nextId();
    callbacks()[id].listener = [callback = std::move(callback)](const Event&) {
        callback();
        return 0;
    };
    kd_watch_viewport(id);
}

std::string decimalSeparator() {
    // Zeroed, so an unwritten buffer yields an empty string.
    char out[16] = {};
    kd_decimal(out, sizeof out);
    return out;
}

} // namespace dom
