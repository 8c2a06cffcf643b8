// A test library that drives the engine's JNI support from a real virtual machine: host calls
// through the seam with any class, method and signature, from the calling thread or from a
// thread of the engine's own, text round trips, the game-thread queue fed from host threads,
// and the log. The Java class zq.orvanta.test.JniProbe declares these functions.

#include <jni.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/jni/HostCalls.h"
#include "platform/jni/Jni.h"
#include "platform/jni/JniLog.h"
#include "platform/scene/Director.h"

namespace {

using mokt::HostValue;

// Guards received, which posted tasks fill and frame() reads.
std::mutex receivedMutex;
std::vector<int> received;

// Null or text that cannot be converted becomes an empty string here; roundTrip calls toUtf8
// itself because it has to keep the two apart.
std::string text(JNIEnv* env, jstring s) { return mokt::jni::toUtf8(env, s).value_or(""); }

// Java arguments to host values: null, Boolean, Integer, Float or String. Every JNI call
// that can throw is checked, as -Xcheck:jni demands of the engine too.
std::vector<HostValue> values(JNIEnv* env, jobjectArray args) {
    std::vector<HostValue> out;
    // True when nothing was thrown. The check also clears what it finds, because most JNI
    // functions may not be called while an exception is pending.
    auto ok = [env] { return !mokt::jni::clearException(env, "probe arguments"); };
    jclass booleanClass = env->FindClass("java/lang/Boolean");
    // Each lookup runs only if the one before succeeded, and a null is handed down the chain, so
    // testing the last class covers all four. The method ids below follow the same pattern.
    jclass integerClass = booleanClass && ok() ? env->FindClass("java/lang/Integer") : nullptr;
    jclass floatClass = integerClass && ok() ? env->FindClass("java/lang/Float") : nullptr;
    jclass stringClass = floatClass && ok() ? env->FindClass("java/lang/String") : nullptr;
    if (!stringClass || !ok()) {
        return out;
    }
    jmethodID booleanValue = env->GetMethodID(booleanClass, "booleanValue", "()Z");
    jmethodID intValue =
        booleanValue && ok() ? env->GetMethodID(integerClass, "intValue", "()I") : nullptr;
    jmethodID floatValue =
        intValue && ok() ? env->GetMethodID(floatClass, "floatValue", "()F") : nullptr;
    if (!floatValue || !ok()) {
        return out;
    }
    // A null array from Java counts as no arguments.
    const jsize n = args ? env->GetArrayLength(args) : 0;
    for (jsize i = 0; i < n; ++i) {
        jobject arg = env->GetObjectArrayElement(args, i);
        if (!ok()) {
            break;
        }
        // Null has to be sorted out first: JNI's IsInstanceOf answers true for a null object with
        // any class, so it would otherwise be taken for a Boolean.
        if (!arg) {
            out.emplace_back(nullptr);
        } else if (env->IsInstanceOf(arg, booleanClass)) {
            const bool value = env->CallBooleanMethod(arg, booleanValue) != JNI_FALSE;
            // If unboxing threw, false is added instead (0 for the numbers below), so the
            // arguments after it keep their positions.
            out.emplace_back(ok() && value);
        } else if (env->IsInstanceOf(arg, integerClass)) {
            const jint value = env->CallIntMethod(arg, intValue);
            out.emplace_back(int32_t(ok() ? value : 0));
        } else if (env->IsInstanceOf(arg, floatClass)) {
            const jfloat value = env->CallFloatMethod(arg, floatValue);
            out.emplace_back(ok() ? value : 0.0f);
        } else if (env->IsInstanceOf(arg, stringClass)) {
            out.emplace_back(text(env, static_cast<jstring>(arg)));
        }
        // Released on each pass, so that a long array does not fill the table of local references,
        // which is otherwise emptied only when the native method returns.
        env->DeleteLocalRef(arg);
    }
    // The classes are needed by IsInstanceOf up to the last element, so they go only after the
    // loop.
    env->DeleteLocalRef(booleanClass);
    env->DeleteLocalRef(integerClass);
    env->DeleteLocalRef(floatClass);
    env->DeleteLocalRef(stringClass);
    return out;
}

// Turns the outcome into one string the Java side can compare. An empty optional is "skipped",
// which differs from a call that returned null; the "text:" prefix keeps the string "null" apart
// from a null result.
std::string describe(const std::optional<HostValue>& result) {
    if (!result) {
        return "skipped";
    }
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                return "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return "text:" + v;
            } else {
                // Numbers end up here: an int 7 gives "7", a float 1.5 gives "1.500000", since
                // to_string writes six decimals.
                return std::to_string(v);
            }
        },
        *result);
}

// Holds a call as native strings and values only, with no JNIEnv or Java reference. Those belong
// to the thread they came from, so this is what lets call() run on another one.
struct Request {
    std::string classPath, name, signature, accessor;
    std::vector<HostValue> args;

    std::optional<HostValue> call() const {
        const mokt::HostMethod method{classPath, name, signature, accessor};
        // The seam takes a braced list; the probe's calls have at most four arguments.
        mokt::HostCalls& host = mokt::hostCalls();
        // The length of a braced list is fixed when compiling, so each count needs its own case.
        // The last one reads args[0] to args[3], so a request must not carry more than four.
        switch (args.size()) {
        case 0:
            return host.call(method, {});
        case 1:
            return host.call(method, {args[0]});
        case 2:
            return host.call(method, {args[0], args[1]});
        case 3:
            return host.call(method, {args[0], args[1], args[2]});
        default:
            return host.call(method, {args[0], args[1], args[2], args[3]});
        }
    }
};

Request request(JNIEnv* env, jstring type, jstring name, jstring signature, jstring accessor,
                jobjectArray args) {
    return {text(env, type), text(env, name), text(env, signature), text(env, accessor),
            values(env, args)};
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // The machine is stored as the library loads, before any probe function can run; a thread with
    // no JNIEnv of its own can only get one through it.
    mokt::jni::setJavaVM(vm);
    mokt::jni::installHostLog();
    return JNI_VERSION_1_4;
}

JNIEXPORT jstring JNICALL Java_zq_orvanta_test_JniProbe_call(JNIEnv* env, jclass, jstring type,
                                                             jstring name, jstring signature,
                                                             jstring accessor, jobjectArray args) {
    const std::string result = describe(request(env, type, name, signature, accessor, args).call());
    return mokt::jni::newString(env, result);
}

// The same call from a thread that the virtual machine does not know yet.
JNIEXPORT jstring JNICALL Java_zq_orvanta_test_JniProbe_callFromThread(JNIEnv* env, jclass,
                                                                       jstring type, jstring name,
                                                                       jstring signature,
                                                                       jstring accessor,
                                                                       jobjectArray args) {
    // All Java arguments are read here, on the thread that owns env and the references.
    const Request r = request(env, type, name, signature, accessor, args);
    std::string result;
    // The worker borrows r and result by reference. The join keeps both alive for it and makes
    // result ready to read, and the Java string is then made back on the calling thread.
    std::thread worker([&] { result = describe(r.call()); });
    worker.join();
    return mokt::jni::newString(env, result);
}

JNIEXPORT jboolean JNICALL Java_zq_orvanta_test_JniProbe_has(JNIEnv* env, jclass, jstring type,
                                                             jstring name, jstring signature,
                                                             jstring accessor) {
    // Named strings, so that the text outlives the has() call whatever HostMethod keeps of it.
    const std::string c = text(env, type), n = text(env, name), s = text(env, signature),
                      a = text(env, accessor);
    return mokt::hostCalls().has({c, n, s, a}) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_zq_orvanta_test_JniProbe_roundTrip(JNIEnv* env, jclass,
                                                                  jstring value) {
    const std::optional<std::string> utf8 = mokt::jni::toUtf8(env, value);
    // Null goes back when there is no converted text, so Java can tell that from an empty string.
    return utf8 ? mokt::jni::newString(env, *utf8) : nullptr;
}

// A host callback: any thread, it only hands its value to the game thread.
JNIEXPORT void JNICALL Java_zq_orvanta_test_JniProbe_post(JNIEnv*, jclass, jint value) {
    // The value is captured by copy, because the task may run after this function has returned.
    mokt::Director::shared().scheduler().performOnGameThread([value] {
        std::lock_guard lock(receivedMutex);
        received.push_back(value);
    });
}

// One frame on the game thread; the values that have arrived so far.
JNIEXPORT jintArray JNICALL Java_zq_orvanta_test_JniProbe_frame(JNIEnv* env, jclass) {
    // The frame runs before the lock is taken: posted tasks lock the same mutex, which is not
    // recursive, so holding it here would block them.
    mokt::Director::shared().mainLoop(1.0f / 60, false);
    std::lock_guard lock(receivedMutex);
    // The list is never emptied, so each call returns the whole history: after 3 and later 5 have
    // arrived, the result is 3, 5 and not 5 alone.
    jintArray out = env->NewIntArray(jsize(received.size()));
    // A failed allocation leaves an exception pending; it is cleared and Java gets null in place
    // of an array.
    if (mokt::jni::clearException(env, "probe frame") || !out) {
        return nullptr;
    }
    env->SetIntArrayRegion(out, 0, jsize(received.size()), received.data());
    return out;
}

JNIEXPORT void JNICALL Java_zq_orvanta_test_JniProbe_log(JNIEnv* env, jclass, jstring line,
                                                         jboolean otherThread) {
    // Converted before any thread starts, since env is valid only on this one.
    const std::string utf8 = text(env, line);
    if (otherThread) {
        // Joined at once, so the line has been logged when Java gets control back. The fixed "%s"
        // keeps percent signs in the line from being read as a format.
        std::thread([utf8] { mokt::log("%s", utf8.c_str()); }).join();
    } else {
        mokt::log("%s", utf8.c_str());
    }
}

}  // extern "C"
