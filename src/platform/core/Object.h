#pragma once
// The reference-counted base of every engine object, the two pointers that hold one (Ref owns,
// WeakRef observes), the autorelease pool that keeps a new object alive until the end of the
// frame, and the one template that runs two-phase construction.
//
// Ownership: an object made by create() starts with one reference that the autorelease pool
// gives up when it drains. Whoever keeps the object holds a Ref<T>. Nobody else calls retain,
// release, new or delete.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace mokt {

class Object;

// Shared between an object and its weak references; outlives the object while any WeakRef
// still points at it, so a WeakRef can ask whether its target is gone.
struct WeakAnchor {
    Object* target;
    uint32_t weakCount;
};

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() { ++refCount_; }
    void release();
    // Hands the caller's reference to the pool, which releases it when it next drains.
    Object* autorelease();
    uint32_t referenceCount() const { return refCount_; }

    WeakAnchor* weakAnchor() const;

    // Objects alive in the process now: a leak shows as a count that only grows.
    static size_t liveCount();

private:
    uint32_t refCount_ = 1;
    mutable WeakAnchor* anchor_ = nullptr;
};

// Releases, once a frame, the references that new objects were handed to it with.
class AutoreleasePool {
public:
    static AutoreleasePool& shared();
    void add(Object* object) { objects_.push_back(object); }
    // Releases everything added so far; objects that autorelease themselves while it drains
    // wait for the next drain.
    void drain();
    size_t size() const { return objects_.size(); }

private:
    std::vector<Object*> objects_;
};

// An owning pointer: retains what it is given, releases it when reset or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_) {
            object_->retain();
        }
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() { reset(); }

    // Safe on itself: assigning the pointer retains before it releases.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    Ref& operator=(const Ref& other) { return *this = other.object_; }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            reset();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    Ref& operator=(T* object) {
        if (object) {
            object->retain();
        }
        reset();
        object_ = object;
        return *this;
    }

    void reset() {
        // Cleared before the release, so that a destructor that looks back here sees nothing.
        if (T* old = std::exchange(object_, nullptr)) {
            old->release();
        }
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

// A pointer that does not own, and reads as null once its target is destroyed. T may be any
// polymorphic type that an Object also derives from (a delegate interface, for instance).
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* target) { assign(target); }
    WeakRef(const WeakRef& other) { copyFrom(other); }
    template <class U>
    WeakRef(const WeakRef<U>& other) {
        assign(other.get());
    }
    ~WeakRef() { drop(); }

    WeakRef& operator=(const WeakRef& other) {
        if (this != &other) {
            drop();
            copyFrom(other);
        }
        return *this;
    }
    WeakRef& operator=(T* target) {
        drop();
        assign(target);
        return *this;
    }

    T* get() const { return anchor_ && anchor_->target ? pointer_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { drop(); }

private:
    void assign(T* target);
    void copyFrom(const WeakRef& other) {
        pointer_ = other.pointer_;
        anchor_ = other.anchor_;
        if (anchor_) {
            ++anchor_->weakCount;
        }
    }
    void drop();

    T* pointer_ = nullptr;
    WeakAnchor* anchor_ = nullptr;
};

void releaseWeakAnchor(WeakAnchor* anchor);

template <class T>
void WeakRef<T>::assign(T* target) {
    pointer_ = target;
    anchor_ = nullptr;
    if (!target) {
        return;
    }
    const Object* object = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
        object = target;
    } else {
        object = dynamic_cast<const Object*>(target);
    }
    if (object) {
        anchor_ = object->weakAnchor();
        ++anchor_->weakCount;
    }
}

template <class T>
void WeakRef<T>::drop() {
    if (anchor_) {
        releaseWeakAnchor(anchor_);
    }
    anchor_ = nullptr;
    pointer_ = nullptr;
}

// Two-phase construction: constructs a T, runs its set-up step with the arguments and returns
// it autoreleased; a set-up that fails deletes the object and yields null. The set-up step is
// the class's setUpScene, setUpLayer or setUpNode, whichever it has first in that order.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T();
    bool ready = false;
    if constexpr (requires { object->setUpScene(std::forward<Args>(args)...); }) {
        ready = object->setUpScene(std::forward<Args>(args)...);
    } else if constexpr (requires { object->setUpLayer(std::forward<Args>(args)...); }) {
        ready = object->setUpLayer(std::forward<Args>(args)...);
    } else {
        ready = object->setUpNode(std::forward<Args>(args)...);
    }
    if (!ready) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Gives a class its static create(), so that T::create(...) reads as the engine's other
// factories do: `class TitleLayer : public Creatable<TitleLayer, Layer>`. The static member
// hides the one of the base, so each class in a chain makes objects of its own type.
template <class T, class Base>
class Creatable : public Base {
public:
    using Base::Base;
    template <class... Args>
    static T* create(Args&&... args) {
        return mokt::create<T>(std::forward<Args>(args)...);
    }
};

}  // namespace mokt
