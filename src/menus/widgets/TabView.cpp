/*
 * Builds a row of tab buttons and swaps one page at a time into a transparent area beneath it.
 * setUpLayer sizes that area, addTab fills two parallel lists, and enterScene turns them into
 * buttons before the base class enters. A click arrives in tabClicked, which tells the delegate,
 * moves the selected look to the new button and has showPage exchange the page.
 */
#include "menus/widgets/TabView.h"

#include "menus/widgets/MenuKit.h"
#include "platform/core/Log.h"

namespace mokt {
namespace {

constexpr int kTabTouchPriority = -129;

}  // namespace

bool TabView::setUpLayer(Rect rect) {
    if (!Layer::setUpLayer()) {
        return false;
    }
    setContentSize(rect.size);
    setPosition(rect.origin);
    // The height is fixed here from the tab size of this moment, 42 by default; setTabSize does
    // not resize the area later.
    content_ = ColorLayer::create(Color4B{255, 255, 255, 0}, rect.size.width,
                                  rect.size.height - tabSize_.height);
    content_->setPosition(0, 0);
    addChild(content_);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTabTouchPriority);
    setSwallowsTouches(false);
    return true;
}

void TabView::addTab(const std::string& title, Layer* page) {
    names_.push_back(title);
    views_.push_back(page);
}

void TabView::enterScene() {
    initTabData();
    Layer::enterScene();
}

bool TabView::touchBegan(Touch*) { return true; }

// Clears the area first, so an index past the end or an empty entry leaves it blank. views_ still
// refers to the removed page, which can therefore be shown again.
void TabView::showPage(size_t index) {
    content_->removeAllChildren();
    if (index >= views_.size() || !views_[index]) {
        return;
    }
    Layer* page = views_[index];
    const float height = contentSize().height;
    page->setPosition(2, height - tabSize_.height - page->contentSize().height - 2);
    content_->addChild(page);
}

void TabView::initTabData() {
    // A second entry builds the strip anew rather than twice.
    for (const Ref<Node>& node : built_) {
        node->removeFromParent();
    }
    built_.clear();
    items_.clear();
    // The two lists can be set separately, so an unpaired name or page at the end gets no button.
    const size_t n = std::min(names_.size(), views_.size());
    if (n == 0) {
        return;
    }
    const Point base{leftMargin_ + tabSize_.width / 2, contentSize().height - tabSize_.height / 2};
    for (size_t i = 0; i < n; ++i) {
        // With the defaults the step is 77 + 0 - 1 = 76, so neighbours overlap by one point:
        // centres at 46.5, 122.5 and so on.
        const Point place{base.x + (tabSize_.width + midPad_ - 1) * float(i), base.y + topInset_};
        MenuItemSprite* item = MenuItemSprite::create(menukit::frameSprite("aboutMenu_tabNormal"),
                                                      menukit::frameSprite("aboutMenu_tabActive"),
                                                      menukit::frameSprite("aboutMenu_tabNormal"),
                                                      MenuCallback(this, &TabView::tabClicked));
        item->setTag(int(i));
        item->setPosition(place);
        Menu* menu = Menu::createWithItems(item);
        menu->setPosition(0, 0);
        menu->setTag(int(i));
        addChild(menu);
        built_.push_back(menu);
        items_.push_back(item);
        if (int(i) == selectedTab_) {
            item->selected();
            current_ = item;
            showPage(i);
        }
        if (Label* title = Label::create(names_[i], titleFontName_, titleFontSize_)) {
            title->setColor(titleFontColor_);
            title->setPosition(place.x, place.y + 1);
            addChild(title);
            built_.push_back(title);
        } else {
            log("error: the tab title %s cannot be set in %s", names_[i].c_str(),
                titleFontName_.c_str());
        }
    }
}

void TabView::tabClicked(MenuItem* item) {
    if (!item) {
        return;
    }
    if (item == current_.get()) {
        // The menu let the button go on the way here; it stays the shown one.
        item->selected();
        return;
    }
    // Told before current_ changes, so currentTabItem() still gives the old tab during the
    // callback.
    if (TabViewDelegate* told = delegate_.get()) {
        told->onTabClicked(item);
    }
    item->selected();
    if (current_) {
        current_->unselected();
    }
    current_ = item;
    showPage(size_t(item->tag()));
}

}  // namespace mokt
