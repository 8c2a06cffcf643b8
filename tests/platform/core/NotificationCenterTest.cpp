// Named notifications: who is called, in which order, and who is not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/NotificationCenter.h"

namespace mokt {
namespace {

// Listeners append their names to this one list, and the tests compare it with the calls they
// expect after posting to the shared notification center. Some listeners change the registrations
// while a post is running, by way of their victim. The list and the center outlast a single test,
// so the fixture empties the list at the start and takes its listeners out of the center at the
// end.
std::vector<std::string> calls;

class Listener : public Object {
public:
    explicit Listener(std::string name) : name_(std::move(name)) {}
    void onForeground() { calls.push_back(name_); }
    void onMessage(Object* object) {
        calls.push_back(name_ + (object ? " with object" : " without object"));
    }
    // Removes another listener (or itself) while the post runs.
    void onRemove() {
        calls.push_back(name_);
        NotificationCenter::shared().removeObserver(victim, "event");
    }
    void onAdd() {
        calls.push_back(name_);
        NotificationCenter::shared().addObserver(victim, &Listener::onForeground, "event");
    }
    // A plain pointer that keeps nothing alive; the fixture's references do. It must be set before
    // a post reaches onRemove or onAdd.
    Listener* victim = nullptr;

private:
    std::string name_;
};

// The Ref holds the only reference.
Ref<Listener> adopt(Listener* listener) {
    // The order counts: the new object starts with one reference, the Ref makes it two, and
    // release() brings it back to one. Releasing first would destroy the listener before the Ref
    // could hold it.
    Ref<Listener> held = listener;
    listener->release();
    return held;
}

class NotificationCenterTest : public ::testing::Test {
protected:
    NotificationCenterTest() { calls.clear(); }
    ~NotificationCenterTest() override {
        // This body runs before the members a, b and c are destroyed, so the listeners still held
        // are alive while they are removed.
        for (Ref<Listener>* listener : {&a, &b, &c}) {
            center.removeAllObservers(listener->get());
        }
    }
    NotificationCenter& center = NotificationCenter::shared();
    Ref<Listener> a = adopt(new Listener("a"));
    Ref<Listener> b = adopt(new Listener("b"));
    Ref<Listener> c = adopt(new Listener("c"));
};

TEST_F(NotificationCenterTest, APostCallsTheObserversOfItsNameInOrder) {
    center.addObserver(b.get(), &Listener::onForeground, NotificationCenter::kComeToForeground);
    center.addObserver(a.get(), &Listener::onForeground, NotificationCenter::kComeToForeground);
    // Registering the same observer for the same name again adds no second call: the post gives b,
    // a and not b, a, a.
    center.addObserver(a.get(), &Listener::onForeground, NotificationCenter::kComeToForeground);
    center.addObserver(c.get(), &Listener::onMessage, "other");
    // The name is spelled out here, which also pins the text behind kComeToForeground.
    center.postNotification("event_come_to_foreground");
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));

    calls.clear();
    center.postNotification("other", a.get());
    center.postNotification("unheard");
    // c registered without a sender, so it hears a post that carries any object, and is handed
    // that object.
    EXPECT_EQ(calls, (std::vector<std::string>{"c with object"}));

    center.removeObserver(b.get(), NotificationCenter::kComeToForeground);
    calls.clear();
    center.postNotification(NotificationCenter::kComeToForeground);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(NotificationCenterTest, AnObserverThatIsGoneIsNotCalled) {
    center.addObserver(a.get(), &Listener::onForeground, "event");
    center.addObserver(b.get(), &Listener::onForeground, "event");
    // Drops the only reference, which destroys the listener. Its registration must not keep it
    // alive, and the count falls to 1 with no call to removeObserver.
    a = nullptr;
    EXPECT_EQ(center.observerCount("event"), 1u);
    center.postNotification("event");
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

TEST_F(NotificationCenterTest,
       ChangesDuringAPostTakeEffectAtOnceForRemovalsAndNextTimeForAdditions) {
    // a removes b, which comes later; b is not called.
    a->victim = b.get();
    // a has to register first: its turn then comes before b's, and the removal can still spare b
    // within the same post.
    center.addObserver(a.get(), &Listener::onRemove, "event");
    center.addObserver(b.get(), &Listener::onForeground, "event");
    center.postNotification("event");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));

    // An observer removing itself, and one adding another: the new one waits for the next post.
    center.removeAllObservers(a.get());
    calls.clear();
    b->victim = c.get();
    // "event" has no observers at this point, since a removed b and the test removed a.
    center.addObserver(b.get(), &Listener::onAdd, "event");
    center.postNotification("event");
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    calls.clear();
    center.postNotification("event");
    // b runs onAdd again here, yet c is called once: it was already registered by the post before.
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "c"}));
}

TEST_F(NotificationCenterTest, AnObserverForOneSenderHearsOnlyThatSenderOrNone) {
    center.addObserver(a.get(), &Listener::onMessage, "event", b.get());
    center.postNotification("event", b.get());
    center.postNotification("event", c.get());
    center.postNotification("event");
    // Three posts, two calls: the one from c is filtered out, while the one without an object
    // passes the sender filter.
    EXPECT_EQ(calls, (std::vector<std::string>{"a with object", "a without object"}));
}

}  // namespace
}  // namespace mokt
