// The fade with which an overlay leaves together with everything on it.

#include "platform/actions/Actions.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr float kDescendantSeconds = 0.3f;
constexpr float kEaseRate = 3;

void fadeDescendants(Node* node) {
    for (const auto& child : node->children()) {
        child->runAction(easeInOut(fadeTo(kDescendantSeconds, 0), kEaseRate));
        fadeDescendants(child);
    }
}

}  // namespace

void SceneManager::fadeOutAllChild(Node* node, float duration) {
    if (!node) {
        return;
    }
    node->runAction(easeInOut(fadeTo(duration, 0), kEaseRate));
    fadeDescendants(node);
}

}  // namespace mokt
