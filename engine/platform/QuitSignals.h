#pragma once
// SIGTERM and SIGINT as a quit: the signal is only noted, and the frame loop that asks for it
// ends the run through its quit path (the final saves), in every mode, headless too. A second
// signal of the same kind ends the process at once, as it would without the handler.
namespace Engine::QuitSignals {

// Takes over both signals for this process. SDL is told to leave them alone.
void Install();
// The signal that asked to quit (SIGTERM or SIGINT), or 0.
int Received();
// "SIGTERM", "SIGINT", or "a signal" for another.
const char* Name(int signal);

}  // namespace Engine::QuitSignals
