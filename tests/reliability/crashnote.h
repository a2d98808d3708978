#pragma once

// A line that a crash of the test prints on standard error before the process ends: what was
// under way. Set it before each step that may crash; it is copied, so formatting it may
// allocate, printing it does not.
void installCrashNote();
void setCrashNote(const char* note);
