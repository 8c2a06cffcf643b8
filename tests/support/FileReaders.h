#pragma once
// Every reader the library has for files that come from outside, each fed with the bytes of one
// file as it would meet them: written where the reader looks (a package folder and a writable
// folder of their own, made once a process) and read through the reader's ordinary entry. The
// fuzz targets and the test of the damaged cases that they found both use this table.

#include <string>
#include <string_view>
#include <vector>

namespace mokt::test {

struct FileReader {
    const char* name;  // also the folder of its kept cases under tests/data/fuzz/
    void (*feed)(std::string_view bytes);
};

const std::vector<FileReader>& fileReaders();
const FileReader* fileReader(std::string_view name);

// Installs the readers' folders as the package root and the writable path; a caller that
// changes them in between calls this again before feeding.
void prepareFileReaders();

}  // namespace mokt::test
