// The address sanitizer's defaults for our programs: an address-sanitizer build links this file
// into the binary and into every test program; ASAN_OPTIONS still overrides each flag.
//
// The sanitizer runtime of g++ 12 takes a thread's dynamic TLS block (the TLS of a library loaded
// at run time: the GL driver of a window and the LLVM under it) that happens to start 16 bytes
// into a page for a block of glibc 2.19 with a header in front, and reads the two words before it
// as the block's bounds. Those words are the allocator's own, so the leak check at exit dies
// scanning a range that is not there ("Tracer caught signal 11 ... LeakSanitizer has encountered
// a fatal error"), now and then and only in windowed runs. The blocks are heap blocks the leak
// check still reaches through each thread's table of them, so leaving them unwatched loses nothing.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
