// The about dialog: its tabs and the web view, the contact buttons and rate and share through
// the gate, the credits' layout (a short logo list included) and their roll.

#include "menus/about/AboutMenuLayer.h"

#include <gtest/gtest.h>

#include "menus/MenuFixture.h"
#include "platform/text/Label.h"

namespace mokt::test {
namespace {

// Opens the about dialog in an empty scene, taps through its tabs and buttons, and compares the
// recorded host calls and gate numbers with what each action should cause. The credits page is
// also built on its own, to check its layout and its roll. A test writes the credits list before
// it creates the dialog or the page, so that its own list is on disk by then. Opening, tapping and
// rolling go forward with advance() and step(), so the results depend on simulated seconds and not
// on the speed of the machine.
class AboutMenuLayerTest : public MenuFixture {
protected:
    AboutMenuLayerTest() {
        frame("aboutMenu_bg", 330, 320);
        frame("aboutMenu_tabNormal", 77, 26);
        frame("aboutMenu_tabActive", 77, 26);
        for (const char* name : {"aboutMenu_BtnN", "aboutMenu_BtnS"}) {
            frame(name, 150, 30);
        }
        for (const char* name : {"logoA", "logoB", "logoC"}) {
            frame(name, 50, 20);
        }
        scene = show(Scene::create());
    }

    void credits(const Value& blocks) { writeFile("Menus/Credits.plist", blocks); }

    AboutMenuLayer* open() {
        auto* dialog = AboutMenuLayer::create();
        EXPECT_NE(dialog, nullptr);
        scene->addChild(dialog, 32);
        dialog->showLayer();
        // Tests that use open() start 0.4 seconds after showLayer, so the calls made while the
        // dialog opens are already in the host's record.
        advance(0.4f);
        return dialog;
    }

    // The credits' elements from the top of the content down, as texts and frame sizes.
    static std::vector<std::string> fromTop(CreditsLayer* page) {
        std::vector<std::pair<float, std::string>> found;
        for (const auto& child : page->scrollView->container()->children()) {
            std::string what;
            if (auto* label = dynamic_cast<Label*>(child.get())) {
                what = label->string();
            } else {
                // A logo has no text to compare, so its width stands for it; that is why the
                // test's logos are 11, 22 and 33 wide. The cast to int keeps the text at "logo 33"
                // without decimals.
                what = "logo " + std::to_string(int(child->contentSize().width));
            }
            found.push_back({child->position().y, what});
        }
        // y grows upwards, so sorting by falling y gives the reading order, whatever order the
        // page added its children in.
        std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first > b.first; });
        std::vector<std::string> out;
        out.reserve(found.size());
        for (auto& [y, what] : found) {
            out.push_back(what);
        }
        return out;
    }

    Scene* scene = nullptr;
};

TEST_F(AboutMenuLayerTest, CreditsPutEachLogoAboveItsLineAndSkipMissingLogos) {
    frame("logo3", 33, 10);
    frame("logo2", 22, 10);
    frame("logo1", 11, 10);
    // Titile and SubTitile are the keys that the page takes its headings from, so they must keep
    // this spelling here.
    credits(ValueArray{
        ValueMap{{"Titile", "Makers"},
                 {"Data", ValueArray{"line 1", "line 2", "line 3"}},
                 {"Logos", ValueArray{"logo1", "logo2", "logo3"}},
                 {"SubTitile", "Voices"},
                 // Three lines, one logo: the upper lines have no picture.
                 {"SubData", ValueArray{"voice 1", "voice 2", "voice 3"}},
                 {"SubLogos", ValueArray{"logo1"}}},
        ValueMap{{"Titile", "Thanks"}},
    });
    auto* page = CreditsLayer::create(Color4B{0, 255, 255, 0}, 308, 211);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(fromTop(page),
              (std::vector<std::string>{"Makers", "logo 33", "line 1", "logo 22", "line 2",
                                        "logo 11", "line 3", "Voices", "voice 1", "voice 2",
                                        "logo 11", "voice 3", "Thanks"}));
    // The top of the credits shows first.
    EXPECT_FLOAT_EQ(page->scrollView->contentOffset().y, -page->maxOffset);
}

TEST_F(AboutMenuLayerTest, ATitleAloneTakesOneLineAndTheBlockGap) {
    credits(ValueArray{ValueMap{{"Titile", "Only"}}, ValueMap{{"Titile", "Last"}}});
    auto* page = CreditsLayer::create(Color4B{0, 255, 255, 0}, 308, 211);
    ASSERT_NE(page, nullptr);
    const auto& children = page->scrollView->container()->children();
    ASSERT_EQ(children.size(), 2u);
    // The page is filled from the bottom up, so the first child is the lower title, "Last".
    // Measuring its height keeps the test free of font sizes. With a line of 20 the two centres
    // would be at 20 and 90, and the content 110 high.
    const float line = children[0]->contentSize().height;
    // 10 below the first, then the line, 10, the 40-point gap; the content ends after the second.
    EXPECT_FLOAT_EQ(children[0]->position().y, 10 + line / 2);
    EXPECT_FLOAT_EQ(children[1]->position().y, 10 + line + 10 + 40 + line / 2);
    EXPECT_FLOAT_EQ(page->scrollView->contentSize().height, 10 + 2 * line + 10 + 40 + 10);
}

TEST_F(AboutMenuLayerTest, TheCreditsRollOnlyThenCanBeDragged) {
    ValueArray lines;
    // Forty lines make the content taller than the 211-point page. Without that there would be no
    // distance to roll, and the checks that the offset lies strictly between its two ends could
    // not hold.
    for (int i = 0; i < 40; ++i) {
        lines.push_back("line " + std::to_string(i));
    }
    credits(ValueArray{ValueMap{{"Titile", "Long"}, {"Data", lines}}});
    auto* page = CreditsLayer::create(Color4B{0, 255, 255, 0}, 308, 211);
    ASSERT_NE(page, nullptr);
    scene->addChild(page);
    step();
    page->startScrolling();
    EXPECT_FALSE(page->scrollView->isTouchEnabled());
    // The offset climbs from -maxOffset, the top of the credits, to 0, their end. At 51 seconds
    // the roll must still be under way, and at 102 it must be over, so the duration may change
    // only within that span.
    advance(51);
    EXPECT_FALSE(page->scrollView->isTouchEnabled());
    EXPECT_GT(page->scrollView->contentOffset().y, -page->maxOffset);
    EXPECT_LT(page->scrollView->contentOffset().y, 0);
    advance(51);
    EXPECT_FLOAT_EQ(page->scrollView->contentOffset().y, 0);
    EXPECT_TRUE(page->scrollView->isTouchEnabled());
}

TEST_F(AboutMenuLayerTest, TabsSwitchPagesAndTheWebView) {
    credits(ValueArray{ValueMap{{"Titile", "Makers"}}});
    // The language is set before the dialog opens, because the first page address is sent during
    // the opening.
    setLanguage("en");
    AboutMenuLayer* about = open();
    EXPECT_EQ(hostLines("sendScreen"), (std::vector<std::string>{"sendScreen About"}));
    EXPECT_EQ(hostLines("displayWebView").size(), 1u);
    ASSERT_EQ(hostLines("updateURL").size(), 1u);
    EXPECT_NE(hostLines("updateURL")[0].find("app-pages/auth-en.html"), std::string::npos);

    TabView* tabs = about->tabView;
    ASSERT_EQ(tabs->tabItems().size(), 4u);
    // The about dialog's tab sizes put the tab centres 77 points apart.
    EXPECT_FLOAT_EQ(tabs->tabItems()[1]->position().x - tabs->tabItems()[0]->position().x, 77);
    EXPECT_EQ(tabs->currentTabItem(), tabs->tabItems()[0]);

    tapItem(tabs->tabItems()[1]);
    EXPECT_EQ(tabs->currentTabItem(), tabs->tabItems()[1]);
    // Comparing the whole list also shows that opening the dialog sent no setVisible of its own.
    // The web view is hidden here and not removed, so going back to a web tab needs just a
    // "setVisible 1" and a new address.
    EXPECT_EQ(hostLines("setVisible"), (std::vector<std::string>{"setVisible 0"}));
    // One child means that the page of the tab left behind was taken out of the content area.
    ASSERT_EQ(tabs->contentArea()->children().size(), 1u);
    EXPECT_NE(dynamic_cast<ContactUsLayer*>(tabs->contentArea()->children()[0].get()), nullptr);

    tapItem(tabs->tabItems()[3]);
    // A scroll view that refuses touches is the sign of a running roll, so choosing the tab must
    // start it without a further call.
    EXPECT_FALSE(about->credits->scrollView->isTouchEnabled()) << "the credits roll";
    tapItem(tabs->tabItems()[2]);
    // The record grows through the whole test, so back() picks the address sent by the latest tap.
    EXPECT_NE(hostLines("updateURL").back().find("app-pages/about-en.html"), std::string::npos);
    tapItem(tabs->tabItems()[0]);
    EXPECT_EQ(hostLines("setVisible").back(), "setVisible 1");
    EXPECT_NE(hostLines("updateURL").back().find("app-pages/auth-en.html"), std::string::npos);

    // The tab already shown does not call the dialog.
    const size_t clicks = hostLines("playAudio").size();
    tapItem(tabs->tabItems()[0]);
    EXPECT_EQ(hostLines("playAudio").size(), clicks);
    EXPECT_EQ(tabs->currentTabItem(), tabs->tabItems()[0]);

    about->onCloseTouched(nullptr);
    EXPECT_FALSE(hostLines("removeWebView").empty());
    // The dialog is read after it was closed, so closing must clear webView without destroying the
    // dialog on the spot.
    EXPECT_EQ(about->webView, nullptr);
}

TEST_F(AboutMenuLayerTest, ALanguageNotChosenShowsTheArabicPages) {
    for (auto [code, page] :
         {std::pair{"", "auth-ar"}, std::pair{"ar", "auth-ar"}, std::pair{"en", "auth-en"}}) {
        setLanguage(code);
        // Without this, entry 0 below would be the address sent for the language of the round
        // before.
        host.calls.clear();
        credits(ValueArray{});
        AboutMenuLayer* about = open();
        ASSERT_FALSE(hostLines("updateURL").empty());
        EXPECT_NE(hostLines("updateURL")[0].find(page), std::string::npos) << code;
        // The scene lasts for the whole test, so the dialog is taken out before the next round
        // adds another.
        about->removeFromParent();
    }
}

TEST_F(AboutMenuLayerTest, OutsideActionsGoThroughTheGate) {
    answerGatesRightly();
    credits(ValueArray{});
    AboutMenuLayer* about = open();
    tapItem(about->tabView->tabItems()[1]);
    auto* contact =
        dynamic_cast<ContactUsLayer*>(about->tabView->contentArea()->children()[0].get());
    ASSERT_NE(contact, nullptr);
    tapItem(contact->feedbackItem);
    tapItem(contact->likeItem);
    tapItem(contact->followItem);
    // Every action asks the gate under its own number: feedback 2, like 3, follow 4, and share 1
    // further down.
    EXPECT_EQ(gates, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(hostLines("sendMail").size(), 1u);
    // Like and follow both open an address, hence two calls, while feedback goes out as mail.
    EXPECT_EQ(hostLines("openUrl").size(), 2u);
    about->onShareTouched(nullptr);
    EXPECT_EQ(gates.back(), 1);
    EXPECT_EQ(hostLines("share").size(), 1u);
    // The whole list is compared, so an event sent by feedback, like or follow would fail the test
    // too.
    EXPECT_EQ(hostLines("sendEvent"),
              (std::vector<std::string>{"sendEvent UX Touch Facebook Share"}));
}

TEST_F(AboutMenuLayerTest, ATabViewBuildsAsManyTabsAsItHasBothNamesAndPages) {
    auto* tabs = TabView::create(Rect{{0, 0}, {300, 200}});
    for (const char* name : {"one", "two", "three"}) {
        tabs->addTab(name, Layer::create());
    }
    // Four pages now stand against three names. The fourth page has no name to go with it, so
    // three tabs are built.
    tabs->setTabViewArray({Layer::create(), Layer::create(), Layer::create(), Layer::create()});
    scene->addChild(tabs);
    EXPECT_EQ(tabs->tabItems().size(), 3u);
}

}  // namespace
}  // namespace mokt::test
