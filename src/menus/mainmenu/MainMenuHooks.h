#pragma once
// What the main menu reaches outside its own folder and the story's core: the avatar's timed
// message bubbles and the settings and about dialogs. The application fills these in at launch
// with the real ones; left empty, the menu simply goes without them.

#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/widgets/SwitchControl.h"

namespace mokt {

class MainMenuLayer;
class MenuItem;
class Node;
class PopupWithOverlayLayer;
class SwitchControl;

struct MainMenuHooks {
    // The message manager gets the node that carries the bubbles and the panorama as its
    // delegate; null, null when the panorama leaves.
    std::function<void(Node* host, MainMenuLayer* delegate)> attachMessages;
    // The panorama the bubbles were last given to. A menu that replaces another is made before
    // the old one leaves, so the leaving one lets the bubbles go only while they are still its
    // own.
    WeakRef<MainMenuLayer> messagesPanorama;
    std::function<void(bool touched)> showMessageBubble;
    std::function<void()> showTouchMessage;
    std::function<void()> stopQuenMessage;
    std::function<void()> stopMarketMessage;

    // The merchant's bubbles at the market place.
    std::function<void(bool touched)> showMarketMessageBubble;

    // The settings' on/off switch, calling back on each change (placed by the caller).
    std::function<SwitchControl*(SwitchCallback onChange)> musicSwitch;

    // Unpacks a downloaded pack (a path) into a folder; false when any entry fails. The
    // application gives the unpacker of the all-episodes popup.
    std::function<bool(const std::string& archive, const std::string& destination)> unpackPack;

    std::function<PopupWithOverlayLayer*()> settingsDialog;
    std::function<PopupWithOverlayLayer*()> aboutDialog;

    static MainMenuHooks& shared();
};

}  // namespace mokt
