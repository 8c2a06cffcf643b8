#pragma once
// Unpacks a downloaded zip pack into a folder (the writable path): every entry is written under
// the folder with the name it has in the archive. The whole pack succeeds or fails: an entry
// whose name is absolute, climbs out of the folder or is too long, a damaged archive, an entry
// whose checksum does not match and a write that fails or falls short all fail it. Parent
// folders that the archive does not list are made, with the process's ordinary permissions.
//
// It runs at once on the calling thread and blocks it until it ends.

#include <functional>
#include <string>

namespace mokt {

class PackUnpacker {
public:
    // Longest entry name that is taken, in bytes; a longer one fails the pack.
    static constexpr size_t kNameBufferSize = 512;
    static constexpr size_t kChunkSize = 8192;

    // `onStep` runs after every tenth of the entries (after every entry when there are fewer
    // than ten), so that a caller can show progress in ten steps.
    static bool unpack(const std::string& archivePath, const std::string& destination,
                       const std::function<void()>& onStep = {});

    // Whether an entry name stays inside the folder it is unpacked into.
    static bool isSafeEntryName(const std::string& name);
};

}  // namespace mokt
