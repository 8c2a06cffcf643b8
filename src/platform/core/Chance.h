#pragma once
// Every random draw of the book goes through here, so that a test can fix the outcome.
// `seed48` and `next48` follow the C library's srand48 and lrand48 (the same 48-bit sequence);
// `nextUnseeded` stands for arc4random, which nobody seeds.

#include <cstdint>
#include <deque>

namespace mokt {

class Chance {
public:
    static Chance& shared();

    void seed48(long seed);
    // A non-negative number below 2^31.
    long next48();
    uint32_t nextUnseeded();

    // Tests: the next draws of either kind return these values, in order, before the
    // generators take over again.
    void script(std::deque<uint32_t> values) { scripted_ = std::move(values); }
    void reseedUnseeded(uint64_t seed) { unseeded_ = seed ? seed : 1; }

private:
    Chance();
    bool takeScripted(uint32_t& value);

    uint64_t state48_ = 0x1234abcd330e;
    uint64_t unseeded_;
    std::deque<uint32_t> scripted_;
};

}  // namespace mokt
