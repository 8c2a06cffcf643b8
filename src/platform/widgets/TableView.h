#pragma once
// A scroll view of rows (or columns) that a data source fills: it asks for the number of
// cells, the size of each and the cell of an index, but only for the cells in view. Cells that
// scroll out of view are recycled: dequeueCell hands one back for the data source to fill
// again. A tap on a cell tells the delegate; a drag that scrolls does not count as a tap.
//
// Vertical tables fill top-down (cell 0 at the top, the usual list) or bottom-up. The table owns
// its cells; the data source and the delegate are held weakly.

#include <cstddef>
#include <map>
#include <vector>

#include "platform/widgets/ScrollView.h"

namespace mokt {

class TableView;

// A row of a table. Derive from it for cells with content; idx is the row it shows.
class TableViewCell : public Creatable<TableViewCell, Node> {
public:
    static constexpr size_t kNoIndex = static_cast<size_t>(-1);
    size_t idx() const { return idx_; }
    void setIdx(size_t idx) { idx_ = idx; }
    // The cell has been taken out of the table to be reused.
    virtual void reset() { idx_ = kNoIndex; }

private:
    size_t idx_ = kNoIndex;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual size_t numberOfCellsInTableView(TableView* table) = 0;
    // A filled cell for the index: the one from table->dequeueCell() or a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, size_t idx) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, size_t) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView*) { return {}; }
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

enum class TableFillOrder { TopDown, BottomUp };

class TableView : public Creatable<TableView, ScrollView> {
public:
    bool setUpLayer(TableViewDataSource* dataSource, Size viewSize);

    TableViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDelegate* tableDelegate() const { return tableDelegate_.get(); }
    // Also the scroll view's delegate.
    void setDelegate(TableViewDelegate* delegate);

    TableFillOrder fillOrder() const { return fillOrder_; }
    void setFillOrder(TableFillOrder order);

    // Asks the data source again for everything. The first layout shows the start of the
    // table (its top, filled top-down); later reloads keep the offset.
    void reloadData();
    // A recycled cell to fill, or null when none is free.
    TableViewCell* dequeueCell();
    // The cell in view at the index, or null.
    TableViewCell* cellAtIndex(size_t idx) const;
    // Asks the data source again for one cell in view.
    void updateCellAtIndex(size_t idx);
    // Where a cell stands in the container (its lower-left corner).
    Point offsetFromIndex(size_t idx) const;
    // The index whose cell covers the point of the container, or kNoIndex.
    size_t indexFromOffset(Point container) const;
    size_t cellCount() const { return positions_.empty() ? 0 : positions_.size() - 1; }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

protected:
    void didScroll() override;

private:
    bool vertical() const { return direction() != ScrollDirection::Horizontal; }
    // Distance along the table's axis from the start of cell 0.
    float distanceOf(Point container) const;
    size_t indexAtDistance(float distance) const;
    void layOut();
    void updateCells();
    void recycle(size_t idx);
    void placeCell(TableViewCell* cell, size_t idx);
    void letGoOfTouchedCell();

    WeakRef<TableViewDataSource> dataSource_;
    WeakRef<TableViewDelegate> tableDelegate_;
    TableFillOrder fillOrder_ = TableFillOrder::BottomUp;
    bool laidOut_ = false;
    bool updating_ = false;
    std::vector<float> positions_;  // start of each cell along the axis, then the total
    std::map<size_t, Ref<TableViewCell>> used_;
    std::vector<Ref<TableViewCell>> free_;
    Ref<TableViewCell> dequeued_;
    Ref<TableViewCell> touched_;
};

}  // namespace mokt
