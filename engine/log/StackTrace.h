#pragma once
// The current call stack as text, one frame a line, through the C library's backtrace() with C++
// names demangled. Functions of the executable show by name only when it exports its symbols
// (linked with -rdynamic); otherwise by module and offset.
#include <string>
#include <string_view>

namespace Engine::Debug {

// Leaves out this function's own frame and `skipFrames` more of its callers.
std::string CaptureStackTrace(int skipFrames = 0);

// One backtrace_symbols() line made readable: "module(_ZN3Foo3BarEv+0x1a) [0x4005d4]" becomes
// "Foo::Bar() +0x1a in module [0x4005d4]"; a line of another shape comes back unchanged.
std::string FormatStackFrame(std::string_view symbolLine);

}  // namespace Engine::Debug
