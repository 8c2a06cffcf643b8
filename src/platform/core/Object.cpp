/*
 * Implements the counting behind Ref and WeakRef, and the pool. A weak anchor is made on first
 * request and freed by whichever lets go last, the object or a weak reference. Only the
 * live-object total is atomic; reference and weak counts are plain integers, so two threads must
 * not change them at once.
 */
#include "platform/core/Object.h"

#include <atomic>
#include <cassert>

namespace mokt {

namespace {
// Relaxed: a count, read now and then, orders nothing.
std::atomic<size_t> liveObjects{0};
}  // namespace

Object::Object() { liveObjects.fetch_add(1, std::memory_order_relaxed); }

size_t Object::liveCount() { return liveObjects.load(std::memory_order_relaxed); }

Object::~Object() {
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
    if (anchor_) {
        // Cleared first, so that surviving weak references read null and not a dangling pointer.
        anchor_->target = nullptr;
        releaseWeakAnchor(anchor_);
    }
}

void Object::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) {
        delete this;
    }
}

Object* Object::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

WeakAnchor* Object::weakAnchor() const {
    if (!anchor_) {
        // The object itself holds one count, given up in its destructor.
        anchor_ = new WeakAnchor{const_cast<Object*>(this), 1};
    }
    return anchor_;
}

void releaseWeakAnchor(WeakAnchor* anchor) {
    if (--anchor->weakCount == 0) {
        delete anchor;
    }
}

AutoreleasePool& AutoreleasePool::shared() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    std::vector<Object*> draining;
    // Swapped out because a release can run a destructor that adds to the pool, which would upset
    // a walk over the same vector.
    draining.swap(objects_);
    for (Object* object : draining) {
        object->release();
    }
}

}  // namespace mokt
