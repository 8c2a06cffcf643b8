/*
 * Finds the JNI environment of the calling thread, turns pending Java exceptions into log lines,
 * and converts text between UTF-8 and the UTF-16 of Java strings. The machine pointer is shared by
 * all threads and must be set before an environment can be found, while the attachment record
 * belongs to one thread. newString and toUtf8 build on the two converters, and clearException uses
 * toUtf8 to read what was thrown.
 */
#include "platform/jni/Jni.h"

#include <atomic>

#include "platform/core/Log.h"
#include "platform/text/Utf8.h"

namespace mokt::jni {
namespace {

std::atomic<JavaVM*> machine{nullptr};

// Detaches a thread that the engine attached, when the thread ends: a thread that dies
// attached keeps the machine from shutting down.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm) {
            vm->DetachCurrentThread();
        }
    }
};
thread_local Attachment attachment;

constexpr char16_t kReplacement = 0xFFFD;

}  // namespace

void setJavaVM(JavaVM* vm) { machine.store(vm); }
JavaVM* javaVM() { return machine.load(); }

namespace {

// The environment of this thread, attaching it when needed; the failure, if any, in `why`.
JNIEnv* attach(const char*& why, jint& status) {
    JavaVM* vm = machine.load();
    why = nullptr;
    // Without a machine `why` stays null, so env() returns null without a log line; the other
    // failures set it and are logged.
    if (!vm) {
        return nullptr;
    }
    JNIEnv* result = nullptr;
    status = vm->GetEnv(reinterpret_cast<void**>(&result), JNI_VERSION_1_4);
    // A thread attached elsewhere is not recorded in `attachment`, so its end does not detach it
    // here.
    if (status == JNI_OK) {
        return result;
    }
    if (status != JNI_EDETACHED) {
        why = "no environment for this thread";
        return nullptr;
    }
    JavaVMAttachArgs args{JNI_VERSION_1_4, const_cast<char*>("mokt"), nullptr};
    // At the end of the process the machine refuses (the thread that runs the exit handlers is
    // none of its Java threads).
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&result), &args) != JNI_OK) {
        why = "cannot attach this thread";
        return nullptr;
    }
    attachment.vm = vm;
    return result;
}

}  // namespace

JNIEnv* env() {
    const char* why = nullptr;
    jint status = JNI_OK;
    JNIEnv* result = attach(why, status);
    if (why) {
        log("error jni: %s (%d)", why, int(status));
    }
    return result;
}

JNIEnv* envQuietly() {
    const char* why = nullptr;
    jint status = JNI_OK;
    return attach(why, status);
}

// True means an exception was pending and is now cleared, so the caller must not use the result of
// the call that threw. `env` must not be null.
bool clearException(JNIEnv* env, std::string_view context) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before the lookups below, since JNI forbids most calls while an exception is
    // pending; `thrown` still refers to the object for toString.
    env->ExceptionClear();
    std::string text = "(no description)";
    if (jclass throwable = env->FindClass("java/lang/Throwable")) {
        jmethodID toString = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
        if (toString) {
            auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
            if (!env->ExceptionCheck() && described) {
                text = toUtf8(env, described).value_or(text);
            }
            if (described) {
                env->DeleteLocalRef(described);
            }
        }
        env->DeleteLocalRef(throwable);
    }
    // Describing the exception must leave nothing pending either.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    }
    env->DeleteLocalRef(thrown);
    log("error jni: %.*s threw %s", int(context.size()), context.data(), text.c_str());
    return true;
}

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8Char one = readUtf8(utf8);
        // A broken sequence stands for one replacement; its continuation bytes are used up.
        utf8.remove_prefix(one.length);
        char32_t code = one.valid ? one.code : kReplacement;
        // A code above 0xFFFF becomes a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose top
        // bits give 0xD83D and low ten bits 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(char16_t(0xD800 + (code >> 10)));
            out.push_back(char16_t(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(char16_t(code));
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        // The bound on i + 1 keeps a high surrogate at the very end from reading past the text; it
        // then counts as a lone one.
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code < 0xE000) {
            code = kReplacement;  // a lone surrogate
        }
        // The size of the code sets the length: 0xE9 takes two bytes, 0xC3 0xA9, and 0x1F600 takes
        // four, 0xF0 0x9F 0x98 0x80.
        if (code < 0x80) {
            out.push_back(char(code));
        } else if (code < 0x800) {
            out.push_back(char(0xC0 | (code >> 6)));
            out.push_back(char(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(char(0xE0 | (code >> 12)));
            out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(char(0x80 | (code & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (code >> 18)));
            out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(char(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

// Goes through UTF-16 because NewStringUTF expects modified UTF-8, which encodes characters above
// 0xFFFF differently. The caller gets a local reference, or null after a logged exception.
jstring newString(JNIEnv* env, std::string_view utf8) {
    const std::u16string utf16 = utf8ToUtf16(utf8);
    jstring result =
        env->NewString(reinterpret_cast<const jchar*>(utf16.data()), jsize(utf16.size()));
    if (clearException(env, "NewString")) {
        return nullptr;
    }
    return result;
}

// A null string gives nullopt, while an empty one gives an empty text.
std::optional<std::string> toUtf8(JNIEnv* env, jstring string) {
    if (!string) {
        return std::nullopt;
    }
    const jsize length = env->GetStringLength(string);
    std::u16string utf16(size_t(length), u'\0');
    env->GetStringRegion(string, 0, length, reinterpret_cast<jchar*>(utf16.data()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return std::nullopt;
    }
    return utf16ToUtf8(utf16);
}

}  // namespace mokt::jni
