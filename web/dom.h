#pragma once

#include <functional>
#include <string>
#include <string_view>

// The few things the front end does to the page's elements, with events delivered to C++
// callbacks. Everything runs on the browser's one thread, each event as one task.
namespace dom {

// What a listener learns of an event.
struct Event {
    // Pointer events: the pointer's place in CSS pixels from the top-left corner of the element
    // the listener sits on; its button (0 the primary one).
    double x = 0;
    double y = 0;
    int button = 0;
    // Whether the event happened on the listener's element itself, not on one inside it.
    bool atTarget = false;
    // Key events: the key's name as the browser gives it ("ArrowLeft", "Home", " ").
    std::string_view key;
};

// What a listener asks of the browser afterwards.
enum Answer : int {
    kNothing = 0,
    kPreventDefault = 1,
    // Pointer presses: deliver this pointer's further events to this element until released.
    kCapturePointer = 2,
};

using Listener = std::function<int(const Event&)>;

// Hands the page's script what it shares with C++, the note it shows if the program stops on
// an error and the notice it shows when a new build has arrived; before anything else.
void start(std::string_view halted, std::string_view newVersion);

// An element of the page, by its place in the page's table of elements.
class Element {
public:
    // The element with this id in the page as loaded.
    static Element byId(std::string_view id);
    // A new element, appended to `parent`.
    static Element create(std::string_view tag, Element parent);

    // Moves `child` to the end of this element's children.
    void append(Element child) const;

    void set(std::string_view attribute, std::string_view value) const;
    void style(std::string_view property, std::string_view value) const;
    // Replaces the element's content with this text (lines separated by "\n").
    void text(std::string_view utf8) const;
    void setChecked(bool checked) const;
    void setDisabled(bool disabled) const;
    void focus() const;
    // Whether it has the page's focus.
    bool focused() const;
    // Its width and height as laid out, in CSS pixels.
    struct Size {
        double width, height;
    };
    Size size() const;

    // Calls `listener` for each event of `type` on the element.
    void listen(std::string_view type, Listener listener) const;

private:
    explicit Element(int handle) : handle_(handle) {}
    int handle_;
};

// The browser's timers, calling back on the page's thread.
int setInterval(int milliseconds, std::function<void()> callback);
int setTimeout(int milliseconds, std::function<void()> callback);
// Stops a timer from either; 0 or a finished timeout is ignored.
void clearTimer(int timer);

// The page's viewport without scroll bars, in CSS pixels, and the device pixel ratio.
struct Viewport {
    double width;
    double height;
    double devicePixelRatio;
};
Viewport viewport();
// Calls `callback` whenever the viewport's size or the device pixel ratio may have changed.
void onViewportChange(std::function<void()> callback);

// The decimal separator of the browser's language.
std::string decimalSeparator();

} // namespace dom
