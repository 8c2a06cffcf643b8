/*
 * Keeps the pointer behind shared(): run() sets it before launch(), so launch() can already use
 * it, and destruction clears it.
 */
#include "platform/core/Application.h"

namespace mokt {
namespace {
Application* running = nullptr;
}

Application::Application() = default;

Application::~Application() {
    if (running == this) {
        running = nullptr;
    }
}

Application* Application::shared() { return running; }

bool Application::run() {
    running = this;
    return launch();
}

}  // namespace mokt
