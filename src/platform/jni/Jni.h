#pragma once
// The engine's JNI support: the virtual machine handed over when the library is loaded, the
// JNI environment of the calling thread (attached on first use and detached when the thread
// ends), and the conversions of text between UTF-8 and the host's UTF-16 strings. Text never
// goes through the modified UTF-8 of NewStringUTF, which would break characters beyond the
// basic plane.

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace mokt::jni {

// Called by JNI_OnLoad. Null forgets the machine (tests).
void setJavaVM(JavaVM* vm);
JavaVM* javaVM();

// The environment of this thread, attaching it as a daemon thread when the machine does not
// know it yet; null when there is no machine.
JNIEnv* env();
// The same without a log line on failure, for the log itself.
JNIEnv* envQuietly();

// Logs and clears a pending exception; `context` names what was called. Returns true when
// there was one.
bool clearException(JNIEnv* env, std::string_view context);

// A new local host string from UTF-8 (invalid bytes become U+FFFD); null when it cannot be
// made (the exception is cleared).
jstring newString(JNIEnv* env, std::string_view utf8);
// The characters of a host string as UTF-8; nullopt for a null string.
std::optional<std::string> toUtf8(JNIEnv* env, jstring string);

// The text conversions themselves, without a machine.
std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

// Deletes a local reference at the end of a scope.
class LocalRef {
public:
    LocalRef(JNIEnv* env, jobject object) : env_(env), object_(object) {}
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    ~LocalRef() {
        if (object_) {
            env_->DeleteLocalRef(object_);
        }
    }
    jobject get() const { return object_; }

private:
    JNIEnv* env_;
    jobject object_;
};

}  // namespace mokt::jni
