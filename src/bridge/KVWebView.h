#pragma once
// The host's web view over the game, placed on a rectangle in design points. The host keeps
// the one view; this object only drives it. Whoever makes it keeps it and releases it; the view
// goes from the screen with the object.

#include <string>

#include "platform/core/Object.h"

namespace mokt {

class KVWebView : public Creatable<KVWebView, Object> {
public:
    ~KVWebView() override;

    bool setUpNode() { return setUpWebView(); }
    bool setUpWebView() { return true; }

    // x, y, width, height in design points.
    void showWebView(const std::string& address, float x, float y, float width, float height);
    // The same in frame pixels.
    void _privateShowWebView(const std::string& address, float x, float y, float width,
                             float height);
    void updateURL(const std::string& address);
    void removeWebView();
    void setVisible(bool visible);
};

}  // namespace mokt
