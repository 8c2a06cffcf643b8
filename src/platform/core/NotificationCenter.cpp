/*
 * Keeps the observers as shared records in one list and calls the matching ones on a post. Removal
 * marks a record before it is pruned from the list; a post walks a copy that shares the records,
 * so the mark is what tells it to skip one removed meanwhile. Records with a dead target are
 * skipped as well, and stay listed until the next prune.
 */
#include "platform/core/NotificationCenter.h"

#include <algorithm>

namespace mokt {

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::add(Object* target, Callback<Object*> callback, const std::string& name,
                             Object* sender) {
    if (!target) {
        return;
    }
    // The sender is not compared: registering the same target and name again with another sender
    // changes nothing, and the first filter stays.
    for (const auto& observer : observers_) {
        if (!observer->removed && observer->target.get() == target && observer->name == name) {
            return;
        }
    }
    auto observer = std::make_shared<Observer>();
    observer->target = target;
    observer->callback = std::move(callback);
    observer->name = name;
    observer->sender = sender;
    // Kept apart from the weak sender, which reads as null once that object is gone. The observer
    // then still refuses posts that carry some other object.
    observer->filtersSender = sender != nullptr;
    observers_.push_back(std::move(observer));
}

void NotificationCenter::removeObserver(Object* target, const std::string& name) {
    for (const auto& observer : observers_) {
        if (observer->target.get() == target && observer->name == name) {
            observer->removed = true;
        }
    }
    prune();
}

size_t NotificationCenter::removeAllObservers(Object* target) {
    size_t count = 0;
    for (const auto& observer : observers_) {
        if (!observer->removed && observer->target.get() == target) {
            observer->removed = true;
            ++count;
        }
    }
    prune();
    return count;
}

void NotificationCenter::postNotification(const std::string& name, Object* object) {
    // A copy, so that observers may add and remove observers while they are called.
    const std::vector<std::shared_ptr<Observer>> observers = observers_;
    for (const auto& observer : observers) {
        if (observer->removed || observer->name != name || !observer->target) {
            continue;
        }
        // A post without an object passes a sender filter.
        if (observer->filtersSender && object && observer->sender.get() != object) {
            continue;
        }
        observer->callback(object);
    }
    prune();
}

size_t NotificationCenter::observerCount(const std::string& name) const {
    // Dead targets can remain in the list between prunes, so they are left out here.
    return size_t(std::count_if(observers_.begin(), observers_.end(), [&](const auto& observer) {
        return !observer->removed && observer->target && observer->name == name;
    }));
}

void NotificationCenter::prune() {
    // While a post walks its copy the list may shrink; the copy keeps the records alive.
    std::erase_if(observers_,
                  [](const auto& observer) { return observer->removed || !observer->target; });
}

}  // namespace mokt
