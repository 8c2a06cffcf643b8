// The address sanitizer's settings for the test program, whether ctest runs it or a person does;
// ASAN_OPTIONS still adds to them and overrides them.
//
// intercept_tls_get_addr=0: the leak checker's record of a thread's dynamic TLS blocks guesses
// each block's bounds from a header that old C libraries put in front of it. Ours allocates the
// block with plain malloc, so the guess reads the sanitizer's own chunk header instead whenever
// the block lies 16 bytes past a page boundary, and the scan at exit then crashes on a low
// address ("Tracer caught signal 11"). The GL tests meet it: the software renderer's shader
// compiler keeps a block of dynamic TLS for the main thread, a small allocation that lands there
// about once in 256 layouts, and which layout a test gets shifts with the timing of the
// renderer's threads, so it came now and then, and more often under load. Without the record
// the checker takes no dynamic TLS block as a root; none of ours holds a pointer (the one
// thread-local variable of the code lies in the program's static TLS, which is still scanned).

// Seen by the runtime only when the program exports it.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
