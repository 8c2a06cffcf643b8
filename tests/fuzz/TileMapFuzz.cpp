// The tilemap reader under the fuzzer.

#include "fuzz/FuzzMain.h"

MOKT_FUZZ_READER("tilemap")
