/*
 * Walks the archive's entries in order through minizip: each name is checked first, then its
 * folders are made, then its bytes are copied in chunks. The first failure is logged and ends the
 * walk with false. Files written before that stay on disk, so a caller must not take the folder's
 * contents as complete unless the result is true. The owning pointers close the archive and the
 * output file on the early returns.
 */
#include "menus/download/PackUnpacker.h"

#include <sys/stat.h>
#include <unzip.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/core/Log.h"

namespace mokt {
namespace {

struct ArchiveCloser {
    void operator()(void* archive) const { unzClose(archive); }
};
using Archive = std::unique_ptr<void, ArchiveCloser>;

// Covers the early returns of copyEntry(); on its normal path the file is released and closed by
// hand, because a deleter cannot report a failed close.
struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

// The backslash counts as a separator for the name check only, so "a\..\b" is refused as well;
// folders are split at '/' alone.
bool isSeparator(char c) { return c == '/' || c == '\\'; }

// Makes the folder and every missing folder above it; an existing folder is fine. The mode is
// filtered by the process's file-creation mask, as for any folder the app makes.
bool makeFolders(const std::string& path) {
    // Each prefix that ends before a '/' or at the end of the path is made in turn: "/a/b" makes
    // "/a", then "/a/b". Starting at 1 skips the leading slash, and an empty path makes nothing
    // and succeeds.
    for (size_t end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '/') {
            continue;
        }
        const std::string folder = path.substr(0, end);
        if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
            log("error: cannot make the folder %s", folder.c_str());
            return false;
        }
        // mkdir also reports EEXIST when a plain file has that name, so what is there has to be
        // checked to be a folder.
        struct stat info {};
        if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            log("error: %s is in the way of a folder", folder.c_str());
            return false;
        }
    }
    return true;
}

std::string parentOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // "a/b/c.png" gives "a/b"; a path without a slash gives an empty string, which makeFolders()
    // accepts.
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Copies the current entry to the target; false on any read, write or checksum failure.
bool copyEntry(void* archive, const std::string& target) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) {
        log("error: cannot open the pack entry for %s", target.c_str());
        return false;
    }
    // Opening with "wb" empties an existing file, so unpacking again replaces what an earlier run
    // left.
    std::unique_ptr<FILE, FileCloser> out(std::fopen(target.c_str(), "wb"));
    if (!out) {
        log("error: cannot write %s", target.c_str());
        unzCloseCurrentFile(archive);
        return false;
    }
    std::vector<char> chunk(PackUnpacker::kChunkSize);
    for (;;) {
        // A positive result is the number of bytes read, zero is the end of the entry and a
        // negative one is an error.
        const int read = unzReadCurrentFile(archive, chunk.data(), unsigned(chunk.size()));
        if (read < 0) {
            log("error: the pack entry for %s cannot be read (%d)", target.c_str(), read);
            unzCloseCurrentFile(archive);
            return false;
        }
        if (read == 0) {
            break;
        }
        if (std::fwrite(chunk.data(), 1, size_t(read), out.get()) != size_t(read)) {
            log("error: writing %s fell short", target.c_str());
            unzCloseCurrentFile(archive);
            return false;
        }
    }
    // Buffered bytes reach the disk only here, so a full disk shows up at the close.
    const bool written = std::fflush(out.get()) == 0 && std::ferror(out.get()) == 0;
    // release() gives up ownership first; otherwise the deleter would close the same file a second
    // time.
    const bool closed = std::fclose(out.release()) == 0;
    // The checksum is compared when the whole entry has been read.
    const int check = unzCloseCurrentFile(archive);
    if (!written || !closed) {
        log("error: writing %s failed", target.c_str());
        return false;
    }
    if (check != UNZ_OK) {
        log("error: the pack entry for %s is damaged (%d)", target.c_str(), check);
        return false;
    }
    return true;
}

}  // namespace

bool PackUnpacker::isSafeEntryName(const std::string& name) {
    // Refusing the empty name here also lets unpack() look at the entry's last character without a
    // check of its own.
    if (name.empty() || isSeparator(name.front()) || name.find('\0') != std::string::npos) {
        return false;
    }
    // A drive letter makes a name absolute on the platforms that have them.
    if (name.size() >= 2 && name[1] == ':') {
        return false;
    }
    size_t start = 0;
    // The name is tested part by part, and only a part that is exactly ".." is refused: "a/../b"
    // fails, while "a..b" and "..." pass. A trailing separator just yields an empty last part.
    while (start <= name.size()) {
        size_t end = start;
        while (end < name.size() && !isSeparator(name[end])) {
            ++end;
        }
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool PackUnpacker::unpack(const std::string& archivePath, const std::string& destination,
                          const std::function<void()>& onStep) {
    Archive archive(unzOpen(archivePath.c_str()));
    if (!archive) {
        log("error: cannot open the pack %s", archivePath.c_str());
        return false;
    }
    unz_global_info global{};
    if (unzGetGlobalInfo(archive.get(), &global) != UNZ_OK) {
        log("error: the pack %s has no readable index", archivePath.c_str());
        return false;
    }
    const unsigned long entries = global.number_entry;
    // Fewer than ten entries make this 0, and the test below then holds after every entry. The
    // division rounds down, so there can be more than ten steps: 25 entries give a step of 2 and
    // 12 calls.
    const unsigned long step = entries / 10;
    unsigned long sinceStep = 0;
    for (unsigned long i = 0; i < entries; ++i) {
        unz_file_info info{};
        char name[kNameBufferSize];
        if (unzGetCurrentFileInfo(archive.get(), &info, name, sizeof name, nullptr, 0, nullptr,
                                  0) != UNZ_OK) {
            log("error: the pack %s has an unreadable entry", archivePath.c_str());
            return false;
        }
        // A name that fills the buffer leaves no room for its terminator, so 511 bytes is the
        // longest that passes.
        if (info.size_filename >= sizeof name) {
            log("error: the pack %s has an entry name of %lu bytes", archivePath.c_str(),
                info.size_filename);
            return false;
        }
        // Built from the stated length, not up to the first zero byte, so that a zero inside the
        // name is kept and the name check can refuse it.
        const std::string entry(name, info.size_filename);
        if (!isSafeEntryName(entry)) {
            log("error: the pack %s has the entry \"%s\", which leaves its folder",
                archivePath.c_str(), entry.c_str());
            return false;
        }
        // Nothing is put between the two, so the destination has to end with a separator.
        const std::string target = destination + entry;
        // A trailing slash marks a folder entry, which has no bytes to copy; the slash is cut off
        // before the folder is made.
        if (entry.back() == '/') {
            if (!makeFolders(target.substr(0, target.size() - 1))) {
                return false;
            }
        } else if (!makeFolders(parentOf(target)) || !copyEntry(archive.get(), target)) {
            return false;
        }
        // The last entry has no successor, and asking for one would return an error, so the move
        // is skipped there.
        if (i + 1 < entries && unzGoToNextFile(archive.get()) != UNZ_OK) {
            log("error: the pack %s ends early", archivePath.c_str());
            return false;
        }
        if (++sinceStep >= step) {
            sinceStep = 0;
            if (onStep) {
                onStep();
            }
        }
    }
    return true;
}

}  // namespace mokt
