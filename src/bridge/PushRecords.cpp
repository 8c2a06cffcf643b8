/*
 * Copies the host's message records into MessageData objects through JNI. readMessages walks the
 * list, drops records without the wanted bubble flag and passes the rest to readRecord, which
 * looks up the record's own methods and checks each value's type through Kinds. Each JNI call that
 * may throw is followed by clearException before the next one, because few JNI calls are allowed
 * while an exception is pending. Local references are freed record by record, so a long list does
 * not fill the reference table.
 */
#include "bridge/PushRecords.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/jni/Jni.h"

namespace mokt {
namespace {

using jni::clearException;
using jni::LocalRef;

// The methods of one record's class; a record of any class that has them is read.
struct RecordMethods {
    // Each stays null when the record's class lacks the method, and the reads that need it then
    // count the key as absent.
    jmethodID has = nullptr;
    jmethodID get = nullptr;
    jmethodID getBoolean = nullptr;
};

jmethodID methodOf(JNIEnv* env, jclass type, const char* name, const char* signature) {
    // A missing method gives null and also raises a Java exception, which must be cleared before
    // any further lookup.
    jmethodID id = env->GetMethodID(type, name, signature);
    if (clearException(env, name)) {
        return nullptr;
    }
    return id;
}

RecordMethods methodsOf(JNIEnv* env, jobject record) {
    RecordMethods methods;
    // The record's runtime class is asked, not a fixed one, so the ids are looked up again for
    // each record. The record must not be null; callers check that first.
    LocalRef type(env, env->GetObjectClass(record));
    if (!type.get()) {
        return methods;
    }
    auto* cls = static_cast<jclass>(type.get());
    methods.has = methodOf(env, cls, "has", "(Ljava/lang/String;)Z");
    methods.get = methodOf(env, cls, "get", "(Ljava/lang/String;)Ljava/lang/Object;");
    methods.getBoolean = methodOf(env, cls, "getBoolean", "(Ljava/lang/String;)Z");
    return methods;
}

bool has(JNIEnv* env, jobject record, const RecordMethods& methods, jstring key) {
    if (!methods.has) {
        return false;
    }
    const bool present = env->CallBooleanMethod(record, methods.has, key) != JNI_FALSE;
    // clearException stands first so that it runs whatever the call returned. With the operands
    // swapped, a call that threw and gave false would leave its exception pending.
    return !clearException(env, "record has") && present;
}

// What a record's key holds, when it has it: a new local reference, or null.
jobject valueOf(JNIEnv* env, jobject record, const RecordMethods& methods, const char* key) {
    LocalRef name(env, jni::newString(env, key));
    // The key is passed to the host only once the string exists, and get is called only for a key
    // the record has.
    if (!name.get() || !methods.get ||
        !has(env, record, methods, static_cast<jstring>(name.get()))) {
        return nullptr;
    }
    jobject value = env->CallObjectMethod(record, methods.get, name.get());
    if (clearException(env, "record get")) {
        return nullptr;
    }
    // The caller owns this reference and must release it; readRecord wraps it in a LocalRef.
    return value;
}

// The classes that tell a value's kind, looked up once for each delivery.
class Kinds {
public:
    // A class that cannot be found leaves its field null, and the reads of that kind then give
    // nothing.
    explicit Kinds(JNIEnv* env) : env_(env) {
        string_ = findClass("java/lang/String");
        number_ = findClass("java/lang/Number");
        if (number_) {
            intValue_ = methodOf(env, number_, "intValue", "()I");
        }
    }
    // The classes are local references, so the object must end on the thread that made it and
    // before that native call returns.
    ~Kinds() {
        for (jclass type : {string_, number_}) {
            if (type) {
                env_->DeleteLocalRef(type);
            }
        }
    }
    // A copy would delete the same two references a second time.
    Kinds(const Kinds&) = delete;
    Kinds& operator=(const Kinds&) = delete;

    std::optional<std::string> text(jobject value) const {
        // The type check must come before the cast: treating another object as a jstring is
        // undefined in JNI.
        if (!value || !string_ || !env_->IsInstanceOf(value, string_)) {
            return std::nullopt;
        }
        return jni::toUtf8(env_, static_cast<jstring>(value));
    }

    std::optional<int> integer(jobject value) const {
        // A set intValue_ implies that number_ was found, so number_ needs no check of its own.
        if (!value || !intValue_ || !env_->IsInstanceOf(value, number_)) {
            return std::nullopt;
        }
        // Any Number is accepted and narrowed as Java does it: a Double of 3.7 gives 3. A text "3"
        // is no Number and gives nothing.
        const jint result = env_->CallIntMethod(value, intValue_);
        if (clearException(env_, "Number.intValue")) {
            return std::nullopt;
        }
        return int(result);
    }

private:
    jclass findClass(const char* path) {
        jclass type = env_->FindClass(path);
        if (clearException(env_, path)) {
            return nullptr;
        }
        return type;
    }

    JNIEnv* env_;
    jclass string_ = nullptr;
    jclass number_ = nullptr;
    jmethodID intValue_ = nullptr;
};

// The record's update time from the push service; 0 when the service cannot tell.
float timeStampOf(JNIEnv* env, jclass parseHelper, jobject record) {
    if (!parseHelper) {
        return 0;
    }
    jmethodID method = env->GetStaticMethodID(parseHelper, "getTimeStamp", "(Ljava/lang/Object;)F");
    if (clearException(env, "getTimeStamp") || !method) {
        return 0;
    }
    const jfloat stamp = env->CallStaticFloatMethod(parseHelper, method, record);
    // After an exception the returned float means nothing, so it is dropped in favour of 0.
    if (clearException(env, "getTimeStamp")) {
        return 0;
    }
    return stamp;
}

// Starts from a default message and overwrites only the fields whose key gave a value of the right
// kind, so one bad key does not cost the others.
Ref<MessageData> readRecord(JNIEnv* env, const Kinds& kinds, jclass parseHelper, jobject record) {
    Ref<MessageData> message = MessageData::make();
    if (!record) {
        return message;
    }
    const RecordMethods methods = methodsOf(env, record);
    auto integer = [&](const char* key) {
        // The LocalRef lives until the converted value has been made, then frees the host object.
        LocalRef value(env, valueOf(env, record, methods, key));
        return kinds.integer(value.get());
    };
    auto text = [&](const char* key) {
        LocalRef value(env, valueOf(env, record, methods, key));
        return kinds.text(value.get());
    };
    if (auto index = integer("indexToShare")) {
        message->indexToShare = *index;
    }
    if (auto type = integer("type")) {
        message->type = *type;
    }
    // The push service's records spell the title key so.
    if (auto title = text("titile")) {
        message->title = std::move(title);
    }
    if (auto package = text("packageID")) {
        message->packageID = std::move(package);
    }
    if (auto body = text("text")) {
        message->text = std::move(body);
    }
    // The time is no key of the record: the push service's class works it out from the whole
    // record.
    const float stamp = timeStampOf(env, parseHelper, record);
    log("######## ts: %f", double(stamp));
    message->updatedAt = stamp;
    log("####### setUpdatedAt %f", double(message->updatedAt));
    return message;
}

bool isBubble(JNIEnv* env, jobject record, const char* key) {
    if (!record) {
        return false;
    }
    const RecordMethods methods = methodsOf(env, record);
    LocalRef name(env, jni::newString(env, key));
    // The same order as in valueOf: getBoolean is asked only for a key that the record has.
    if (!name.get() || !methods.getBoolean ||
        !has(env, record, methods, static_cast<jstring>(name.get()))) {
        return false;
    }
    const bool flag = env->CallBooleanMethod(record, methods.getBoolean, name.get()) != JNI_FALSE;
    return !clearException(env, "record getBoolean") && flag;
}

// Room for the references of one record: the record, its class, a key and a value, with spare.
constexpr jint kRecordFrame = 16;

}  // namespace

Ref<MessageData> fillMessageWithDictionary(JNIEnv* env, jclass parseHelper, jobject record) {
    // A single record gets its own Kinds; readMessages shares one over its whole list.
    const Kinds kinds(env);
    return readRecord(env, kinds, parseHelper, record);
}

bool isBubbleMsg(JNIEnv* env, jobject record, const char* key) {
    return isBubble(env, record, key);
}

MessageList readMessages(JNIEnv* env, jclass parseHelper, jint count, jobject list,
                         const char* bubbleKey) {
    MessageList messages;
    if (!list || count <= 0) {
        return messages;
    }
    LocalRef listType(env, env->FindClass("java/util/List"));
    if (clearException(env, "java/util/List") || !listType.get()) {
        return messages;
    }
    auto* cls = static_cast<jclass>(listType.get());
    jmethodID size = methodOf(env, cls, "size", "()I");
    jmethodID get = methodOf(env, cls, "get", "(I)Ljava/lang/Object;");
    if (!size || !get) {
        return messages;
    }
    const jint held = env->CallIntMethod(list, size);
    // The exception is checked before held is used, since a failed call returns no meaningful
    // size.
    if (clearException(env, "List.size")) {
        return messages;
    }
    // The host's count may disagree with its list: never read past the end.
    const jint n = std::min(count, held);
    // Made before the first frame is pushed, so its class references outlive the PopLocalFrame of
    // each record.
    const Kinds kinds(env);
    for (jint i = 0; i < n; ++i) {
        if (env->PushLocalFrame(kRecordFrame) != 0) {
            // No room for a frame also raises an exception. Reading stops here, and the messages
            // gathered so far are still returned.
            clearException(env, "PushLocalFrame");
            break;
        }
        jobject record = env->CallObjectMethod(list, get, i);
        if (clearException(env, "List.get")) {
            // Each pushed frame needs its pop on this path too. Only the failing element is
            // skipped.
            env->PopLocalFrame(nullptr);
            continue;
        }
        // Without a key a null record passes and becomes a default message; with a key isBubble
        // turns it down. The LocalRefs inside both calls end before the frame is popped, as they
        // must.
        if (!bubbleKey || isBubble(env, record, bubbleKey)) {
            messages.push_back(readRecord(env, kinds, parseHelper, record));
        }
        // Everything this record made dies here, before the next one is read.
        env->PopLocalFrame(nullptr);
    }
    return messages;
}

}  // namespace mokt
