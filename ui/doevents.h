#pragma once

// Handles every waiting event (input, painting, timer ticks) with its handlers, then returns.
void DoEvents();
