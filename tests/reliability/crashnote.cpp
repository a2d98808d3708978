/*
 * Keeps one note in a static buffer and writes it to standard error when a fatal signal ends the
 * process, or, in AddressSanitizer builds, when the sanitizer does. installCrashNote puts the
 * handler in place; setCrashNote only copies text.
 */
#include "crashnote.h"

#include <csignal>
#include <cstring>
#include <initializer_list>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

char crashNote[512] = "";

void printCrashNote() {
    const ssize_t written = write(STDERR_FILENO, crashNote, std::strlen(crashNote));
    (void)written;
}

extern "C" void onFatalSignal(int signal) {
    printCrashNote();
    // SA_RESETHAND has put the default action back: raising again ends the process with it.
    std::raise(signal);
}

} // namespace

void setCrashNote(const char* note) {
    // Copies at most 511 bytes and always terminates, so a long note is cut short instead of
    // running past the buffer.
    std::strncpy(crashNote, note, sizeof crashNote - 1);
    crashNote[sizeof crashNote - 1] = '\0';
}

void installCrashNote() {
    static char alternateStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    // SA_ONSTACK below runs the handler on this separate stack, so the note can still be printed
    // after the main stack overflows.
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers report segmentation faults themselves and then abort.
    __sanitizer_set_death_callback(printCrashNote);
    for (int signal : {SIGABRT})
#else
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
#endif
        sigaction(signal, &action, nullptr);
}
