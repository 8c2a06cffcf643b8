#pragma once
// The one narrow seam through which every call into the host passes: a host class by its path,
// a method by name and JNI signature, and typed arguments in, an optional typed result out.
// The product installs nothing and gets the JNI implementation; a C++ test installs a recorder
// with setHostCalls and sees every call the engine makes.
//
// A static method is called on its class. An instance method is called on the object that the
// class's static accessor returns (for example "getInstance" "()Ljava/lang/Object;"), looked up
// and called first on the same class. A class, accessor or method that the host lacks, or an
// accessor that returns no object, skips the call: the result is nullopt and a log line says
// so once for each method. An exception thrown in the host is logged and cleared.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace mokt {

// A value that crosses to the host: null (a null string or object, or nothing returned), a
// boolean, an int, a float or a text (UTF-8 here, UTF-16 over there).
using HostValue = std::variant<std::nullptr_t, bool, int32_t, float, std::string>;

struct HostMethod {
    std::string_view classPath;  // "zq/orvanta/TheMokt/util/Utils"
    std::string_view name;       // "openUrl"
    std::string_view signature;  // "(Ljava/lang/String;)V"
    // Empty for a static method; otherwise the static accessor of the host object.
    std::string_view accessor = {};
};

class HostCalls {
public:
    virtual ~HostCalls() = default;
    // nullopt when the call was skipped; otherwise the result (null for void, for a null
    // string, and for an object, which stays on the host side).
    virtual std::optional<HostValue> call(const HostMethod& method,
                                          std::initializer_list<HostValue> args) = 0;
    // Whether the host has the method (and, for an instance method, its accessor).
    virtual bool has(const HostMethod& method) = 0;
};

// The installed seam: the JNI implementation unless a test installed another. Null puts the
// JNI implementation back.
HostCalls& hostCalls();
void setHostCalls(HostCalls* calls);

// Shorthands for the common results; a skipped call or another kind gives `neutral`.
std::optional<HostValue> callHost(const HostMethod& method,
                                  std::initializer_list<HostValue> args = {});
int32_t callHostInt(const HostMethod& method, std::initializer_list<HostValue> args,
                    int32_t neutral);
float callHostFloat(const HostMethod& method, std::initializer_list<HostValue> args, float neutral);
bool callHostBool(const HostMethod& method, std::initializer_list<HostValue> args, bool neutral);
std::optional<std::string> callHostString(const HostMethod& method,
                                          std::initializer_list<HostValue> args = {});

}  // namespace mokt
