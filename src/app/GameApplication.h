#pragma once
// The application object that the native entry creates and runs.
//
// STAND-IN: this launch is temporary, until the story framework brings the real one. It sets
// up the screen as the real launch does (design resolution, asset set, content scale) and runs
// a plain scene of coloured layers, so that the host shows something drawn by the library.

#include "platform/core/Application.h"

namespace mokt {

class GameApplication : public Application {
public:
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

}  // namespace mokt
