#include "menus/dialogs/InstallDialogs.h"

#include "menus/dialogs/ForceUpdateLayer.h"
#include "story/scenes/SceneDirectory.h"

namespace mokt {

void installForceUpdate(SceneDirectory& directory) {
    // The caller adds the notice to the running scene; it shows itself once there.
    directory.forceUpdateLayer = []() -> Node* {
        ForceUpdateLayer* dialog = ForceUpdateLayer::create();
        if (dialog) {
            dialog->showsWhenAdded = true;
        }
        return dialog;
    };
}

}  // namespace mokt
