// The address sanitizer's settings for the test program, whether ctest runs it or a person does;
// ASAN_OPTIONS still adds to them and overrides them.
//
// intercept_tls_get_addr=0: the leak checker's record of a thread's dynamic TLS blocks guesses
// each block's bounds from a header that old C libraries put in front of it. Debian's allocates
// the block with plain malloc, so the guess reads the sanitizer's own chunk header instead
// whenever the block lies 16 bytes past a page boundary, and the scan at exit then crashes on a
// low address ("Tracer caught signal 11"), after every test of the process has passed. The GL
// tests meet it: the software renderer's shader compiler keeps a small block of dynamic TLS for
// the main thread, which lands there in about one heap layout of 256; each GL test has its own
// layout, and the timing of the renderer's threads may shift it, so it came now and then.
// Without the record the checker takes no dynamic TLS block as a root; none of ours holds a
// pointer (the code's one thread-local variable lies in the program's static TLS, still
// scanned).

// Seen by the runtime only when the program exports it; the name is the runtime's.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
