// The table view: fill order, only the cells in view, recycling, taps against drags, and
// reloading with a changed source.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Director.h"
#include "platform/widgets/TableView.h"
#include "support/Stage.h"

namespace mokt {
namespace {

using test::Stage;
using Log = std::vector<std::string>;

// Both the source and the delegate of the table. A test changes heights and reloads to give the
// table other rows; log keeps the delegate calls in order, and made counts the cells created, not
// those used again.
struct Rows : Creatable<Rows, Node>, TableViewDataSource, TableViewDelegate {
    std::vector<float> heights;
    Log log;
    int made = 0;
    size_t numberOfCellsInTableView(TableView*) override { return heights.size(); }
    Size tableCellSizeForIndex(TableView*, size_t idx) override { return {100, heights[idx]}; }
    TableViewCell* tableCellAtIndex(TableView* table, size_t idx) override {
        // Null when there is no cell to use again. Only then is a new one made and counted, which
        // lets the tests tell recycling from creating.
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++made;
        }
        // Set for recycled cells too, as they may still have the height of another row.
        cell->setContentSize({100, heights[idx]});
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override {
        log.push_back("touched " + std::to_string(cell->idx()));
    }
    void tableCellHighlight(TableView*, TableViewCell* cell) override {
        log.push_back("highlight " + std::to_string(cell->idx()));
    }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override {
        log.push_back("unhighlight " + std::to_string(cell->idx()));
    }
};

// Ten rows of 30 points in a 100 x 100 view at (0, 0), filled top-down, no bounce.
class TableStage : public Stage {
protected:
    TableStage() {
        scene = show(Scene::create());
        rows = Rows::create();
        rows->heights.assign(10, 30);
        scene->addChild(rows);
        table = TableView::create(static_cast<TableViewDataSource*>(rows.get()), Size{100, 100});
        table->setDelegate(rows.get());
        // The order is set before the first reloadData, so the rows are laid out top-down from the
        // start.
        table->setFillOrder(TableFillOrder::TopDown);
        table->setBounceable(false);
        scene->addChild(table);
        table->reloadData();
    }
    // The rows that have a cell now, in rising order. It asks for as many rows as heights holds,
    // so after changing heights call reloadData before this.
    std::vector<size_t> shown() const {
        std::vector<size_t> result;
        for (size_t i = 0; i < rows->heights.size(); ++i) {
            if (table->cellAtIndex(i)) {
                result.push_back(i);
            }
        }
        return result;
    }
    void tap(Point at) {
        Director::shared().touchDispatcher().touchesBegan({{1, at}});
        Director::shared().touchDispatcher().touchesEnded({{1, at}});
    }
    // A positive dy moves the finger and the content up, which brings later rows into view. The
    // finger starts at y 50, 50 points below the top of the view.
    void scrollBy(float dy) {
        TouchDispatcher& touches = Director::shared().touchDispatcher();
        touches.touchesBegan({{2, {50, 50}}});
        touches.touchesMoved({{2, {50, 50 + dy / 2}}});
        touches.touchesMoved({{2, {50, 50 + dy}}});
        touches.touchesEnded({{2, {50, 50 + dy}}});
        table->setContentOffset(table->contentOffset());  // no glide
    }
    Scene* scene;
    Ref<Rows> rows;
    Ref<TableView> table;
};

TEST_F(TableStage, TopDownStartsAtTheTopWithOnlyTheCellsInView) {
    EXPECT_EQ(table->contentSize(), (Size{100, 300}));
    // The content's bottom is 200 points below the view's: 100 of view less 300 of content.
    EXPECT_EQ(table->contentOffset(), (Point{0, -200}));
    // Row 3 spans distances 90..120 from the top, so its first 10 points are in view.
    EXPECT_EQ(shown(), (std::vector<size_t>{0, 1, 2, 3}));
    // Positions count from the bottom of the container: row 0 lies at 300 - 30 = 270, row 3 at 300
    // - 120 = 180.
    EXPECT_EQ(table->cellAtIndex(0)->position(), (Point{0, 270}));
    EXPECT_EQ(table->cellAtIndex(3)->position(), (Point{0, 180}));
    EXPECT_EQ(rows->made, 4);
}

TEST_F(TableStage, ScrollingRecyclesCellsOutOfView) {
    scrollBy(60);  // distances 60..160 from the top in view; row 1 only touches the edge
    EXPECT_EQ(shown(), (std::vector<size_t>{2, 3, 4, 5}));
    table->setContentOffset({0, 0});  // the bottom
    EXPECT_EQ(shown(), (std::vector<size_t>{6, 7, 8, 9}));
    // All ten rows have been in view by now, four at first, then 4 and 5, then 6 to 9. Without
    // recycling ten cells would have been made.
    EXPECT_LE(rows->made, 6);
    // Cells out of view must leave the container as well: four are shown, and at most one more
    // child is allowed.
    EXPECT_LE(table->container()->children().size(), 5u);
}

TEST_F(TableStage, TapTellsTheCellAndDragDoesNot) {
    tap({50, 95});  // the top row
    tap({50, 35});  // 65 points below the top: the third row
    EXPECT_EQ(rows->log, (Log{"highlight 0", "unhighlight 0", "touched 0", "highlight 2",
                              "unhighlight 2", "touched 2"}));
    rows->log.clear();
    scrollBy(40);
    // The finger lands 50 points below the top, in row 1 (30..60). The cell lights up, but the
    // drag puts it out and no touch is told.
    EXPECT_EQ(rows->log, (Log{"highlight 1", "unhighlight 1"}));
}

TEST_F(TableStage, BottomUpPlacesCellZeroAtTheBottom) {
    table->setFillOrder(TableFillOrder::BottomUp);
    EXPECT_EQ(table->offsetFromIndex(0), (Point{0, 0}));
    // Nine rows of 30 lie below the last one.
    EXPECT_EQ(table->offsetFromIndex(9), (Point{0, 270}));
    table->setContentOffset({0, 0});
    EXPECT_EQ(shown(), (std::vector<size_t>{0, 1, 2, 3}));
    // 65 is past two rows of 30 and inside the third, 60..90.
    EXPECT_EQ(table->indexFromOffset({5, 65}), 2u);
}

TEST_F(TableStage, ReloadKeepsTheOffsetAndFollowsTheSource) {
    table->setContentOffset({0, -100});
    // Offsets from 100 - 250 = -150 up to 0 are now valid, so -100 still fits and
    // relocateContainer has nothing to correct.
    rows->heights.assign(5, 50);  // 250 high now
    table->reloadData();
    EXPECT_EQ(table->contentOffset(), (Point{0, -100}));
    table->relocateContainer(false);
    EXPECT_EQ(table->contentOffset(), (Point{0, -100}));
    // Rows 0..50 top, the view shows distances 50..150 from the top: rows 1 and 2.
    EXPECT_EQ(shown(), (std::vector<size_t>{1, 2}));
    rows->heights.clear();
    table->reloadData();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(table->cellCount(), 0u);
    // A touch on a table without rows must find no cell and tell the delegate nothing.
    tap({50, 50});
    EXPECT_TRUE(rows->log.empty());
}

TEST_F(TableStage, TouchedCellMayReloadOrRemoveTheTable) {
    // Does the worst a delegate can do in the middle of a touch: it reloads, which replaces the
    // cells, and takes the table off the stage. The base is called first, while the cell still has
    // its index.
    struct Leaver : Creatable<Leaver, Rows> {
        void tableCellTouched(TableView* table, TableViewCell* cell) override {
            Rows::tableCellTouched(table, cell);
            heights.assign(2, 30);
            table->reloadData();
            table->removeFromParent();
        }
    };
    // The leaver is not in the scene, so this reference alone keeps it alive, also after the table
    // has gone.
    Ref<Leaver> leaver = Leaver::create();
    leaver->heights.assign(10, 30);
    table->setDataSource(leaver.get());
    table->setDelegate(leaver.get());
    table->reloadData();
    WeakRef<TableView> weak = table.get();
    // Without the fixture's reference the table lives only through its parent, so removeFromParent
    // inside the callback gives up the last one the test knows of.
    table = nullptr;
    tap({50, 95});
    // One frame, after which nothing may hold the table any longer.
    step();
    EXPECT_FALSE(weak);
    EXPECT_EQ(leaver->log.back(), "touched 0");
    // The same spot again: with the table gone, the log must not grow.
    tap({50, 95});
    EXPECT_EQ(leaver->log.size(), 3u);  // highlight, unhighlight, touched
}

TEST_F(TableStage, VariableRowHeightsMapPointsToRows) {
    rows->heights = {10, 50, 20};
    table->reloadData();
    // Total 80: row 0 spans 70..80, row 1 20..70, row 2 0..20 in the container.
    EXPECT_EQ(table->indexFromOffset({5, 75}), 0u);
    // One point above the edge at 20 between rows 1 and 2.
    EXPECT_EQ(table->indexFromOffset({5, 21}), 1u);
    EXPECT_EQ(table->indexFromOffset({5, 5}), 2u);
    // 81 is inside the view, which is 100 high, but above the 80 points of rows, so there is no
    // row to name.
    EXPECT_EQ(table->indexFromOffset({5, 81}), TableViewCell::kNoIndex);
}

}  // namespace
}  // namespace mokt
