#pragma once
// What the host tells the app as a whole: whether the first start must open on the splash with
// the shared-asset download, and that memory runs low (HostCallbacks.h names the callbacks).

namespace mokt {

// True until the host says otherwise; the host may say it before the first frame. Any thread.
bool showSplashFlag();

}  // namespace mokt
