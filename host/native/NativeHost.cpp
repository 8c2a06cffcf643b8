// The desktop host's thin layer over SDL2: a window (or, headless, an offscreen surface) with a
// GLES 2 context, its events, its pixels, and sound through SDL2_mixer. The Java class
// zq.orvanta.desktop.NativeHost declares these functions; everything but the sound-end wait runs
// on the host's GL thread.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_mixer.h>
#include <jni.h>

#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
int windowWidth = 0;
int windowHeight = 0;

// Sound. A voice names one play on one channel: channel + 256 * generation, so that a report
// or a call for a play that has ended never reaches the next play on the same channel.
constexpr int kChannels = 64;
std::mutex soundMutex;
std::condition_variable soundEnded;
std::deque<int> endedVoices;
int generation[kChannels] = {};
int stopping[kChannels] = {};
bool audioOpen = false;

int voiceOf(int channel) { return channel + 256 * generation[channel]; }

// From the mixer's thread, or from inside Mix_HaltChannel: a halt is no natural end.
void channelFinished(int channel) {
    if (channel < 0 || channel >= kChannels) {
        return;
    }
    std::lock_guard lock(soundMutex);
    if (stopping[channel]) {
        stopping[channel] = 0;
        return;
    }
    endedVoices.push_back(voiceOf(channel));
    soundEnded.notify_all();
}

// The channel of a voice still playing, or -1.
int channelOf(int voice) {
    const int channel = voice % 256;
    if (voice < 0 || channel >= kChannels) {
        return -1;
    }
    std::lock_guard lock(soundMutex);
    return voiceOf(channel) == voice ? channel : -1;
}

// Real UTF-8, not the modified form of GetStringUTFChars, which breaks characters beyond the
// basic plane in file names.
std::string utf8(JNIEnv* env, jstring text) {
    if (!text) {
        return {};
    }
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(size_t(length) + 1);
    env->GetStringRegion(text, 0, length, units.data());
    std::string out;
    for (jsize i = 0; i < length; ++i) {
        uint32_t code = units[size_t(i)];
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < length && units[size_t(i) + 1] >= 0xDC00 &&
            units[size_t(i) + 1] < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (units[size_t(i) + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code < 0xE000) {
            code = 0xFFFD;
        }
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }
    return out;
}

jstring error(JNIEnv* env, const std::string& what) {
    return env->NewStringUTF((what + ": " + SDL_GetError()).c_str());
}

bool makeContext() {
    context = SDL_GL_CreateContext(window);
    if (!context) {
        return false;
    }
    SDL_GL_MakeCurrent(window, context);
    SDL_GL_SetSwapInterval(1);
    return true;
}

// Java holds a decoded sound as its address in a long.
Mix_Chunk* chunkOf(jlong handle) {
    return reinterpret_cast<Mix_Chunk*>(intptr_t(handle));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

extern "C" {

// Opens the window and its GL context; null on success, else what failed.
JNIEXPORT jstring JNICALL Java_zq_orvanta_desktop_NativeHost_open(JNIEnv* env, jclass, jint width,
                                                                  jint height, jboolean headless,
                                                                  jstring title) {
    if (headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // Only the display that the environment names, so that no other is probed.
        const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
        const char* x11 = SDL_getenv("DISPLAY");
        if (x11 && *x11) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        } else if (wayland && *wayland) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
        }
    }
    // Touch screens give touches; the mouse gives its own events, not copies of the touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return error(env, "no display");
    }
    // Without a display SDL may fall back on a driver that shows nothing: that is no window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!headless && driver != "x11" && driver != "wayland") {
        SDL_Quit();
        return env->NewStringUTF(("no display (only the \"" + driver + "\" video driver)").c_str());
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const std::string name = utf8(env, title);
    window = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, SDL_WINDOW_OPENGL | (headless ? 0 : SDL_WINDOW_SHOWN));
    if (!window) {
        jstring failure = error(env, "no window");
        SDL_Quit();
        return failure;
    }
    if (!makeContext()) {
        jstring failure = error(env, "no GLES 2 context");
        SDL_DestroyWindow(window);
        window = nullptr;
        SDL_Quit();
        return failure;
    }
    windowWidth = width;
    windowHeight = height;
    return nullptr;
}

JNIEXPORT void JNICALL Java_zq_orvanta_desktop_NativeHost_close(JNIEnv*, jclass) {
    if (audioOpen) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        audioOpen = false;
    }
    if (context) {
        SDL_GL_DeleteContext(context);
        context = nullptr;
    }
    if (window) {
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    SDL_Quit();
}

// Throws the GL context away and makes a new one, as a phone does when the app's surface goes.
JNIEXPORT jboolean JNICALL Java_zq_orvanta_desktop_NativeHost_recreateContext(JNIEnv*, jclass) {
    if (!window) {
        return JNI_FALSE;
    }
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_GL_DeleteContext(context);
    return makeContext() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_zq_orvanta_desktop_NativeHost_swap(JNIEnv*, jclass) {
    if (window) {
        SDL_GL_SwapWindow(window);
    }
}

// The next event, or 0. `out` receives [a, b, c]: see the event kinds of NativeHost.java.
JNIEXPORT jint JNICALL Java_zq_orvanta_desktop_NativeHost_pollEvent(JNIEnv* env, jclass,
                                                                    jfloatArray out) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        float values[3] = {0, 0, 0};
        int kind = 0;
        switch (event.type) {
        case SDL_QUIT:
            kind = 1;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                kind = 2;
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                kind = 3;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) {
                break;
            }
            kind = event.type == SDL_MOUSEBUTTONDOWN ? 4 : 6;
            values[0] = float(event.button.x);
            values[1] = float(event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (!(event.motion.state & SDL_BUTTON_LMASK)) {
                break;
            }
            kind = 5;
            values[0] = float(event.motion.x);
            values[1] = float(event.motion.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            kind = event.type == SDL_FINGERDOWN ? 7 : event.type == SDL_FINGERMOTION ? 8 : 9;
            values[0] = event.tfinger.x * float(windowWidth);
            values[1] = event.tfinger.y * float(windowHeight);
            values[2] = float(event.tfinger.fingerId % 1000);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) {
                break;
            }
            kind = event.type == SDL_KEYDOWN ? 10 : 11;
            switch (event.key.keysym.sym) {
            case SDLK_LEFT:
                values[0] = 1;
                break;
            case SDLK_RIGHT:
                values[0] = 2;
                break;
            case SDLK_UP:
                values[0] = 3;
                break;
            case SDLK_DOWN:
                values[0] = 4;
                break;
            case SDLK_SPACE:
                values[0] = 5;
                break;
            case SDLK_b:
                values[0] = 6;
                break;
            default:
                kind = 0;
            }
            break;
        default:
            break;
        }
        if (kind) {
            env->SetFloatArrayRegion(out, 0, 3, values);
            return kind;
        }
    }
    return 0;
}

// The drawn frame as ARGB pixels, top row first.
JNIEXPORT jintArray JNICALL Java_zq_orvanta_desktop_NativeHost_readPixels(JNIEnv* env, jclass) {
    const int w = windowWidth;
    const int h = windowHeight;
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<jint> argb(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = rgba.data() + size_t(h - 1 - y) * size_t(w) * 4;
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = row + size_t(x) * 4;
            argb[size_t(y) * size_t(w) + size_t(x)] =
                jint(0xFF000000u | (unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2]);
        }
    }
    jintArray result = env->NewIntArray(jsize(argb.size()));
    if (result) {
        env->SetIntArrayRegion(result, 0, jsize(argb.size()), argb.data());
    }
    return result;
}

// The loader spinner: eight dots on a ring at the centre of the window, the brightest one
// turning. Drawn with scissored clears, and the GL state the library set is put back.
JNIEXPORT void JNICALL Java_zq_orvanta_desktop_NativeHost_drawSpinner(JNIEnv*, jclass,
                                                                      jfloat phase) {
    GLfloat clear[4];
    GLint box[4];
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    glGetIntegerv(GL_SCISSOR_BOX, box);
    glEnable(GL_SCISSOR_TEST);
    const float radius = float(windowHeight) / 16;
    const int dot = windowHeight / 60 + 2;
    const int lead = int(phase * 8) % 8;
    for (int i = 0; i < 8; ++i) {
        const float angle = float(i) * 3.14159265f / 4;
        const int x = int(float(windowWidth) / 2 + radius * SDL_cosf(angle)) - dot / 2;
        const int y = int(float(windowHeight) / 2 + radius * SDL_sinf(angle)) - dot / 2;
        const float shade = 0.35f + 0.65f * float((i - lead + 8) % 8) / 7;
        glScissor(x, y, dot, dot);
        glClearColor(shade, shade, shade, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    glScissor(box[0], box[1], box[2], box[3]);
    if (!scissor) {
        glDisable(GL_SCISSOR_TEST);
    }
}

// Opens the sound device; `silent` (or no device) opens SDL's dummy device, which plays nothing
// and serves only to decode files for their length. Returns whether a real device plays.
JNIEXPORT jboolean JNICALL Java_zq_orvanta_desktop_NativeHost_openAudio(JNIEnv*, jclass,
                                                                        jboolean silent) {
    Mix_Init(MIX_INIT_MP3);
    bool real = false;
    if (!silent && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        real = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
        if (!real) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!real) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024)) {
            return JNI_FALSE;
        }
        // Nothing is played through the dummy device, so nothing can end there.
        audioOpen = true;
        return JNI_FALSE;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(channelFinished);
    audioOpen = true;
    return JNI_TRUE;
}

// Decodes a file (MP3, WAV and what else the mixer reads); 0 when it cannot.
JNIEXPORT jlong JNICALL Java_zq_orvanta_desktop_NativeHost_loadSound(JNIEnv* env, jclass,
                                                                     jstring path) {
    if (!audioOpen) {
        return 0;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(utf8(env, path).c_str());
    return jlong(reinterpret_cast<intptr_t>(chunk));
}

JNIEXPORT jstring JNICALL Java_zq_orvanta_desktop_NativeHost_soundError(JNIEnv* env, jclass) {
    return env->NewStringUTF(Mix_GetError());
}

// Seconds of sound in a decoded file.
JNIEXPORT jdouble JNICALL Java_zq_orvanta_desktop_NativeHost_soundLength(JNIEnv*, jclass,
                                                                         jlong handle) {
    auto* chunk = chunkOf(handle);
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0) {
        return 0;
    }
    const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
    return double(chunk->alen) / double(frequency * channels * bytes);
}

JNIEXPORT void JNICALL Java_zq_orvanta_desktop_NativeHost_freeSound(JNIEnv*, jclass, jlong handle) {
    auto* chunk = chunkOf(handle);
    if (chunk) {
        Mix_FreeChunk(chunk);
    }
}

// Plays a decoded file on a free channel; the voice, or -1.
JNIEXPORT jint JNICALL Java_zq_orvanta_desktop_NativeHost_play(JNIEnv*, jclass, jlong handle,
                                                               jboolean loop) {
    auto* chunk = chunkOf(handle);
    if (!chunk) {
        return -1;
    }
    // The voice is numbered before the sound starts, so that even the shortest sound reports
    // its end under the number that the caller holds.
    int channel = -1;
    {
        std::lock_guard lock(soundMutex);
        for (int c = 0; c < kChannels && channel < 0; ++c) {
            if (!Mix_Playing(c)) {
                channel = c;
            }
        }
        if (channel < 0) {
            return -1;
        }
        generation[channel] = (generation[channel] + 1) % 0x7FFFFF;
        stopping[channel] = 0;
    }
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        return -1;
    }
    std::lock_guard lock(soundMutex);
    return voiceOf(channel);
}

JNIEXPORT void JNICALL Java_zq_orvanta_desktop_NativeHost_stop(JNIEnv*, jclass, jint voice) {
    const int channel = channelOf(voice);
    if (channel < 0) {
        return;
    }
    {
        std::lock_guard lock(soundMutex);
        stopping[channel] = Mix_Playing(channel) ? 1 : 0;
    }
    Mix_HaltChannel(channel);
}

JNIEXPORT void JNICALL Java_zq_orvanta_desktop_NativeHost_pause(JNIEnv*, jclass, jint voice) {
    if (const int channel = channelOf(voice); channel >= 0) {
        Mix_Pause(channel);
    }
}

JNIEXPORT void JNICALL Java_zq_orvanta_desktop_NativeHost_resume(JNIEnv*, jclass, jint voice) {
    if (const int channel = channelOf(voice); channel >= 0) {
        Mix_Resume(channel);
    }
}

JNIEXPORT void JNICALL Java_zq_orvanta_desktop_NativeHost_setVolume(JNIEnv*, jclass, jint voice,
                                                                    jfloat volume) {
    if (const int channel = channelOf(voice); channel >= 0) {
        const float clamped = volume < 0 ? 0 : volume > 1 ? 1 : volume;
        Mix_Volume(channel, int(std::lround(clamped * MIX_MAX_VOLUME)));
    }
}

// Waits up to `millis` for a sound that ended by itself; its voice, or -1.
JNIEXPORT jint JNICALL Java_zq_orvanta_desktop_NativeHost_waitEnded(JNIEnv*, jclass, jint millis) {
    std::unique_lock lock(soundMutex);
    soundEnded.wait_for(lock, std::chrono::milliseconds(millis),
                        [] { return !endedVoices.empty(); });
    if (endedVoices.empty()) {
        return -1;
    }
    const int voice = endedVoices.front();
    endedVoices.pop_front();
    return voice;
}

}  // extern "C"
