#pragma once
// Sends the engine's log to the host: each line goes to the static method "log"
// "(Ljava/lang/String;)V" of the engine's host class, and to standard error when the host has
// none.

namespace mokt::jni {

inline constexpr const char* kEngineClass = "zq/orvanta/engine/EngineRenderer";

void installHostLog();

}  // namespace mokt::jni
