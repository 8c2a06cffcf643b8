#pragma once
// Menu words that carry places for values ("Episode %s: %s"), filled in without printf, so that
// a word list cannot make the formatting read what it was not given.

#include <string>
#include <vector>

namespace mokt {

// Each "%s" of the pattern in turn takes the next value, and one past the values takes nothing;
// any other "%" stays as it is.
std::string fillWord(const std::string& pattern, const std::vector<std::string>& values);

}  // namespace mokt
