#pragma once
// A strip of tab buttons with titles over a content area that shows the page of the chosen
// tab. Tabs are added before the view enters the stage; the buttons are built when it enters.
// The view owns its titles and pages; its delegate is held weakly and told before a switch.
//
// The tab frames "aboutMenu_tabNormal" and "aboutMenu_tabActive" must be in the frame cache
// when the view enters.

#include <string>
#include <vector>

#include "platform/scene/Layer.h"
#include "platform/widgets/Menu.h"

namespace mokt {

class TabViewDelegate {
public:
    virtual ~TabViewDelegate() = default;
    virtual void onTabClicked(MenuItem* tab) = 0;
};

class TabView : public Creatable<TabView, Layer> {
public:
    using Creatable::setUpLayer;
    bool setUpLayer(Rect rect);

    void addTab(const std::string& title, Layer* page);

    virtual float getMidPad() const { return midPad_; }
    virtual void setMidPad(float pad) { midPad_ = pad; }
    virtual float getLeftMargin() const { return leftMargin_; }
    virtual void setLeftMargin(float margin) { leftMargin_ = margin; }
    virtual Size getTabSize() const { return tabSize_; }
    virtual void setTabSize(Size size) { tabSize_ = size; }
    // Kept for callers; the layout does not use it.
    virtual float getLeftInsect() const { return leftInset_; }
    virtual void setLeftInsect(float inset) { leftInset_ = inset; }
    virtual float getTopInsect() const { return topInset_; }
    virtual void setTopInsect(float inset) { topInset_ = inset; }
    virtual float getTitleFontSize() const { return titleFontSize_; }
    virtual void setTitleFontSize(float size) { titleFontSize_ = size; }
    virtual std::string getTitleFontName() const { return titleFontName_; }
    virtual void setTitleFontName(const std::string& name) { titleFontName_ = name; }
    virtual Color3B getTitleFontColor() const { return titleFontColor_; }
    virtual void setTitleFontColor(Color3B color) { titleFontColor_ = color; }
    // The tab shown first; a click does not change it.
    virtual int getSelectedTab() const { return selectedTab_; }
    virtual void setSelectedTab(int tab) { selectedTab_ = tab; }
    virtual const std::vector<std::string>& getTabNameArray() const { return names_; }
    virtual void setTabNameArray(std::vector<std::string> names) { names_ = std::move(names); }
    virtual const std::vector<Ref<Layer>>& getTabViewArray() const { return views_; }
    virtual void setTabViewArray(std::vector<Ref<Layer>> views) { views_ = std::move(views); }
    virtual TabViewDelegate* getDelegate() const { return delegate_.get(); }
    virtual void setDelegate(TabViewDelegate* delegate) { delegate_ = delegate; }

    // The button shown as selected, and the page area.
    MenuItem* currentTabItem() const { return current_.get(); }
    ColorLayer* contentArea() const { return content_; }
    // The tab buttons, in order, once built.
    const std::vector<Ref<MenuItem>>& tabItems() const { return items_; }

    void enterScene() override;
    bool touchBegan(Touch* touch) override;
    void tabClicked(MenuItem* item);

private:
    void initTabData();
    void showPage(size_t index);

    Size tabSize_{77, 42};
    float leftMargin_ = 8;
    float midPad_ = 0;
    float leftInset_ = 14;
    float topInset_ = 11;
    std::string titleFontName_ = "Arial";
    Color3B titleFontColor_{251, 207, 75};
    float titleFontSize_ = 16;
    int selectedTab_ = 0;
    std::vector<std::string> names_;
    std::vector<Ref<Layer>> views_;
    WeakRef<TabViewDelegate> delegate_;
    Ref<MenuItem> current_;
    Ref<ColorLayer> content_;
    std::vector<Ref<MenuItem>> items_;
    std::vector<Ref<Node>> built_;
};

}  // namespace mokt
