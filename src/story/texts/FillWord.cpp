/*
 * Copies the pattern in one pass, swapping placeholders for values; inserted values are not
 * scanned again, so a "%s" inside a value stays as text.
 */
#include "story/texts/FillWord.h"

namespace mokt {

std::string fillWord(const std::string& pattern, const std::vector<std::string>& values) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
            out += next < values.size() ? values[next] : std::string();
            ++next;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace mokt
