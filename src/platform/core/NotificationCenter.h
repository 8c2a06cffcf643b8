#pragma once
// Named notifications from anywhere to whoever listens: a post calls, in the order they were
// added, the observers of that name, each a target and one of its member functions held
// weakly, so a listener that is gone is never called and needs no removal. The engine posts
// kComeToForeground when the drawing surface is made again after a resume.
//
// An observer added during a post is called from the next post on; one removed during a post
// (by itself or by another observer) is not called any more in it. Game thread only.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Object.h"

namespace mokt {

class NotificationCenter {
public:
    static constexpr const char* kComeToForeground = "event_come_to_foreground";

    static NotificationCenter& shared();

    // `sender`, when given, limits the observer to posts that carry that object (or none).
    // A second registration of the same target for the same name is ignored.
    template <class T, class Base>
    void addObserver(T* target, void (Base::*member)(Object*), const std::string& name,
                     Object* sender = nullptr) {
        add(target, Callback<Object*>(target, member), name, sender);
    }
    template <class T, class Base>
    void addObserver(T* target, void (Base::*member)(), const std::string& name,
                     Object* sender = nullptr) {
        add(target,
            Callback<Object*>::function([call = Callback<>(target, member)](Object*) { call(); }),
            name, sender);
    }

    void removeObserver(Object* target, const std::string& name);
    // Every registration of the target; returns how many there were.
    size_t removeAllObservers(Object* target);

    // Calls the observers of `name` with `object` (which may be null).
    void postNotification(const std::string& name, Object* object = nullptr);

    // Observers whose target is still alive.
    size_t observerCount(const std::string& name) const;

private:
    struct Observer {
        WeakRef<Object> target;
        Callback<Object*> callback;
        std::string name;
        WeakRef<Object> sender;
        bool filtersSender = false;
        bool removed = false;
    };

    void add(Object* target, Callback<Object*> callback, const std::string& name, Object* sender);
    void prune();

    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace mokt
