#pragma once
// Reads the push service's records, as the host hands them to its callbacks: a java.util.List
// of objects with has(String), get(String) and getBoolean(String), texts as strings and numbers
// as number objects. Runs on the host's calling thread with its JNI environment, touches
// nothing but the host objects, and leaves no exception pending and no local reference behind.

#include <jni.h>

#include <vector>

#include "bridge/MessageData.h"

namespace mokt {

using MessageList = std::vector<Ref<MessageData>>;

// One record as a new message. A null record gives the defaults. A key that is missing, that
// throws, or whose value is of another type (a number where a text belongs, say) counts as
// absent. `parseHelper` is the push service's class, whose static getTimeStamp(Object) gives
// the update time; without it the time stays 0.
Ref<MessageData> fillMessageWithDictionary(JNIEnv* env, jclass parseHelper, jobject record);

// Whether the record has `key` and getBoolean(key) is true; false for a null record.
bool isBubbleMsg(JNIEnv* env, jobject record, const char* key);

// The first `count` records of the list, and never more than the list holds; with `bubbleKey`,
// only those for which isBubbleMsg(record, bubbleKey) holds. A null element gives a message
// with the defaults. A null list gives none.
MessageList readMessages(JNIEnv* env, jclass parseHelper, jint count, jobject list,
                         const char* bubbleKey = nullptr);

}  // namespace mokt
