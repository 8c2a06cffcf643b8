/*
 * Draws numbers from two independent generators, one seeded by the caller and one started from the
 * clock. Both take from the one scripted queue first, and a scripted draw leaves the generator's
 * state as it was.
 */
#include "platform/core/Chance.h"

#include <chrono>

namespace mokt {

Chance& Chance::shared() {
    static Chance chance;
    return chance;
}

// The lowest bit is forced on because a xorshift state of zero would stay zero for good.
Chance::Chance()
    : unseeded_(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) | 1) {}

bool Chance::takeScripted(uint32_t& value) {
    if (scripted_.empty()) {
        return false;
    }
    value = scripted_.front();
    scripted_.pop_front();
    return true;
}

void Chance::seed48(long seed) {
    state48_ = ((uint64_t(uint32_t(seed)) << 16) | 0x330e) & 0xffffffffffffULL;
}

long Chance::next48() {
    uint32_t value = 0;
    if (takeScripted(value)) {
        return long(value & 0x7fffffff);
    }
    state48_ = (state48_ * 0x5deece66dULL + 0xb) & 0xffffffffffffULL;
    // Keeps the top 31 of the 48 bits, hence a result below 2^31.
    return long(state48_ >> 17);
}

uint32_t Chance::nextUnseeded() {
    uint32_t value = 0;
    if (takeScripted(value)) {
        return value;
    }
    // xorshift64*: small, fast and good enough for reactions and stars.
    unseeded_ ^= unseeded_ >> 12;
    unseeded_ ^= unseeded_ << 25;
    unseeded_ ^= unseeded_ >> 27;
    return uint32_t((unseeded_ * 0x2545f4914f6cdd1dULL) >> 32);
}

}  // namespace mokt
