// The library's native entry points: the load hook and the engine's renderer exports, which the
// host's class zq.orvanta.engine.EngineRenderer declares. All renderer calls come on the host's
// GL thread, which is the engine's game thread.

#include <jni.h>

#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/files/FileUtils.h"
#include "platform/input/Accelerometer.h"
#include "platform/jni/Jni.h"
#include "platform/jni/JniLog.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "story/settings/SceneManager.h"

namespace {

using mokt::Director;

// The one application; it lives as long as the process.
mokt::GameApplication* application() {
    static mokt::GameApplication* app = new mokt::GameApplication;
    return app;
}

void touches(
    jint id, jfloat x, jfloat y,
    void (mokt::TouchDispatcher::*phase)(const std::vector<std::pair<int, mokt::Point>>&)) {
    Director& director = Director::shared();
    (director.touchDispatcher().*phase)({{int(id), director.windowToWorld({x, y})}});
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    mokt::jni::setJavaVM(vm);
    mokt::jni::installHostLog();
    return JNI_VERSION_1_4;
}

// Where the package is and where the app may write; the host calls it before the first init.
// The package root ("") is the engine's first search path.
JNIEXPORT void JNICALL Java_zq_orvanta_engine_EngineRenderer_nativeSetPaths(JNIEnv* env, jclass,
                                                                            jstring packageRoot,
                                                                            jstring writablePath) {
    const std::string root = mokt::jni::toUtf8(env, packageRoot).value_or("");
    const std::string writable = mokt::jni::toUtf8(env, writablePath).value_or("");
    mokt::FileUtils& files = mokt::FileUtils::shared();
    files.setPackageRoot(root);
    files.setWritablePath(writable);
    files.setSearchPaths({""});
    // The push service may ask for the language on its own thread before the launch.
    mokt::SceneManager::mirrorStoredLanguage();
}

// The drawing surface was made: the first time, the application starts; later (a new context
// after the old one was lost) only the GL state is made again.
JNIEXPORT void JNICALL Java_zq_orvanta_engine_EngineRenderer_nativeRendererInit(JNIEnv*, jclass,
                                                                                jint width,
                                                                                jint height) {
    Director& director = Director::shared();
    if (director.renderer()) {
        director.renderer()->contextLost();
        mokt::log("notification %s", mokt::NotificationCenter::kComeToForeground);
        mokt::NotificationCenter::shared().postNotification(
            mokt::NotificationCenter::kComeToForeground);
        return;
    }
    director.setFrameSize({float(width), float(height)});
    director.setRenderer(std::make_unique<mokt::Renderer>());
    application()->run();
    // One line a start: the frame and the content scale that the launch chose for it.
    mokt::log("launch %dx%d scale %.0f", int(width), int(height), director.contentScaleFactor());
}

// One frame of `dt` seconds; `draw` false runs the frame without drawing it.
JNIEXPORT void JNICALL Java_zq_orvanta_engine_EngineRenderer_nativeFrame(JNIEnv*, jclass, jfloat dt,
                                                                         jboolean draw) {
    Director::shared().mainLoop(dt, draw != JNI_FALSE);
}

// Touches in window pixels, y down; `id` names the finger.
JNIEXPORT void JNICALL Java_zq_orvanta_engine_EngineRenderer_nativeTouchBegan(JNIEnv*, jclass,
                                                                              jint id, jfloat x,
                                                                              jfloat y) {
    touches(id, x, y, &mokt::TouchDispatcher::touchesBegan);
}

JNIEXPORT void JNICALL Java_zq_orvanta_engine_EngineRenderer_nativeTouchMoved(JNIEnv*, jclass,
                                                                              jint id, jfloat x,
                                                                              jfloat y) {
    touches(id, x, y, &mokt::TouchDispatcher::touchesMoved);
}

JNIEXPORT void JNICALL Java_zq_orvanta_engine_EngineRenderer_nativeTouchEnded(JNIEnv*, jclass,
                                                                              jint id, jfloat x,
                                                                              jfloat y) {
    touches(id, x, y, &mokt::TouchDispatcher::touchesEnded);
}

JNIEXPORT void JNICALL Java_zq_orvanta_engine_EngineRenderer_nativeTouchCancelled(JNIEnv*, jclass,
                                                                                  jint id, jfloat x,
                                                                                  jfloat y) {
    touches(id, x, y, &mokt::TouchDispatcher::touchesCancelled);
}

// One accelerometer sample in g, with its time stamp in seconds.
JNIEXPORT void JNICALL Java_zq_orvanta_engine_EngineRenderer_nativeAcceleration(JNIEnv*, jclass,
                                                                                jfloat x, jfloat y,
                                                                                jfloat z,
                                                                                jdouble timestamp) {
    Director::shared().accelerometer().deliver({x, y, z, timestamp});
}

JNIEXPORT void JNICALL Java_zq_orvanta_engine_EngineRenderer_nativePause(JNIEnv*, jclass) {
    if (mokt::Application* app = mokt::Application::shared()) {
        app->enterBackground();
    }
}

JNIEXPORT void JNICALL Java_zq_orvanta_engine_EngineRenderer_nativeResume(JNIEnv*, jclass) {
    if (mokt::Application* app = mokt::Application::shared()) {
        app->enterForeground();
    }
}

}  // extern "C"
