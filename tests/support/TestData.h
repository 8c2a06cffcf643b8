#pragma once
// Where the tests' own files and the built sample book lie. MOKT_TEST_DATA and MOKT_BOOK name
// other folders; without them the program finds both where the build left them, so that it
// runs from any folder, by ctest or by hand.

#include <cstdlib>
#include <string>

namespace mokt::test {

// The hand-written and kept files of tests/data, without a closing slash.
inline std::string testData() {
    const char* data = std::getenv("MOKT_TEST_DATA");
    return data ? data : MOKT_TEST_DATA_DIR;
}

// The built sample book, without a closing slash.
inline std::string bookRoot() {
    const char* book = std::getenv("MOKT_BOOK");
    return book ? book : MOKT_BOOK_DIR;
}

}  // namespace mokt::test
