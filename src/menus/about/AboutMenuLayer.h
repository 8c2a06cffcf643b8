#pragma once
// The about dialog: four tabs (the values page and the page for parents in the host's web
// view, the contact page, the rolling credits), a rate and a share button below them. Every
// outside action passes the parental gate. Closing removes the web view first.
//
// The dialog owns its tab view and pages; its web view lives from the set-up until it hides.

#include "bridge/KVWebView.h"
#include "menus/about/ContactUsLayer.h"
#include "menus/about/CreditsLayer.h"
#include "menus/widgets/TabView.h"
#include "story/layers/PopupWithOverlayLayer.h"

namespace mokt {

enum AboutTab { AboutValues = 0, AboutContact = 1, AboutForParents = 2, AboutCredits = 3 };

class AboutMenuLayer : public Creatable<AboutMenuLayer, PopupWithOverlayLayer>,
                       public TabViewDelegate {
public:
    bool setUpLayer();

    Ref<TabView> tabView;
    Ref<KVWebView> webView;
    Ref<CreditsLayer> credits;
    Ref<MenuItem> rateItem;
    Ref<MenuItem> shareItem;

    void afterSceneShown() override;
    void onTabClicked(MenuItem* tab) override;
    void onRateTouched(MenuItem* item);
    void onShareTouched(MenuItem* item);
    void hideLayer() override;
    void onAfterHideAction(Node*) override {}
};

}  // namespace mokt
