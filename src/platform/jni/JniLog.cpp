#include "platform/jni/JniLog.h"

#include <cstdio>
#include <string>

#include "platform/core/Log.h"
#include "platform/jni/Jni.h"

namespace mokt::jni {
namespace {

// Runs under the log's own lock, so it must not log: a failure here falls back to stderr.
void sendToHost(std::string_view line) {
    static jclass engine = nullptr;
    static jmethodID method = nullptr;
    static bool looked = false;
    JNIEnv* env = envQuietly();
    if (env && !looked) {
        looked = true;
        if (jclass local = env->FindClass(kEngineClass)) {
            method = env->GetStaticMethodID(local, "log", "(Ljava/lang/String;)V");
            if (method) {
                engine = static_cast<jclass>(env->NewGlobalRef(local));
            }
            env->DeleteLocalRef(local);
        }
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        }
    }
    if (!env || !engine || !method) {
        std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
        return;
    }
    const std::u16string text = utf8ToUtf16(line);
    jstring string =
        env->NewString(reinterpret_cast<const jchar*>(text.data()), jsize(text.size()));
    if (string) {
        env->CallStaticVoidMethod(engine, method, string);
    }
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    }
    if (string) {
        env->DeleteLocalRef(string);
    }
}

}  // namespace

void installHostLog() { setLogSink(sendToHost); }

}  // namespace mokt::jni
