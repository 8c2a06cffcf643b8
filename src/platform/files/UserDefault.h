#pragma once
// The key-value store of settings and progress: one property list, "settings.plist" in the
// writable path, read once when the store is first used and written back only by flush().
//
// Setters change the values in memory; flush() writes them whole (temporary file, sync,
// rename), so a crash or a full disk leaves the last flushed store. A store that cannot be read
// or parsed starts from the defaults with one log line and stays on disk untouched until the
// next flush that succeeds. Numbers are written and read without the process locale. Game
// thread only.

#include <memory>
#include <string>

#include "platform/files/Value.h"

namespace mokt {

class UserDefault {
public:
    static constexpr const char* kFileName = "settings.plist";

    // Made on first use from the writable path of that moment.
    static UserDefault& shared();
    // Flushes what is unsaved and forgets the instance; the next shared() reads the file anew.
    static void purgeShared();

    // A missing key reads as the default; a value stored with another type reads as its
    // conversion ("1" and "true" are true, numbers in text are read as numbers).
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    void removeKey(const std::string& key);

    // Writes the store when something changed since the last flush. True when it is on disk
    // as it is in memory; false (and a log line) when the write failed, and the changes stay
    // unsaved for the next flush.
    bool flush();
    bool hasUnsavedChanges() const { return unsaved_; }
    const std::string& path() const { return path_; }

    explicit UserDefault(std::string path);

private:
    const Value* find(const std::string& key) const;
    void set(const std::string& key, Value value);

    std::string path_;
    ValueMap values_;
    bool unsaved_ = false;
};

}  // namespace mokt
