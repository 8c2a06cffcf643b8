#pragma once
// The coin of a random reaction: the generator is seeded from the clock at every touch and one
// draw decides between two reactions.

namespace mokt {

// Seeds the 48-bit generator with the microseconds of the time of day and draws once: true for
// an odd draw (coin 1), false for an even one (coin 0).
bool tossCoin();

}  // namespace mokt
