#pragma once
// The application that the engine runs: the product's one subclass launches the first scene
// and reacts to the app leaving and re-entering the foreground. The native entry makes it,
// runs it once, and calls the two lifecycle hooks on the game thread.

namespace mokt {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one running application, or null before run().
    static Application* shared();

    // Makes this the shared application and launches it.
    bool run();

    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace mokt
