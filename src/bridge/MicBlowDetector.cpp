#include "bridge/MicBlowDetector.h"

#include "bridge/HostCallbacks.h"
#include "bridge/HostClasses.h"
#include "platform/core/Log.h"
#include "platform/jni/HostCalls.h"
#include "platform/scene/Director.h"

namespace mokt {
namespace {

// Weak: a detector that goes stops being the shared one.
WeakRef<MicBlowDetector>& shared() {
    static WeakRef<MicBlowDetector> detector;
    return detector;
}

}  // namespace

MicBlowDetector* MicBlowDetector::create(OnBlow onBlow) {
    log("###### create MicBlowDetcter");
    return mokt::create<MicBlowDetector>(std::move(onBlow));
}

MicBlowDetector* MicBlowDetector::sharedManager() {
    if (!shared()) {
        shared() = mokt::create<MicBlowDetector>();
    }
    return shared().get();
}

bool MicBlowDetector::setUpNode(OnBlow onBlow) {
    shared() = this;
    log("###### init MicBlowDetcter");
    if (!Node::setUpNode()) {
        return false;
    }
    onBlow_ = std::move(onBlow);
    callHost({host::kBlowDetector, "isBlowing", "()V"});
    return true;
}

bool MicBlowDetector::setUpNode() {
    shared() = this;
    return Node::setUpNode();
}

void MicBlowDetector::blow() {
    // As "%f" prints the strength 0.0.
    onBlow_("0.000000");
}

}  // namespace mokt

extern "C" JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_util_BlowDetecter_delegateBlow(JNIEnv*,
                                                                                         jclass) {
    mokt::Director::shared().scheduler().performOnGameThread([] {
        // The shared detector as it is when the blow is handled; none drops it.
        mokt::WeakRef<mokt::MicBlowDetector>& detector = mokt::shared();
        if (mokt::MicBlowDetector* current = detector.get()) {
            mokt::Ref<mokt::MicBlowDetector> keep = current;
            current->blow();
        }
    });
}
