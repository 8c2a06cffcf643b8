// The level reader under the fuzzer.

#include "fuzz/FuzzMain.h"

MOKT_FUZZ_READER("level")
