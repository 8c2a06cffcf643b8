#pragma once
// The application object: launches the book (screen geometry, asset set, search paths, the
// first scene) and pauses and resumes it around the background.

#include "platform/core/Application.h"

namespace mokt {

class GameApplication : public Application {
public:
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

}  // namespace mokt
