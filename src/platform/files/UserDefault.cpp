/*
 * Keeps the settings in one map in memory, backed by a property list file. Getters answer from the
 * map; setters raise a flag when they really change something, and flush writes the whole map and
 * lowers it. The writable path must be set before the first shared(), because the instance fixes
 * its file path when it is made. Destroying a store doesn't write it, which is why purgeShared
 * flushes first.
 */
#include "platform/files/UserDefault.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/files/PropertyList.h"

namespace mokt {
namespace {

// Holds a pointer rather than the store itself, so that purgeShared can destroy it and shared()
// make another.
std::unique_ptr<UserDefault>& instance() {
    static std::unique_ptr<UserDefault> store;
    return store;
}

// Reads the store; an absent file is a first start and says nothing.
ValueMap load(const std::string& path) {
    struct stat info {};
    // Only a missing file is passed over in silence. Other stat errors go on to readFile, whose
    // failure is logged.
    if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) {
        return {};
    }
    // A file over the size limit is refused without an errno, and a stale one would be logged as
    // the reason.
    errno = 0;
    std::optional<std::string> text = FileUtils::shared().readFile(path);
    if (!text) {
        log("error: settings %s cannot be read: %s; starting from the defaults", path.c_str(),
            errno ? std::strerror(errno) : "unknown error");
        return {};
    }
    std::string reason;
    std::optional<Value> value = parsePropertyList(*text, &reason);
    // A list may parse well and still hold an array or a string at the top, which is no store.
    // `reason` is empty then, so the log line uses its own words.
    if (!value || !value->isMap()) {
        log("error: settings %s are damaged (%s); starting from the defaults", path.c_str(),
            value ? "no dictionary" : reason.c_str());
        return {};
    }
    return std::move(value->map());
}

}  // namespace

UserDefault& UserDefault::shared() {
    std::unique_ptr<UserDefault>& store = instance();
    if (!store) {
        store = std::make_unique<UserDefault>(FileUtils::shared().writablePath() + kFileName);
    }
    return *store;
}

void UserDefault::purgeShared() {
    std::unique_ptr<UserDefault>& store = instance();
    if (store) {
        store->flush();
        store.reset();
    }
}

// path_ is declared before values_ and so is initialised first; load(path_) depends on that order.
UserDefault::UserDefault(std::string path) : path_(std::move(path)), values_(load(path_)) {}

const Value* UserDefault::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void UserDefault::set(const std::string& key, Value value) {
    auto it = values_.find(key);
    // Setting an equal value causes no write at the next flush. The type counts too: integer 1
    // over a stored true is a change.
    if (it != values_.end() && it->second == value) {
        return;
    }
    values_[key] = std::move(value);
    unsaved_ = true;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const Value* value = find(key);
    return value ? value->asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    const Value* value = find(key);
    if (!value) {
        return defaultValue;
    }
    // Held within int's range: a stored 3000000000 reads as 2147483647.
    return value->asInt<int>();
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    const Value* value = find(key);
    return value ? value->asFloat() : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    const Value* value = find(key);
    return value ? value->asDouble() : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key,
                                         const std::string& defaultValue) const {
    const Value* value = find(key);
    return value ? value->asString() : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { set(key, Value(value)); }

void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, Value(value)); }

void UserDefault::setFloatForKey(const std::string& key, float value) {
    set(key, Value(double(value)));
}

void UserDefault::setDoubleForKey(const std::string& key, double value) { set(key, Value(value)); }

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, Value(value));
}

void UserDefault::removeKey(const std::string& key) {
    // Removing a key that isn't there leaves nothing to save.
    if (values_.erase(key) != 0) {
        unsaved_ = true;
    }
}

bool UserDefault::flush() {
    if (!unsaved_) {
        return true;
    }
    // The flag falls only after a successful write, so a failed flush is tried again by the next
    // one.
    if (!writePropertyList(path_, Value(values_))) {
        return false;
    }
    unsaved_ = false;
    return true;
}

}  // namespace mokt
