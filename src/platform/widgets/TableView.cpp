/*
 * Turns the sizes a data source gives into running start positions along the scroll axis, and
 * keeps cells only for the rows in view. Scrolls and reloads lead to updateCells, which works out
 * the visible range, recycles the cells outside it and asks the data source for the new ones.
 * Cells move between used_, keyed by index, and free_, from which dequeueCell lends them out.
 * reloadData has to run once before cells show; until then didScroll leaves them alone. Touches
 * use the same positions to find the cell under the finger.
 */
#include "platform/widgets/TableView.h"

#include <algorithm>

namespace mokt {

bool TableView::setUpLayer(TableViewDataSource* dataSource, Size viewSize) {
    if (!ScrollView::setUpLayer(viewSize)) {
        return false;
    }
    dataSource_ = dataSource;
    setDirection(ScrollDirection::Vertical);
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setFillOrder(TableFillOrder order) {
    if (fillOrder_ == order) {
        return;
    }
    fillOrder_ = order;
    if (laidOut_) {
        reloadData();
    }
}

// positions_ gets one entry more than there are cells: heights 40, 60 and 30 give 0, 40, 100, 130.
// Without a data source it holds a single 0, which cellCount reads as no cells.
void TableView::layOut() {
    positions_.clear();
    TableViewDataSource* source = dataSource_.get();
    const size_t count = source ? source->numberOfCellsInTableView(this) : 0;
    float at = 0;
    for (size_t i = 0; i < count; ++i) {
        positions_.push_back(at);
        const Size size = source->tableCellSizeForIndex(this, i);
        at += vertical() ? size.height : size.width;
    }
    positions_.push_back(at);
    const Size view = viewSize();
    setContentSize(vertical() ? Size{view.width, at} : Size{at, view.height});
}

void TableView::recycle(size_t idx) {
    auto it = used_.find(idx);
    if (it == used_.end()) {
        return;
    }
    // This reference keeps the cell alive once the map entry is gone. The delegate hears before
    // reset, while the cell still has its index.
    Ref<TableViewCell> cell = it->second;
    used_.erase(it);
    if (cell == touched_) {
        letGoOfTouchedCell();
    }
    if (TableViewDelegate* delegate = tableDelegate_.get()) {
        delegate->tableCellWillRecycle(this, cell);
    }
    if (cell->parent() == container()) {
        cell->removeFromParent();
    }
    cell->reset();
    free_.push_back(cell);
}

void TableView::reloadData() {
    Ref<TableView> keep = this;
    std::vector<size_t> shown;
    for (auto& [idx, cell] : used_) {
        shown.push_back(idx);
    }
    for (size_t idx : shown) {
        recycle(idx);
    }
    layOut();
    if (!laidOut_) {
        // Has to be set before the offset changes, as didScroll skips updateCells while it is
        // false.
        laidOut_ = true;
        // Show the start: the top of a top-down list, the first column of a horizontal one.
        const bool topDown = vertical() && fillOrder_ == TableFillOrder::TopDown;
        ScrollView::setContentOffset(topDown ? Point{0, minContainerOffset().y} : Point{0, 0});
        return;  // the offset change laid out the cells
    }
    updateCells();
    ScrollView::didScroll();
}

TableViewCell* TableView::dequeueCell() {
    if (free_.empty()) {
        return nullptr;
    }
    // Kept here until the data source hands it back (or asks for another).
    dequeued_ = std::move(free_.back());
    free_.pop_back();
    return dequeued_;
}

TableViewCell* TableView::cellAtIndex(size_t idx) const {
    auto it = used_.find(idx);
    return it == used_.end() ? nullptr : it->second.get();
}

Point TableView::offsetFromIndex(size_t idx) const {
    if (idx >= cellCount()) {
        return {};
    }
    if (!vertical()) {
        return {positions_[idx], 0};
    }
    if (fillOrder_ == TableFillOrder::TopDown) {
        // With starts 0, 40, 100 and total 130, cell 0 gets y 90 and cell 2 gets y 0: the
        // container's y grows upwards, the distance downwards.
        return {0, positions_.back() - positions_[idx + 1]};
    }
    return {0, positions_[idx]};
}

float TableView::distanceOf(Point container) const {
    if (!vertical()) {
        return container.x;
    }
    return fillOrder_ == TableFillOrder::TopDown ? positions_.back() - container.y : container.y;
}

// Needs a non-empty positions_, since the total at its end is left out of the search. With starts
// 0, 40, 100, a distance of 99 gives 1 and 100 gives 2; beyond the last start it stays at the last
// cell.
size_t TableView::indexAtDistance(float distance) const {
    // The last cell that starts at or before the distance.
    auto it = std::upper_bound(positions_.begin(), positions_.end() - 1, distance);
    if (it == positions_.begin()) {
        return 0;
    }
    return std::min(static_cast<size_t>(it - positions_.begin()) - 1, cellCount() - 1);
}

size_t TableView::indexFromOffset(Point container) const {
    if (cellCount() == 0) {
        return TableViewCell::kNoIndex;
    }
    const float distance = distanceOf(container);
    if (distance < 0 || distance > positions_.back()) {
        return TableViewCell::kNoIndex;
    }
    return indexAtDistance(distance);
}

void TableView::placeCell(TableViewCell* cell, size_t idx) {
    cell->setIdx(idx);
    cell->setIgnoresAnchorForPosition(false);
    cell->setAnchorPoint({0, 0});
    cell->setPosition(offsetFromIndex(idx));
    if (cell->parent() != container()) {
        if (cell->parent()) {
            cell->removeFromParent(false);
        }
        container()->addChild(cell);
    }
}

void TableView::updateCellAtIndex(size_t idx) {
    TableViewDataSource* source = dataSource_.get();
    if (!source || idx >= cellCount()) {
        return;
    }
    // The old cell goes to free_ first, so the data source can dequeue that very cell and refill
    // it.
    recycle(idx);
    Ref<TableViewCell> cell = source->tableCellAtIndex(this, idx);
    // The local reference holds the cell from here. A cell that was dequeued but not handed back
    // is let go, not returned to free_.
    dequeued_ = nullptr;
    if (!cell) {
        return;
    }
    // A data source may hand back a cell it kept itself; no cell may be in free_ and used_ at
    // once.
    std::erase(free_, cell);
    placeCell(cell, idx);
    used_[idx] = cell;
}

void TableView::updateCells() {
    // The data source or the delegate may scroll or reload from within the calls below; the nested
    // update is dropped, since the outer one is still changing used_.
    if (updating_ || !container()) {
        return;
    }
    updating_ = true;
    Ref<TableView> keep = this;
    if (cellCount() == 0) {
        std::vector<size_t> shown;
        for (auto& [idx, cell] : used_) {
            shown.push_back(idx);
        }
        for (size_t idx : shown) {
            recycle(idx);
        }
        updating_ = false;
        return;
    }
    // The part of the container in view, as distances along the axis.
    const Point offset = contentOffset();
    const Size view = viewSize();
    float from = 0;
    float to = 0;
    if (vertical()) {
        // The container moves against the view. Top-down with total 130, view height 60 and offset
        // -70, the view spans y 70 to 130, which is distance 0 to 60.
        const float bottom = -offset.y, top = -offset.y + view.height;
        from = distanceOf({0, fillOrder_ == TableFillOrder::TopDown ? top : bottom});
        to = distanceOf({0, fillOrder_ == TableFillOrder::TopDown ? bottom : top});
    } else {
        from = -offset.x;
        to = -offset.x + view.width;
    }
    const size_t first = indexAtDistance(std::max(from, 0.0f));
    // A cell that only touches the far edge is not in view.
    size_t last = indexAtDistance(std::max(to, 0.0f));
    // With starts 0, 40, 100 and to at 100, last comes out as 2 and goes back to 1.
    if (last > first && positions_[last] >= to) {
        --last;
    }
    // Leaving cells are recycled before new ones are asked for, so that they can be reused in the
    // same pass.
    std::vector<size_t> gone;
    for (auto& [idx, cell] : used_) {
        if (idx < first || idx > last) {
            gone.push_back(idx);
        }
    }
    for (size_t idx : gone) {
        recycle(idx);
    }
    for (size_t idx = first; idx <= last && idx < cellCount(); ++idx) {
        if (!used_.count(idx)) {
            updateCellAtIndex(idx);
        }
    }
    updating_ = false;
}

void TableView::didScroll() {
    if (laidOut_) {
        updateCells();
    }
    ScrollView::didScroll();
}

void TableView::letGoOfTouchedCell() {
    if (Ref<TableViewCell> cell = std::move(touched_)) {
        if (TableViewDelegate* delegate = tableDelegate_.get()) {
            delegate->tableCellUnhighlight(this, cell);
        }
    }
}

bool TableView::touchBegan(Touch* touch) {
    if (!ScrollView::touchBegan(touch)) {
        return false;
    }
    letGoOfTouchedCell();
    const size_t idx = indexFromOffset(container()->convertToNodeSpace(touch->location()));
    if (TableViewCell* cell = cellAtIndex(idx)) {
        touched_ = cell;
        if (TableViewDelegate* delegate = tableDelegate_.get()) {
            delegate->tableCellHighlight(this, cell);
        }
    }
    return true;
}

void TableView::touchMoved(Touch* touch) {
    if (!isTracking(touch)) {
        return;
    }
    ScrollView::touchMoved(touch);
    if (touched_ && isTouchMoved()) {
        letGoOfTouchedCell();
    }
}

void TableView::touchEnded(Touch* touch) {
    if (!isTracking(touch)) {
        return;
    }
    Ref<TableView> keep = this;
    Ref<TableViewCell> cell = touched_;
    const bool scrolled = isTouchMoved();
    if (cell && !scrolled) {
        letGoOfTouchedCell();
        // Part of a cell can reach past the view's edge, so a finger lifted there needs a check of
        // its own.
        const bool inView =
            Rect{Point{}, viewSize()}.contains(convertToNodeSpace(touch->location()));
        const size_t idx = indexFromOffset(container()->convertToNodeSpace(touch->location()));
        if (inView && cellAtIndex(idx) == cell.get()) {
            if (TableViewDelegate* delegate = tableDelegate_.get()) {
                delegate->tableCellTouched(this, cell);
            }
        }
    }
    ScrollView::touchEnded(touch);
}

void TableView::touchCancelled(Touch* touch) {
    if (!isTracking(touch)) {
        return;
    }
    letGoOfTouchedCell();
    ScrollView::touchCancelled(touch);
}

}  // namespace mokt
