#include "setuplink.h"

#include "dom.h"
#include "setupapply.h"
#include "setupkeys.h"

#include <emscripten/emscripten.h>

#include <string>

// The page side, in library.js.
extern "C" {
void kl_fragment(char* out, int size);
void kl_replace_fragment(const char* fragment);
void kl_info(const char* line);
void kl_reload();
void kl_watch();
void km_stored(const char* key, char* out, int size);
void km_store(const char* key, const char* value);
void km_base(char* out, int size);
}

namespace {
SetupLink* theLink = nullptr;
// A drag of a bar changes the set-up many times a second; browsers throttle pages that
// replace their address that often.
constexpr int kSettleMs = 250;
} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void kepler_link_edited() {
    if (theLink)
        theLink->fragmentEdited();
}


SetupLink::SetupLink(Form1& form) : form_(form) {
    theLink = this;
}

SetupLink::~SetupLink() {
    theLink = nullptr;
}

void SetupLink::start() {
    applyFragment();
    for (CheckBox* box : {&form_.Check1, &form_.cP, &form_.cWny, &form_.cKB, &form_.cP1,
                          &form_.cWM, &form_.cP2, &form_.cWE, &form_.cPrj})
        box->changed.connect([this] { changed(); });
    for (ScrollBar* bar : {&form_.HScroll1, &form_.HScroll2, &form_.HScroll3})
        bar->changed.connect([this] { changed(); });
    kl_watch();
}

SetupState SetupLink::setup() const {
    return currentSetup(form_);
}

namespace {
// The device keeps the user's last choice of each choice key, under the key's name.
std::string storedName(const setupkeys::Key& key) {
    return "kepler." + std::string(key.name);
}

std::string stored(const setupkeys::Key& key) {
    char out[64] = {};
    km_stored(storedName(key).c_str(), out, sizeof out);
    return out;
}

std::string fragment() {
    std::string text(kMaxSetupLength + 2, '\0');
    kl_fragment(text.data(), static_cast<int>(text.size()));
    text.resize(text.find('\0'));
    return text;
}

// The choices kept on the device that read without a fault, as pairs to stand before a link's:
// the last of a repeated key counts, so a link's own language or palette wins.
std::string choices() {
    std::string kept;
    for (const setupkeys::Key& key : setupkeys::keys()) {
        if (!setupkeys::isChoice(key))
            continue;
        const std::string pair = std::string(key.name) + "=" + stored(key);
        if (parseSetup(pair).ignored.empty())
            kept += pair + "&";
    }
    return kept;
}
} // namespace

const texts::Language& SetupLink::openingLanguage() {
    return *parseSetup(choices() + fragment()).state.language;
}

const Palette& SetupLink::openingPalette() {
    return *parseSetup(choices() + fragment()).state.palette;
}

void SetupLink::applyFragment() {
    const std::string text = fragment();
    if (text.empty())
        return;
    const ParsedSetup parsed = parseSetup(choices() + text);
    // The window's words and colours are fixed once it is made: a link edited to another
    // language or palette opens the page afresh in it.
    if (parsed.state.language != &form_.texts() || parsed.state.palette != &form_.colours()) {
        kl_reload();
        return;
    }
    applying_ = true;
    applySetup(form_, parsed.state);
    applying_ = false;
    if (!parsed.ignored.empty())
        kl_info(ignoredSummary(parsed.ignored).c_str());
}

void SetupLink::fragmentEdited() {
    applyFragment();
}

void SetupLink::changed() {
    if (applying_ || pending_ != 0)
        return;
    pending_ = dom::setTimeout(kSettleMs, [this] {
        pending_ = 0;
        writeFragment();
    });
}

void SetupLink::writeFragment() {
    // The address follows a running animation only once it stops.
    if (form_.Timer1.Enabled())
        return;
    kl_replace_fragment(writeSetup(setup()).c_str());
}

std::string SetupLink::link() const {
    char base[2048] = {};
    km_base(base, sizeof base);
    return std::string(base) + "#" + writeSetup(setup());
}

void SetupLink::reopen(const SetupState& state) {
    for (const setupkeys::Key& key : setupkeys::keys()) {
        if (setupkeys::isChoice(key))
            km_store(storedName(key).c_str(), setupkeys::valueText(key, state).c_str());
    }
    kl_replace_fragment(writeSetup(state).c_str());
    kl_reload();
}
