#pragma once
// The host's web view as the about dialog drives it: placed on a rectangle in design points,
// loaded, shown or hidden, and removed when the dialog closes. Whoever makes it owns it; the
// view leaves the screen with it.

#include <string>

#include "platform/core/Object.h"

namespace mokt {

class AboutWebView : public Creatable<AboutWebView, Object> {
public:
    ~AboutWebView() override;
    bool setUpNode() { return true; }

    void showWebView(const std::string& address, float x, float y, float width, float height);
    void updateURL(const std::string& address);
    void setVisible(bool visible);
    void removeWebView();
};

}  // namespace mokt
