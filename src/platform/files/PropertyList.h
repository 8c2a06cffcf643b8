#pragma once
// Reads and writes XML property lists, the form of every data file of the book and of the
// key-value store.

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/Value.h"

namespace mokt {

// The value of a property list's text, or nothing with the reason in `reason`.
std::optional<Value> parsePropertyList(std::string_view xml, std::string* reason = nullptr);
std::string formatPropertyList(const Value& value);

// A file found through the search paths. A missing or malformed file yields null and logs one
// line that names the file and the reason.
Value readPropertyList(const std::string& file);
// Written whole or not at all (temporary file, sync, rename); false and a log line on failure.
bool writePropertyList(const std::string& path, const Value& value);

}  // namespace mokt
