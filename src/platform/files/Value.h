#pragma once
// The engine's dictionaries, arrays, strings and numbers: what a property list holds and what
// the key-value store keeps. A missing key or index reads as null, and a null reads as false,
// 0 or "" through the typed accessors, so callers need no checks for absent data.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mokt {

// A number as an integer of type T, its fraction cut off. One beyond T's range, an infinity
// too, is held at the nearer end of the range, and NaN reads as 0: files and hosts may hold any
// number, and converting one that does not fit is undefined.
template <std::integral T>
T clampedInteger(double d) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(d)) {
        return 0;
    }
    // The smallest is exact as a double; the largest may round up to the next power of two,
    // so a number at or above it is either the largest or too large.
    if (d <= double(Limits::min())) {
        return Limits::min();
    }
    if (d >= double(Limits::max())) {
        return Limits::max();
    }
    return T(d);
}

class Value;
using ValueArray = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Map };

    Value() = default;
    Value(bool b) : type_(Type::Bool), integer_(b) {}
    Value(int i) : type_(Type::Integer), integer_(i) {}
    Value(int64_t i) : type_(Type::Integer), integer_(i) {}
    Value(double d) : type_(Type::Real), real_(d) {}
    Value(const char* s) : type_(Type::String), string_(s) {}
    Value(std::string s) : type_(Type::String), string_(std::move(s)) {}
    Value(ValueArray a) : type_(Type::Array), array_(std::move(a)) {}
    Value(ValueMap m) : type_(Type::Map), map_(std::move(m)) {}

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isString() const { return type_ == Type::String; }
    bool isNumber() const { return type_ == Type::Integer || type_ == Type::Real; }
    bool isArray() const { return type_ == Type::Array; }
    bool isMap() const { return type_ == Type::Map; }

    // Conversions between scalars follow the property-list habit: "1", "true" and non-zero
    // numbers are true; strings are read as numbers without the process locale. A number
    // read as an integer of type T is held within T's range (see clampedInteger).
    bool asBool() const;
    template <std::integral T = int64_t>
    T asInt() const;
    double asDouble() const;
    float asFloat() const { return float(asDouble()); }
    // Numbers are written without the process locale; containers read as "".
    std::string asString() const;

    // A whole number within [low, high]: an integer, or a real that is whole, as writers of
    // lists may not tell them apart. False for anything else.
    bool wholeNumber(int64_t low, int64_t high, int* out) const;

    const ValueArray& asArray() const;
    const ValueMap& asMap() const;
    ValueArray& array();  // makes the value an empty array unless it is one
    ValueMap& map();      // makes the value an empty map unless it is one

    // Null when the key is missing or this is no map.
    const Value& operator[](const std::string& key) const;
    // Null when out of range or this is no array.
    const Value& operator[](size_t index) const;
    size_t size() const;
    bool contains(const std::string& key) const;

    bool operator==(const Value& other) const;

private:
    Type type_ = Type::Null;
    int64_t integer_ = 0;
    double real_ = 0;
    std::string string_;
    ValueArray array_;
    ValueMap map_;
};

template <std::integral T>
T Value::asInt() const {
    using Limits = std::numeric_limits<T>;
    switch (type_) {
    case Type::Bool:
    case Type::Integer:
        return std::cmp_less(integer_, Limits::min())      ? Limits::min()
               : std::cmp_greater(integer_, Limits::max()) ? Limits::max()
                                                           : T(integer_);
    case Type::Real:
    case Type::String:
        return clampedInteger<T>(asDouble());
    default:
        return 0;
    }
}

}  // namespace mokt
