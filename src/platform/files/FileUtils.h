#pragma once
// Where files are found and written: the search paths (the first path under which a file exists
// wins), the writable path of the app's own data, and whole-or-nothing writes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mokt {

class FileUtils {
public:
    static FileUtils& shared();

    // At first one path, "": the package root itself.
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    // Paths end with a slash once installed; a relative path is taken from the package root.
    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(std::string path);
    // Where the package's files are; the search paths start here.
    const std::string& packageRoot() const { return packageRoot_; }
    void setPackageRoot(std::string root);

    // Ends with a slash. Set by the host.
    const std::string& writablePath() const { return writablePath_; }
    void setWritablePath(std::string path);

    // The full path of the first search path that holds the file; an absolute path that exists
    // is returned as it is; "" when none holds it.
    std::string fullPathFor(const std::string& file) const;
    bool exists(const std::string& path) const;
    bool isDirectory(const std::string& path) const;
    // Files larger than this are no file of ours, and are refused rather than read. A reader
    // that knows its files are smaller passes a lower limit of its own.
    static constexpr uint64_t kMaxFileSize = 256ull << 20;
    // Nothing when the file is missing, unreadable or larger than the limit (the last with a
    // log line).
    std::optional<std::string> readFile(const std::string& path,
                                        uint64_t maxSize = kMaxFileSize) const;
    // Writes a temporary file beside the target, syncs it and renames it over the target, so
    // that a crash or a full disk leaves the old contents or the new, whole. False, and one log
    // line naming the file and the failed step, when any step fails.
    bool writeFileAtomically(const std::string& path, const std::string& contents) const;
    bool createDirectories(const std::string& path) const;
    bool removeFile(const std::string& path) const;

private:
    std::string resolve(const std::string& searchPath) const;

    std::string packageRoot_;
    // The package root alone until the paths are set, so that a list built from the current
    // paths starts with it.
    std::vector<std::string> searchPaths_{""};
    std::string writablePath_;
};

}  // namespace mokt
