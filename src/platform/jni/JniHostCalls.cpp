// The JNI side of the host seam: looks classes and methods up once, remembers what the host
// lacks, converts the arguments by the method's signature and clears whatever the host throws.

#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "platform/core/Log.h"
#include "platform/jni/HostCalls.h"
#include "platform/jni/Jni.h"

namespace mokt {
namespace {

// One type of a JNI signature, by its first letter: 'Z', 'I', 'F', 'J', 'D', 'V', 'T' for a
// string and 'L' for any other object.
std::vector<char> parseSignature(std::string_view signature, char& result, bool& ok) {
    std::vector<char> args;
    ok = false;
    if (signature.empty() || signature[0] != '(') {
        return args;
    }
    size_t i = 1;
    auto readType = [&](char& type) {
        if (i >= signature.size()) {
            return false;
        }
        const char c = signature[i];
        if (c == 'L') {
            const size_t end = signature.find(';', i);
            if (end == std::string_view::npos) {
                return false;
            }
            type = signature.substr(i, end - i + 1) == "Ljava/lang/String;" ? 'T' : 'L';
            i = end + 1;
            return true;
        }
        if (c == '[') {
            return false;  // no host method of the engine takes or gives arrays
        }
        type = c;
        ++i;
        return std::string_view("ZIFJDV").find(c) != std::string_view::npos;
    };
    while (i < signature.size() && signature[i] != ')') {
        char type = 0;
        if (!readType(type) || type == 'V') {
            return args;
        }
        args.push_back(type);
    }
    if (i >= signature.size()) {
        return args;
    }
    ++i;
    ok = readType(result) && i == signature.size();
    return args;
}

class JniHostCalls : public HostCalls {
public:
    std::optional<HostValue> call(const HostMethod& method,
                                  std::initializer_list<HostValue> args) override;
    bool has(const HostMethod& method) override;

private:
    struct Entry {
        jclass type = nullptr;  // a global reference
        jmethodID accessor = nullptr;
        jmethodID method = nullptr;
        bool found = false;
    };
    using Key = std::tuple<std::string, std::string, std::string, std::string>;
    const Entry& lookUp(JNIEnv* env, const HostMethod& method);

    // Recursive: a class initialiser that the lookup runs may itself call the host.
    std::recursive_mutex mutex_;
    std::map<Key, Entry> entries_;
    std::map<std::string, jclass> classes_;
};

const JniHostCalls::Entry& JniHostCalls::lookUp(JNIEnv* env, const HostMethod& method) {
    std::lock_guard lock(mutex_);
    Key key{std::string(method.classPath), std::string(method.name), std::string(method.signature),
            std::string(method.accessor)};
    if (auto found = entries_.find(key); found != entries_.end()) {
        return found->second;
    }
    Entry& entry = entries_[key];
    const std::string path(method.classPath);
    auto known = classes_.find(path);
    if (known == classes_.end()) {
        jclass local = env->FindClass(path.c_str());
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            local = nullptr;
        }
        jclass global = local ? static_cast<jclass>(env->NewGlobalRef(local)) : nullptr;
        if (local) {
            env->DeleteLocalRef(local);
        }
        known = classes_.emplace(path, global).first;
        if (!global) {
            log("jni: the host has no class %s", path.c_str());
        }
    }
    entry.type = known->second;
    if (!entry.type) {
        return entry;
    }
    auto findStatic = [&](std::string_view name, std::string_view signature) -> jmethodID {
        jmethodID id = env->GetStaticMethodID(entry.type, std::string(name).c_str(),
                                              std::string(signature).c_str());
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            return nullptr;
        }
        return id;
    };
    if (method.accessor.empty()) {
        entry.method = findStatic(method.name, method.signature);
    } else {
        entry.accessor = findStatic(method.accessor, "()Ljava/lang/Object;");
        if (!entry.accessor) {
            log("jni: the host has no method %s.%.*s", path.c_str(), int(method.accessor.size()),
                method.accessor.data());
            return entry;
        }
        entry.method = env->GetMethodID(entry.type, std::string(method.name).c_str(),
                                        std::string(method.signature).c_str());
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            entry.method = nullptr;
        }
    }
    if (!entry.method) {
        log("jni: the host has no method %s.%.*s %.*s", path.c_str(), int(method.name.size()),
            method.name.data(), int(method.signature.size()), method.signature.data());
        return entry;
    }
    entry.found = true;
    return entry;
}

bool JniHostCalls::has(const HostMethod& method) {
    JNIEnv* env = jni::env();
    if (!env) {
        return false;
    }
    jni::clearException(env, "an earlier JNI call");
    return lookUp(env, method).found;
}

std::optional<HostValue> JniHostCalls::call(const HostMethod& method,
                                            std::initializer_list<HostValue> args) {
    JNIEnv* env = jni::env();
    if (!env) {
        return std::nullopt;
    }
    char resultType = 0;
    bool ok = false;
    const std::vector<char> types = parseSignature(method.signature, resultType, ok);
    if (!ok || types.size() != args.size()) {
        log("error jni: %.*s.%.*s %.*s cannot take %zu arguments", int(method.classPath.size()),
            method.classPath.data(), int(method.name.size()), method.name.data(),
            int(method.signature.size()), method.signature.data(), args.size());
        return std::nullopt;
    }
    // Whatever an earlier JNI use left pending would break this call: it is logged and cleared.
    jni::clearException(env, "an earlier JNI call");
    const Entry& entry = lookUp(env, method);
    if (!entry.found) {
        return std::nullopt;
    }
    // Every local reference of the call (strings, the host object, the result) dies with the
    // frame.
    if (env->PushLocalFrame(jint(args.size() + 8)) != 0) {
        jni::clearException(env, "PushLocalFrame");
        return std::nullopt;
    }
    const std::string context = std::string(method.classPath) + "." + std::string(method.name);
    std::optional<HostValue> result;
    auto done = [&]() {
        env->PopLocalFrame(nullptr);
        return result;
    };

    std::vector<jvalue> values(args.size());
    size_t index = 0;
    for (const HostValue& arg : args) {
        jvalue& value = values[index];
        const char type = types[index++];
        const bool fits = std::visit(
            [&](const auto& v) -> bool {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::nullptr_t>) {
                    value.l = nullptr;
                    return type == 'T' || type == 'L';
                } else if constexpr (std::is_same_v<T, bool>) {
                    value.z = v ? JNI_TRUE : JNI_FALSE;
                    return type == 'Z';
                } else if constexpr (std::is_same_v<T, int32_t>) {
                    if (type == 'J') {
                        value.j = v;
                    } else if (type == 'I') {
                        value.i = v;
                    } else {
                        return false;
                    }
                    return true;
                } else if constexpr (std::is_same_v<T, float>) {
                    if (type == 'D') {
                        value.d = v;
                    } else if (type == 'F') {
                        value.f = v;
                    } else {
                        return false;
                    }
                    return true;
                } else {
                    if (type != 'T') {
                        return false;
                    }
                    value.l = jni::newString(env, v);
                    return value.l != nullptr;
                }
            },
            arg);
        if (!fits) {
            log("error jni: argument %zu of %s does not fit %.*s", index, context.c_str(),
                int(method.signature.size()), method.signature.data());
            return done();
        }
    }

    jobject target = nullptr;
    if (entry.accessor) {
        target = env->CallStaticObjectMethod(entry.type, entry.accessor);
        if (jni::clearException(env, context) || !target) {
            if (!target) {
                log("jni: the host gave no object for %s", context.c_str());
            }
            return done();
        }
    }
    const jvalue* argv = values.data();
    auto invoke = [&](auto onStatic, auto onInstance) {
        return target ? (env->*onInstance)(target, entry.method, argv)
                      : (env->*onStatic)(entry.type, entry.method, argv);
    };
    HostValue value = nullptr;
    switch (resultType) {
    case 'V':
        invoke(&JNIEnv::CallStaticVoidMethodA, &JNIEnv::CallVoidMethodA);
        break;
    case 'Z':
        value = invoke(&JNIEnv::CallStaticBooleanMethodA, &JNIEnv::CallBooleanMethodA) != JNI_FALSE;
        break;
    case 'I':
        value = int32_t(invoke(&JNIEnv::CallStaticIntMethodA, &JNIEnv::CallIntMethodA));
        break;
    case 'J':
        value = int32_t(invoke(&JNIEnv::CallStaticLongMethodA, &JNIEnv::CallLongMethodA));
        break;
    case 'F':
        value = invoke(&JNIEnv::CallStaticFloatMethodA, &JNIEnv::CallFloatMethodA);
        break;
    case 'D':
        value = float(invoke(&JNIEnv::CallStaticDoubleMethodA, &JNIEnv::CallDoubleMethodA));
        break;
    case 'T': {
        jobject text = invoke(&JNIEnv::CallStaticObjectMethodA, &JNIEnv::CallObjectMethodA);
        if (!env->ExceptionCheck() && text) {
            value = jni::toUtf8(env, static_cast<jstring>(text)).value_or(std::string());
        }
        break;
    }
    default:
        invoke(&JNIEnv::CallStaticObjectMethodA, &JNIEnv::CallObjectMethodA);
        break;
    }
    if (jni::clearException(env, context)) {
        // The call was made: a method that threw answers with its neutral value.
        result = HostValue(nullptr);
        return done();
    }
    result = std::move(value);
    return done();
}

JniHostCalls& jniHostCalls() {
    static JniHostCalls calls;
    return calls;
}

HostCalls*& installed() {
    static HostCalls* calls = nullptr;
    return calls;
}

}  // namespace

HostCalls& hostCalls() {
    HostCalls* calls = installed();
    return calls ? *calls : jniHostCalls();
}

void setHostCalls(HostCalls* calls) { installed() = calls; }

std::optional<HostValue> callHost(const HostMethod& method, std::initializer_list<HostValue> args) {
    return hostCalls().call(method, args);
}

namespace {
template <class T>
T resultAs(const std::optional<HostValue>& result, T neutral) {
    if (result) {
        if (const T* value = std::get_if<T>(&*result)) {
            return *value;
        }
    }
    return neutral;
}
}  // namespace

int32_t callHostInt(const HostMethod& method, std::initializer_list<HostValue> args,
                    int32_t neutral) {
    return resultAs(callHost(method, args), neutral);
}

float callHostFloat(const HostMethod& method, std::initializer_list<HostValue> args,
                    float neutral) {
    return resultAs(callHost(method, args), neutral);
}

bool callHostBool(const HostMethod& method, std::initializer_list<HostValue> args, bool neutral) {
    return resultAs(callHost(method, args), neutral);
}

std::optional<std::string> callHostString(const HostMethod& method,
                                          std::initializer_list<HostValue> args) {
    const std::optional<HostValue> result = callHost(method, args);
    if (result) {
        if (const auto* text = std::get_if<std::string>(&*result)) {
            return *text;
        }
    }
    return std::nullopt;
}

}  // namespace mokt
