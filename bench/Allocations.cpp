// Counts heap allocations, so that a measure can tell whether a frame allocated. The program
// puts its own malloc family in front of the C library's, so that operator new (which calls
// malloc) and the C libraries (FreeType, the PNG and XML readers) are all counted. The count is
// per thread: the driver's threads do not blur a frame of the game thread.

#include <execinfo.h>
#include <link.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "Bench.h"

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t number, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {
thread_local uint64_t allocations = 0;
thread_local bool tracing = false;
thread_local bool inTrace = false;

// The program's load address, so that the printed return addresses can be given to addr2line.
uintptr_t programBase() {
    static uintptr_t base = [] {
        uintptr_t found = 0;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* out) {
                *static_cast<uintptr_t*>(out) = info->dlpi_addr;
                return 1;  // the first entry is the program
            },
            &found);
        return found;
    }();
    return base;
}

void countOne() {
    ++allocations;
    if (tracing && !inTrace) {
        inTrace = true;
        void* frames[12];
        const int depth = backtrace(frames, 12);
        char line[64];
        for (int i = 1; i < depth; ++i) {
            const int n = std::snprintf(line, sizeof line, "%#lx ",
                                        (unsigned long)(uintptr_t(frames[i]) - programBase()));
            (void)!write(2, line, size_t(n));
        }
        (void)!write(2, "\n", 1);
        inTrace = false;
    }
}
}  // namespace

namespace mokt::bench {
uint64_t allocationCount() { return allocations; }
void traceAllocations(bool on) {
    programBase();
    if (on) {
        // backtrace loads its unwinder on first use, which allocates.
        void* frames[2];
        backtrace(frames, 2);
    }
    tracing = on;
}
}  // namespace mokt::bench

extern "C" {

void* malloc(size_t size) {
    countOne();
    return __libc_malloc(size);
}

void* calloc(size_t number, size_t size) {
    countOne();
    return __libc_calloc(number, size);
}

void* realloc(void* p, size_t size) {
    countOne();
    return __libc_realloc(p, size);
}

void free(void* p) { __libc_free(p); }

void* memalign(size_t alignment, size_t size) {
    countOne();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    countOne();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
    countOne();
    void* p = __libc_memalign(alignment, size);
    if (!p) {
        return 12;  // ENOMEM
    }
    *out = p;
    return 0;
}

}  // extern "C"
