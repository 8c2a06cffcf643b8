#include "platform/input/TouchDispatcher.h"

namespace mokt {

// Registration only; dispatch lands with the input module.
void TouchDispatcher::addTargetedHandler(TouchHandler*, int, bool) {}
void TouchDispatcher::addStandardHandler(TouchesHandler*, int) {}
void TouchDispatcher::removeHandler(const void*) {}
void TouchDispatcher::removeAll() {}
bool TouchDispatcher::isRegistered(const void*) const { return false; }
void TouchDispatcher::setPriority(const void*, int) {}
void TouchDispatcher::touchesBegan(const std::vector<std::pair<int, Point>>&) {}
void TouchDispatcher::touchesMoved(const std::vector<std::pair<int, Point>>&) {}
void TouchDispatcher::touchesEnded(const std::vector<std::pair<int, Point>>&) {}
void TouchDispatcher::touchesCancelled(const std::vector<std::pair<int, Point>>&) {}

}  // namespace mokt
