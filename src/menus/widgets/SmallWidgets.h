#pragma once
// Widgets of the tab view's family that no screen opens yet: a spinner, a range of unsigned
// numbers, a row of page dots and a transparent layer that holds a spinner.

#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/Layer.h"

namespace mokt {

// Twelve frames of "activityindicator.plist" turning at the window centre.
class ActivityIndicator : public Creatable<ActivityIndicator, SpriteBatchNode> {
public:
    bool setUpNode();

    bool hidesWhenStopped = true;
    Ref<Sprite> spinner;

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    void setPosition(Point position) override;

private:
    bool animating_ = false;
};

// A location and a length.
class Range : public Creatable<Range, Object> {
public:
    bool setUpNode(unsigned location = 0, unsigned length = 0) {
        this->location = location;
        this->length = length;
        return true;
    }

    unsigned location = 0;
    unsigned length = 0;

    unsigned maximum() const { return location + length; }
    bool contains(unsigned at) const { return at >= location && at < maximum(); }
    bool operator==(const Range& other) const {
        return location == other.location && length == other.length;
    }
    // The overlap of both, or an empty range at 0 when they do not overlap.
    Range* intersection(const Range& other) const;
    // From the lower start to the higher end.
    Range* unionWith(const Range& other) const;
    std::string description() const;
};

// One empty dot per page side by side, a full dot over the current one.
class PageControl : public Creatable<PageControl, Node> {
public:
    bool setUpNode();

    void setNumberOfPages(int count);
    int numberOfPages() const { return pages_; }
    // Ignored outside 0 to count - 1.
    void setCurrentPage(int page);
    int currentPage() const { return current_; }
    void setHidesForSinglePage(bool hides);

private:
    void layOut();

    int pages_ = 0;
    int current_ = 0;
    bool hidesForSinglePage_ = false;
    Ref<Sprite> full_;
};

// A transparent layer that shows a spinner while it shows.
class ProgressLayer : public Creatable<ProgressLayer, ColorLayer> {
public:
    bool setUpLayer();

    Ref<ActivityIndicator> indicator;

    void show();
    void hide();

private:
    bool shown_ = false;
};

}  // namespace mokt
