/*
 * Implements the conversions, lookups and comparison of a value whose type_ says which of its
 * fields counts; booleans and integers share integer_. A read that doesn't fit the type gives a
 * neutral result, not an error. Const access to absent data returns references to shared empty
 * objects, while the non-const array() and map() turn the value itself into a container.
 */
#include "platform/files/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace mokt {
namespace {

// Static, because operator[] returns a reference and a temporary would be gone by then. It also
// lets lookups be chained through missing keys.
const Value& nullValue() {
    static const Value null;
    return null;
}

const ValueArray& emptyArray() {
    static const ValueArray empty;
    return empty;
}

const ValueMap& emptyMap() {
    static const ValueMap empty;
    return empty;
}

// Looser than the property-list parser: the leading number is enough, so "12abc" gives 12. Text
// with no number, or one out of range such as "1e999", gives 0.
double parseNumber(const std::string& s) {
    // from_chars ignores the locale, which strtod would not.
    const char* begin = s.data();
    const char* end = begin + s.size();
    while (begin < end && (*begin == ' ' || *begin == '\t' || *begin == '\n')) {
        ++begin;
    }
    if (begin < end && *begin == '+') {
        ++begin;
    }
    double value = 0;
    auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc() ? value : 0;
}

}  // namespace

bool Value::asBool() const {
    switch (type_) {
    case Type::Bool:
    case Type::Integer:
        return integer_ != 0;
    case Type::Real:
        return real_ != 0;
    case Type::String:
        // The words must match exactly, so "True" falls through to the number test and is false,
        // while "0.5" is true.
        return string_ == "true" || string_ == "YES" || parseNumber(string_) != 0;
    default:
        return false;
    }
}

double Value::asDouble() const {
    switch (type_) {
    case Type::Bool:
    case Type::Integer:
        return double(integer_);
    case Type::Real:
        return real_;
    case Type::String:
        return parseNumber(string_);
    default:
        return 0;
    }
}

std::string Value::asString() const {
    switch (type_) {
    case Type::Bool:
        return integer_ ? "true" : "false";
    case Type::Integer:
        return std::to_string(integer_);
    case Type::Real: {
        char buffer[64];
        // Gives the shortest text that reads back as the same double, such as "0.1"; the buffer
        // has ample room for it.
        auto result = std::to_chars(buffer, buffer + sizeof buffer, real_);
        return std::string(buffer, result.ptr);
    }
    case Type::String:
        return string_;
    default:
        return "";
    }
}

bool Value::wholeNumber(int64_t low, int64_t high, int* out) const {
    double number = 0;
    if (type_ == Type::Integer) {
        number = double(integer_);
    } else if (type_ == Type::Real && std::isfinite(real_) && real_ == std::floor(real_)) {
        number = real_;
    } else {
        return false;
    }
    // Both bounds are included, and `out` stays untouched on failure.
    if (number < double(low) || number > double(high)) {
        return false;
    }
    *out = int(number);
    return true;
}

const ValueArray& Value::asArray() const { return type_ == Type::Array ? array_ : emptyArray(); }

const ValueMap& Value::asMap() const { return type_ == Type::Map ? map_ : emptyMap(); }

ValueArray& Value::array() {
    // Any other content is discarded here, a string or a map included.
    if (type_ != Type::Array) {
        *this = Value(ValueArray{});
    }
    return array_;
}

ValueMap& Value::map() {
    if (type_ != Type::Map) {
        *this = Value(ValueMap{});
    }
    return map_;
}

const Value& Value::operator[](const std::string& key) const {
    if (type_ != Type::Map) {
        return nullValue();
    }
    // Uses find because map_[key] would insert the missing key, which a const read cannot do.
    auto it = map_.find(key);
    return it == map_.end() ? nullValue() : it->second;
}

const Value& Value::operator[](size_t index) const {
    return type_ == Type::Array && index < array_.size() ? array_[index] : nullValue();
}

size_t Value::size() const {
    // Counts entries of containers only; a string has size 0 whatever its length.
    return type_ == Type::Array ? array_.size() : type_ == Type::Map ? map_.size() : 0;
}

bool Value::contains(const std::string& key) const {
    return type_ == Type::Map && map_.count(key) != 0;
}

bool Value::operator==(const Value& other) const {
    // Compared first because true and integer 1 hold the same integer_ and would otherwise be
    // equal.
    if (type_ != other.type_) {
        return false;
    }
    switch (type_) {
    case Type::Null:
        return true;
    case Type::Bool:
    case Type::Integer:
        return integer_ == other.integer_;
    case Type::Real:
        return real_ == other.real_;
    case Type::String:
        return string_ == other.string_;
    case Type::Array:
        // Compares the elements in order, each through this same operator, so nested containers
        // are compared in depth.
        return array_ == other.array_;
    case Type::Map:
        return map_ == other.map_;
    }
    return false;
}

}  // namespace mokt
