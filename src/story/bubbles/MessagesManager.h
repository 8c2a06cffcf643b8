#pragma once
// The timed speech bubbles of the main menu's avatar and of the merchant at its market, and the
// splash's notices. A bubble scales in, stays `durationToHide` seconds, scales out, and
// `delayToShow` seconds later the next one comes; a touch on the character brings one at once.
// The texts are fixed greetings of "Menus/MessagesBubble_%s.plist" or cached push messages,
// whose action buttons the host screen carries out.
//
// One manager for the process. A screen lends it a node (the bubbles and timers live on it and
// stop with it) and itself as delegate; both are watched, not owned. A screen that leaves
// detaches only itself: when another screen has already taken over, the leaving one's detach
// and stop calls change nothing of the newcomer's.

#include <string>

#include "platform/actions/Action.h"
#include "platform/scene/Node.h"
#include "platform/widgets/MenuItem.h"
#include "story/bubbles/BubbleLayer.h"

namespace mokt {

class MessagesManagerDelegate {
public:
    virtual ~MessagesManagerDelegate() = default;
    virtual void onBubbleBtnTouched(MenuItem* item, BubbleLayer* bubble) = 0;
    virtual void onMarketBubbleBtnTouched(MenuItem* item) = 0;
    virtual void onMessageBubbleShow() = 0;
    virtual void onMessageBubbleAfterHide() = 0;
    virtual void onMarketMessageBubbleShow() = 0;
    virtual void onMarketMessageAfterHide() = 0;
};

class MessagesManager : public Creatable<MessagesManager, Object> {
public:
    static MessagesManager* sharedManager();
    bool setUpNode() { return true; }

    // Seconds a bubble stays, and seconds between a bubble's end and the next one.
    static constexpr int durationToHide = 10;
    static constexpr int delayToShow = 30;

    // A new host node takes over; the bubbles and timers of the one before end with it.
    void setHostNode(Node* host);
    void setDelegate(MessagesManagerDelegate* delegate);
    // Clears the delegate only while the caller is the delegate.
    void detachDelegate(MessagesManagerDelegate* caller);
    Node* hostNode() const { return host_.get(); }
    MessagesManagerDelegate* delegate() const { return delegate_.get(); }
    bool isHost(const Node* node) const { return node && host_.get() == node; }

    // The avatar.
    void showMessageBubble(bool touched);
    void showTouchMessage();
    // Ends the avatar bubble now; the next comes after the pause.
    void stopQuenMessage();
    // The same, for a host that leaves: only while that node is still the host.
    void stopQuenMessage(const Node* host);
    // The splash's notice about the first download.
    void showAndroidSplashMsg(bool downloadNeeded);

    // The merchant.
    void showMarketMessageBubble(bool touched);
    void showMarketTouchMessage();
    void stopMarketMessage();
    void stopMarketMessage(const Node* host);
    // The panorama arrived at the market; nothing changes with it.
    void onReachedMarket() {}

    // The bubbles' buttons.
    void onBubbleBtnTouched(MenuItem* item);
    void onMarketBubbleBtnTouched(MenuItem* item);

    BubbleLayer* avatarBubble() const { return avatarBubble_; }
    BubbleLayer* merchantBubble() const { return merchantBubble_; }
    bool hasPendingAvatarShow() const { return bool(avatarShow_); }
    bool hasPendingAvatarHide() const { return bool(avatarHide_); }
    bool hasPendingMerchantShow() const { return bool(merchantShow_); }
    bool hasPendingMerchantHide() const { return bool(merchantHide_); }

    // No host, no delegate, no bubbles (tests, fresh starts).
    void reset();

private:
    struct Choice {
        std::string text;
        int type = NewsCellNone;
        Ref<MessageData> message;
    };

    Choice chooseAvatarText(bool touched);
    Choice chooseMerchantText(bool touched);
    BubbleLayer* makeBubble(const Choice& choice, int arrowDirection, bool arrowFlip,
                            MenuCallback action);
    void startAvatarBubble(const Choice& choice);
    void onAfterShowMessageBubble();
    void hideMessageBubble();
    void afterHideMessageBubble();
    void showMessageBubbleLater();
    void hideMarketMessageBubble();
    void afterHideMarketMessageBubble();
    void showMarketMessageBubbleLater();
    void onMarketMessagesFetched(const std::vector<Ref<MessageData>>& messages);
    void onMarketMessagesFailed();
    Action* runOnHost(float seconds, void (MessagesManager::*step)());
    void stopPending(Ref<Action>& pending);
    // Forgets what lives on the host node: its bubbles stop calling here and its timers stop.
    void dropHost();

    Ref<BubbleLayer> avatarBubble_;
    Ref<BubbleLayer> merchantBubble_;
    WeakRef<Node> host_;
    WeakRef<MessagesManagerDelegate> delegate_;
    Ref<Action> avatarShow_;
    Ref<Action> avatarHide_;
    Ref<Action> merchantShow_;
    Ref<Action> merchantHide_;
};

}  // namespace mokt
