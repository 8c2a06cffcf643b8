/*
 * Finds files through an ordered list of folders, reads them whole under a size limit, and
 * replaces them in one step. The setters give each non-empty folder a trailing slash, so a lookup
 * builds its path by plain concatenation: package root, search path, file name. Reading and
 * writing take a path as given and don't consult the search paths, so a name to be searched for
 * goes through fullPathFor first.
 */
#include "platform/files/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"

namespace mokt {
namespace {

// An empty path stays empty. As "/" it would count as absolute in resolve, and the lookup would
// leave the package root.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

// False with the reason in `error` when not every byte reached the file; a write that makes no
// progress (a full disk reports it so on some file systems) counts as a failure.
bool writeAll(int fd, const std::string& contents, int& error) {
    size_t written = 0;
    // One write may take fewer bytes than asked: of 100 bytes, 60 may go first and the other 40
    // then start at offset 60. Empty contents skip the loop and succeed.
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0) {
            // A signal came before any byte was written, so the same range is tried again.
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            return false;
        }
        if (n == 0) {
            // A write of 0 bytes sets no errno, so the reason is supplied here.
            error = ENOSPC;
            return false;
        }
        written += size_t(n);
    }
    return true;
}

}  // namespace

FileUtils& FileUtils::shared() {
    static FileUtils files;
    return files;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    // The list came by value, so one built from searchPaths() survives this. The initial "" entry
    // goes too, unless the new list brings it along.
    searchPaths_.clear();
    for (auto& path : paths) {
        addSearchPath(std::move(path));
    }
}

void FileUtils::addSearchPath(std::string path) {
    searchPaths_.push_back(withSlash(std::move(path)));
}

void FileUtils::setPackageRoot(std::string root) { packageRoot_ = withSlash(std::move(root)); }

void FileUtils::setWritablePath(std::string path) { writablePath_ = withSlash(std::move(path)); }

std::string FileUtils::resolve(const std::string& searchPath) const {
    if (!searchPath.empty() && searchPath.front() == '/') {
        return searchPath;
    }
    // Joined at each lookup, so a later setPackageRoot also moves the relative search paths. Root
    // "/a/" with "b/" gives "/a/b/".
    return packageRoot_ + searchPath;
}

std::string FileUtils::fullPathFor(const std::string& file) const {
    if (file.empty()) {
        return "";
    }
    if (file.front() == '/') {
        return exists(file) ? file : "";
    }
    // With no search paths at all, the package root is still tried.
    if (searchPaths_.empty()) {
        const std::string path = packageRoot_ + file;
        return exists(path) ? path : "";
    }
    for (const std::string& searchPath : searchPaths_) {
        std::string path = resolve(searchPath) + file;
        if (exists(path)) {
            return path;
        }
    }
    return "";
}

bool FileUtils::exists(const std::string& path) const {
    struct stat info {};
    // Only regular files count, so a folder of the same name doesn't end a search. stat follows
    // symbolic links.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileUtils::isDirectory(const std::string& path) const {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<std::string> FileUtils::readFile(const std::string& path, uint64_t maxSize) const {
    FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file) {
        return std::nullopt;
    }
    std::string contents;
    struct stat info {};
    // Asks the open file rather than the path, so the size belongs to what is read. If this fails,
    // the loop below still keeps the limit.
    if (::fstat(fileno(file), &info) == 0) {
        if (uint64_t(info.st_size) > maxSize) {
            log("error: %s: larger than %llu bytes", path.c_str(),
                static_cast<unsigned long long>(maxSize));
            std::fclose(file);
            return std::nullopt;
        }
        contents.reserve(size_t(info.st_size));
    }
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // The limit is inclusive: a file of exactly maxSize bytes passes.
        if (contents.size() + n > maxSize) {
            // A file that grows while it is read, or a device with no size.
            log("error: %s: larger than %llu bytes", path.c_str(),
                static_cast<unsigned long long>(maxSize));
            std::fclose(file);
            return std::nullopt;
        }
        contents.append(buffer, n);
    }
    // fread gives 0 both at the end and on an error. Only ferror tells them apart, and it must be
    // asked before fclose.
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed) {
        return std::nullopt;
    }
    return contents;
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& contents) const {
    // The target is only ever replaced by a rename of a file that is whole and synced; every
    // failure before the rename leaves it as it was and takes the temporary file away.
    const std::string temporary = path + ".tmp";
    // Beside the target, because rename cannot cross file systems. O_TRUNC empties whatever an
    // interrupted write left under this name.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("error: cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    const char* failedStep = nullptr;
    int error = 0;
    // The sync must come before the rename, or a crash could leave the target's name on data that
    // never reached the disk.
    if (!writeAll(fd, contents, error)) {
        failedStep = "write";
    } else if (::fsync(fd) != 0) {
        failedStep = "sync";
        error = errno;
    }
    // Closes after a failure too, but then keeps the earlier step and its error for the log line.
    if (::close(fd) != 0 && !failedStep) {
        failedStep = "close";
        error = errno;
    }
    if (!failedStep && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failedStep = "rename";
        error = errno;
    }
    if (failedStep) {
        log("error: cannot write %s (%s): %s", path.c_str(), failedStep, std::strerror(error));
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself lasts only once the folder is synced.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name has no parent part, so the current folder is opened instead.
    const int dir =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool FileUtils::createDirectories(const std::string& path) const {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // An error doesn't matter if the directory is there in the end.
    return !error || isDirectory(path);
}

bool FileUtils::removeFile(const std::string& path) const { return ::unlink(path.c_str()) == 0; }

}  // namespace mokt
