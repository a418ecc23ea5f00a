// The grid's interface as the views and the exporters rely on it.
#include "platform/ui/FlexGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "support/GuiTestSupport.h"

using orvex::ui::FlexGrid;

namespace {

void fill(FlexGrid& g, const std::vector<QStringList>& rows) {
    g.setRows(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < rows[r].size(); ++c) g.setTextMatrix(r, c, rows[r][c]);
}

}  // namespace

TEST(FlexGrid, RowsAndColsCountTheHeaderRow) {
    FlexGrid g;
    g.setCols(3);
    g.setRows(1);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.model()->rowCount(), 0);
    g.setTextMatrix(0, 1, QStringLiteral("Player"));
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Player"));
    EXPECT_EQ(g.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Player"));
    g.setRows(4);
    g.setTextMatrix(3, 2, QStringLiteral("x"));
    EXPECT_EQ(g.TextMatrix(3, 2), QStringLiteral("x"));
    EXPECT_EQ(g.TextMatrix(2, 2), QString());
    // Cutting to the header row keeps the header.
    g.setRows(1);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Player"));
    EXPECT_EQ(g.TextMatrix(1, 2), QString());
}

TEST(FlexGrid, LabelGridHasNoHeaderRow) {
    FlexGrid g;
    g.setFixedRows(0);
    g.setCols(2);
    g.setRows(28);
    EXPECT_EQ(g.model()->rowCount(), 28);
    EXPECT_FALSE(g.horizontalHeader()->isVisible());
    g.setTextMatrix(0, 0, QStringLiteral("Tournaments played"));
    const QModelIndex label = g.model()->index(0, 0);
    EXPECT_EQ(label.data().toString(), QStringLiteral("Tournaments played"));
    // The label column is fixed: not selectable.
    EXPECT_FALSE(label.flags() & Qt::ItemIsSelectable);
    EXPECT_TRUE(g.model()->index(0, 1).flags() & Qt::ItemIsSelectable);
}

TEST(FlexGrid, ColWidthInTwipsAndZeroHides) {
    orvex::ui::setTwipsPerPixel(15);
    FlexGrid g;
    g.setCols(5);
    g.setColWidth(0, 1500);
    EXPECT_EQ(g.ColWidth(0), 1500);
    EXPECT_EQ(g.columnWidth(0), 100);
    g.setColWidth(4, 0);
    EXPECT_EQ(g.ColWidth(4), 0);
    EXPECT_TRUE(g.isColumnHidden(4));
    g.setColWidth(4, 300);
    EXPECT_FALSE(g.isColumnHidden(4));
    orvex::ui::setTwipsPerPixel(0);
}

TEST(FlexGrid, FormatAppliesToTheWholeSelection) {
    FlexGrid g;
    g.setFixedRows(0);
    g.setCols(2);
    g.setRows(3);
    g.setRow(0);
    g.setCol(0);
    g.setRowSel(2);
    g.setColSel(1);
    g.setCellAlignment(FlexGrid::AlignRightCenter);
    g.setRowSel(1);
    g.setColSel(0);
    g.setCellFontBold(true);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) EXPECT_EQ(g.CellAlign(r, c), FlexGrid::AlignRightCenter);
    EXPECT_TRUE(g.CellBold(0, 0));
    EXPECT_TRUE(g.CellBold(1, 0));
    EXPECT_FALSE(g.CellBold(2, 0));
    EXPECT_FALSE(g.CellBold(0, 1));
}

// Each alignment as the views number them, drawn in the header row and in
// the data rows alike; a header cell that wraps keeps its alignment.
TEST(FlexGrid, AlignmentsAsTheViewsNumberThem) {
    const Qt::Alignment drawn[] = {
        Qt::AlignLeft | Qt::AlignTop,        Qt::AlignLeft | Qt::AlignVCenter,
        Qt::AlignLeft | Qt::AlignBottom,     Qt::AlignHCenter | Qt::AlignTop,
        Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignBottom,
        Qt::AlignRight | Qt::AlignTop,       Qt::AlignRight | Qt::AlignVCenter,
        Qt::AlignRight | Qt::AlignBottom,    Qt::AlignLeft | Qt::AlignVCenter,
    };
    FlexGrid g;
    g.setCols(10);
    g.setRows(2);
    const QAbstractItemModel* m = g.model();
    for (int a = FlexGrid::AlignLeftTop; a <= FlexGrid::AlignGeneral; ++a) {
        g.setCellAlign(0, a, a);
        g.setCellAlign(1, a, a);
        EXPECT_EQ(g.CellAlign(0, a), a);
        EXPECT_EQ(g.CellAlign(1, a), a);
        EXPECT_EQ(m->headerData(a, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                  static_cast<int>(drawn[a]))
            << a;
        EXPECT_EQ(m->index(0, a).data(Qt::TextAlignmentRole).toInt(), static_cast<int>(drawn[a]))
            << a;
    }
    g.setHeaderWraps(4, true);
    EXPECT_EQ(m->headerData(4, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
              static_cast<int>(Qt::AlignCenter) | static_cast<int>(Qt::TextWordWrap));
    EXPECT_EQ(g.CellAlign(0, 4), FlexGrid::AlignCenterCenter);
}

TEST(FlexGrid, HeaderRowBoldThroughTheSelection) {
    FlexGrid g;
    g.setCols(3);
    g.setRows(1);
    g.setRow(0);
    g.setCol(0);
    g.setColSel(2);
    g.setCellFontBold(true);
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(g.CellBold(0, c)) << c;
}

TEST(FlexGrid, MovingTheCellFromCodeRaisesRowColChange) {
    FlexGrid g;
    g.setFixedRows(0);
    g.setCols(2);
    g.setRows(25);
    QSignalSpy spy(&g, &FlexGrid::RowColChange);
    g.setRow(3);
    EXPECT_EQ(spy.count(), 1);
    g.setRow(3);  // unchanged
    EXPECT_EQ(spy.count(), 1);
    g.setCol(1);
    EXPECT_EQ(spy.count(), 2);
    // A selection end alone is no move.
    g.setColSel(0);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.RowSel(), 3);
}

TEST(FlexGrid, SortIsStableAndKeepsTheHeader) {
    FlexGrid g;
    g.setCols(2);
    fill(g, {{"#", "Pts"}, {"a", "10"}, {"b", "30"}, {"c", "10"}, {"d", "x"}, {"e", "30"}});
    g.Sort(1, FlexGrid::NumericDescending);
    EXPECT_EQ(orvex::test::gridColumn(&g, 0), QStringList({"b", "e", "a", "c", "d"}));
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("#"));
    g.Sort(1, FlexGrid::NumericAscending);
    EXPECT_EQ(orvex::test::gridColumn(&g, 0), QStringList({"d", "a", "c", "b", "e"}));
    // Text order is case-sensitive: capitals first.
    fill(g, {{"#", "Name"}, {"1", "bob"}, {"2", "Bob"}, {"3", "al"}});
    g.Sort(1, FlexGrid::TextAscending);
    EXPECT_EQ(orvex::test::gridColumn(&g, 1), QStringList({"Bob", "al", "bob"}));
}

TEST(FlexGrid, NumericSortReadsTheUsersDecimalSeparator) {
    // Averages and percentages are written with the locale's separator; a
    // German user's "10,25" is ten and a quarter, not nothing.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FlexGrid g;
    g.setCols(2);
    fill(g, {{"#", "Avg"}, {"a", "2,50"}, {"b", "10,25"}, {"c", "0,75"}, {"d", "3"}});
    g.Sort(1, FlexGrid::NumericDescending);
    const QStringList order = orvex::test::gridColumn(&g, 0);
    QLocale::setDefault(before);
    EXPECT_EQ(order, QStringList({"b", "d", "a", "c"}));
}

TEST(FlexGrid, MouseRowAndDoubleClick) {
    FlexGrid g;
    g.setCols(2);
    fill(g, {{"Pos", "Player"}, {"1", "Ann"}, {"2", "Bo"}});
    g.resize(300, 200);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    QSignalSpy dbl(&g, &FlexGrid::DblClick);
    QSignalSpy down(&g, &FlexGrid::MouseDown);
    const QRect second = g.cellRect(2, 1);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(dbl.count(), 1);
    EXPECT_EQ(g.MouseRow(), 2);
    EXPECT_EQ(g.MouseCol(), 1);
    QTest::mouseDClick(g.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(g.MouseRow(), 0);
    QTest::mousePress(g.viewport(), Qt::RightButton, Qt::ControlModifier, second.center());
    ASSERT_GE(down.count(), 1);
    EXPECT_EQ(down.last().at(0).toInt(), 2);
    EXPECT_EQ(down.last().at(1).toInt(), 2);
}

TEST(FlexGrid, KeyDownHandlerOwnsTheClipboard) {
    FlexGrid g;
    g.setCols(2);
    fill(g, {{"a", "b"}, {"c", "d"}});
    g.setRow(1);
    QObject::connect(&g, &FlexGrid::KeyDown, [](int key, int shift) {
        if (key == Qt::Key_C && shift == 2)
            QApplication::clipboard()->setText(QStringLiteral("from handler"));
    });
    g.show();
    QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("from handler"));
}

TEST(FlexGrid, NameIsTheObjectName) {
    FlexGrid g;
    orvex::ui::setControlName(&g, QStringLiteral("grdMisc"), 3);
    const orvex::text::GridCells& cells = g;
    EXPECT_EQ(cells.Name(), QStringLiteral("grdMisc"));
    EXPECT_EQ(orvex::ui::controlIndex(&g), 3);
}

TEST(FlexGrid, ManyRowsUnderTheFillGuard) {
    FlexGrid g;
    g.setCols(6);
    {
        FlexGrid::FillGuard guard(g);
        g.setRows(601);
        for (int r = 1; r < 601; ++r)
            for (int c = 0; c < 6; ++c) g.setTextMatrix(r, c, QString::number(r * c));
    }
    EXPECT_EQ(g.TextMatrix(600, 5), QStringLiteral("3000"));
    EXPECT_TRUE(g.updatesEnabled());
    EXPECT_FALSE(g.signalsBlocked());
}

// The bulk fill makes the cells that a fill one cell at a time makes.
TEST(FlexGrid, DataRowsAtOnceAsCellByCell) {
    struct Case {
        int fixedRows;
        int fixedCols;
    };
    const std::vector<QStringList> lines = {
        {"1", "Ann", "GR"}, {"2", "Bob"}, {"3", "Cid", "GB", "beyond the last column"}};
    for (const Case& c : {Case{1, 1}, Case{1, 0}, Case{0, 1}}) {
        FlexGrid bulk, single;
        for (FlexGrid* g : {&bulk, &single}) {
            g->setFixedRows(c.fixedRows);
            g->setFixedCols(c.fixedCols);
            g->setCols(3);
            if (c.fixedRows) g->setTextMatrix(0, 1, QStringLiteral("Player"));
            g->setRows(c.fixedRows + 5);
            g->setTextMatrix(c.fixedRows + 4, 0, QStringLiteral("an earlier row"));
        }
        bulk.setDataRows(lines);
        single.setRows(c.fixedRows);
        single.setRows(c.fixedRows + 3);
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < lines[r].size() && col < 3; ++col)
                single.setTextMatrix(c.fixedRows + r, col, lines[r][col]);
        ASSERT_EQ(bulk.Rows(), c.fixedRows + 3);
        EXPECT_EQ(bulk.TextMatrix(0, 1), c.fixedRows ? QStringLiteral("Player") : "Ann");
        for (int r = c.fixedRows; r < bulk.Rows(); ++r) {
            for (int col = 0; col < 3; ++col) {
                const QModelIndex a = bulk.model()->index(r - c.fixedRows, col);
                const QModelIndex b = single.model()->index(r - c.fixedRows, col);
                ASSERT_TRUE(a.isValid()) << r << " " << col;
                EXPECT_EQ(bulk.TextMatrix(r, col), single.TextMatrix(r, col)) << r << " " << col;
                EXPECT_EQ(bulk.CellAlign(r, col), FlexGrid::AlignGeneral);
                EXPECT_EQ(a.data(Qt::TextAlignmentRole).toInt(),
                          static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter));
                EXPECT_EQ(a.flags(), b.flags()) << r << " " << col;
                for (int role : {Qt::DisplayRole, Qt::BackgroundRole, Qt::FontRole})
                    EXPECT_EQ(a.data(role), b.data(role)) << r << " " << col << " " << role;
            }
        }
        EXPECT_EQ(bulk.TextMatrix(c.fixedRows + 1, 2), QString());
    }
}

// A large fill that another replaces is freed apart from the new one: the
// grid shows the new texts at once, texts shared with others stay theirs,
// fills that follow each other quickly and a grid that goes right after a
// fill lose nothing.
TEST(FlexGrid, ALargeFillReplacedLeavesTheNewTextsAndWhatOthersShare) {
    const auto fill = [](int n, const QString& tag) {
        std::vector<QStringList> rows(static_cast<size_t>(n));
        for (int r = 0; r < n; ++r)
            rows[static_cast<size_t>(r)] = {QString::number(r), tag + QString::number(r)};
        return rows;
    };
    const std::vector<QStringList> kept = fill(12000, QStringLiteral("first "));
    {
        FlexGrid g;
        g.setCols(2);
        g.setDataRows(kept);
        g.setCellBold(5, 1, true);
        for (const char* tag : {"second ", "third ", "fourth "}) {
            g.setDataRows(fill(12000, QString::fromLatin1(tag)));
            ASSERT_EQ(g.Rows(), 12001);
            EXPECT_EQ(g.TextMatrix(12000, 1), QString::fromLatin1(tag) + QStringLiteral("11999"));
            EXPECT_FALSE(g.CellBold(5, 1));
        }
        g.setDataRows(fill(3, QStringLiteral("small ")));
        EXPECT_EQ(g.Rows(), 4);
        EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("small 2"));
        g.setDataRows(kept);
        g.setDataRows(fill(12000, QStringLiteral("last ")));
    }
    for (int r : {0, 5, 11999})
        EXPECT_EQ(kept[static_cast<size_t>(r)][1], QStringLiteral("first ") + QString::number(r));
}

// The rows of a large fill that another replaces are freed while the
// program waits for the user, and at the latest when the grid goes: the
// lines the caller kept end up its own alone.
TEST(FlexGrid, AReplacedLargeFillIsFreedInTheEventLoop) {
    const auto lines = [](int n) {
        std::vector<QStringList> rows(static_cast<size_t>(n));
        for (int r = 0; r < n; ++r) rows[static_cast<size_t>(r)] = {QString::number(r), "x"};
        return rows;
    };
    const auto heldElsewhere = [](const std::vector<QStringList>& rows) {
        return std::count_if(rows.begin(), rows.end(),
                             [](const QStringList& row) { return !row.isDetached(); });
    };
    const std::vector<QStringList> kept = lines(12000);
    {
        FlexGrid g;
        g.setCols(2);
        g.setDataRows(kept);
        EXPECT_EQ(heldElsewhere(kept), 12000);
        g.setDataRows(lines(12000));
        for (int turn = 0; turn < 1000 && heldElsewhere(kept) > 0; ++turn)
            QCoreApplication::processEvents();
        EXPECT_EQ(heldElsewhere(kept), 0);
        EXPECT_EQ(g.TextMatrix(12000, 0), QStringLiteral("11999"));

        g.setDataRows(kept);
        g.setRows(2);
        g.setDataRows(kept);
        g.setDataRows({});
    }
    EXPECT_EQ(heldElsewhere(kept), 0);
}

TEST(FlexGrid, DataRowsAtOnceKeepTheGridsEvents) {
    FlexGrid g;
    g.setCols(2);
    g.setRows(10);
    g.setRow(6);
    g.setCol(1);
    QSignalSpy moves(&g, &FlexGrid::RowColChange);
    // The current cell leaves the dropped rows, as with setRows.
    g.setDataRows({{"b", "30"}, {"a", "10"}, {"c", "20"}});
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(g.Row(), 0);
    g.setRow(2);
    EXPECT_EQ(moves.count(), 2);
    EXPECT_EQ(g.currentIndex().row(), 1);
    // On the header row already: no move to tell.
    g.setRow(0);
    moves.clear();
    g.setDataRows({});
    EXPECT_EQ(moves.count(), 0);
    EXPECT_EQ(g.Rows(), 1);

    // The rows are the grid's own: sorting, rewriting and formatting work on
    // them as on any others.
    g.setDataRows({{"b", "30"}, {"a", "10"}, {"c", "20"}});
    g.Sort(1, FlexGrid::NumericAscending);
    EXPECT_EQ(orvex::test::gridColumn(&g, 0), QStringList({"a", "c", "b"}));
    g.setTextMatrix(1, 0, QStringLiteral("z"));
    g.setCellBold(1, 0, true);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("z"));
    EXPECT_TRUE(g.CellBold(1, 0));
    EXPECT_TRUE(g.updatesEnabled());
}

// Rows filled at once and then worked on as the views do: texts rewritten,
// cells made bold and aligned, the rows sorted, cut and filled again. Each
// cell answers as it now stands, to the grid's readers and the exporters'.
TEST(FlexGrid, DataRowsAtOnceThenChangedCellByCell) {
    FlexGrid g;
    g.setCols(3);
    g.setTextMatrix(0, 1, QStringLiteral("Player"));
    g.setDataRows({{"1", "Ann", "30"}, {"2", "Bob", "10"}, {"3", "Cid", "20"}, {"4", "Dan", "10"}});
    g.setTextMatrix(2, 1, QStringLiteral("Bo"));
    g.setCellBold(2, 1, true);
    g.setTextMatrix(2, 1, QStringLiteral("Bob B."));
    g.setCellAlign(3, 2, FlexGrid::AlignRightCenter);
    g.setTextMatrix(4, 2, QString());
    EXPECT_EQ(orvex::test::gridRows(&g),
              QStringList({"1|Ann|30", "2|Bob B.|10", "3|Cid|20", "4|Dan|"}));

    // The formats go with their rows; equal keys keep their order.
    g.Sort(2, FlexGrid::NumericDescending);
    const QStringList sorted = {"1|Ann|30", "3|Cid|20", "2|Bob B.|10", "4|Dan|"};
    EXPECT_EQ(orvex::test::gridRows(&g), sorted);
    const orvex::text::GridCells& cells = g;
    EXPECT_EQ(orvex::test::gridRows(&cells), sorted);
    EXPECT_EQ(cells.TextMatrix(0, 1), QStringLiteral("Player"));
    for (int r = 1; r < g.Rows(); ++r) {
        EXPECT_EQ(g.CellBold(r, 1), r == 3) << r;
        EXPECT_EQ(g.CellAlign(r, 2), r == 2 ? FlexGrid::AlignRightCenter : FlexGrid::AlignGeneral)
            << r;
    }

    // Rows cut off are gone: grown again, the grid has empty rows there.
    g.setRows(3);
    g.setRows(5);
    EXPECT_EQ(orvex::test::gridRows(&g), QStringList({"1|Ann|30", "3|Cid|20", "||", "||"}));
    EXPECT_FALSE(g.CellBold(3, 1));
    // A fill over a fill leaves nothing of the first, neither texts nor
    // formats; the header row stays.
    g.setDataRows({{"9", "Eve"}, {"8", "Fay", "5"}, {"7", "Gil", "6"}});
    EXPECT_EQ(orvex::test::gridRows(&g), QStringList({"9|Eve|", "8|Fay|5", "7|Gil|6"}));
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Player"));
    for (int r = 1; r < g.Rows(); ++r) {
        EXPECT_FALSE(g.CellBold(r, 1)) << r;
        EXPECT_EQ(g.CellAlign(r, 2), FlexGrid::AlignGeneral) << r;
    }
}

// A text beyond the grid's columns is gone for good: neither a fill's long
// line nor a cell of a dropped column (its text or its format) shows again
// when the grid widens.
TEST(FlexGrid, DroppedColumnsStayEmptyWhenTheGridWidens) {
    FlexGrid g;
    g.setCols(2);
    g.setDataRows({{"a", "b", "beyond"}});
    g.setRows(3);
    g.setTextMatrix(2, 1, QStringLiteral("d"));
    g.setCellBold(1, 1, true);
    g.setCellAlign(2, 1, FlexGrid::AlignRightCenter);
    g.setCols(3);
    EXPECT_EQ(orvex::test::gridRows(&g), QStringList({"a|b|", "|d|"}));
    EXPECT_EQ(g.CellAlign(2, 1), FlexGrid::AlignRightCenter);
    EXPECT_EQ(g.CellAlign(2, 2), FlexGrid::AlignGeneral);
    g.setCols(1);
    g.setCols(3);
    EXPECT_EQ(orvex::test::gridRows(&g), QStringList({"a||", "||"}));
    EXPECT_FALSE(g.CellBold(1, 1));
    EXPECT_EQ(g.CellAlign(2, 1), FlexGrid::AlignGeneral);
}

// The grid draws its cells as a table of items with the same texts and
// looks does: text, alignment and cutting, bold, the header row, the fixed
// column's colour, the selection (never over the fixed column) and the
// current cell.
TEST(FlexGrid, CellsPaintAsATableOfItems) {
    const std::vector<QStringList> lines = {{"1", "Ann", "GR", "120"},
                                            {"2", "Bartholomew Featherstonehaugh", "", "95"},
                                            {"3", "Cid"},
                                            {"4", "Dan", "GB", "80"}};
    const QStringList header = {"#", "Player", "Ctry", "Pts"};
    for (int fixedCols : {1, 0}) {
        FlexGrid g;
        g.setCols(4);
        g.setFixedCols(fixedCols);
        g.resize(320, 160);
        for (int c = 0; c < 4; ++c) g.setTextMatrix(0, c, header[c]);
        g.setRow(0);
        g.setCol(0);
        g.setColSel(3);
        g.setCellFontBold(true);
        g.setDataRows(lines);
        g.setCellAlign(4, 3, FlexGrid::AlignRightCenter);
        g.setCellBold(1, 1, true);
        g.setRow(2);
        g.setCol(0);
        g.setRowSel(3);
        g.setColSel(2);

        // The same cells as items, in a table set up as the grid sets
        // itself up.
        QTableWidget items(4, 4);
        items.setEditTriggers(QAbstractItemView::NoEditTriggers);
        items.setSelectionMode(QAbstractItemView::SingleSelection);
        items.setWordWrap(false);
        items.setCornerButtonEnabled(false);
        items.verticalHeader()->hide();
        items.verticalHeader()->setMinimumSectionSize(1);
        items.verticalHeader()->setDefaultSectionSize(orvex::ui::twipsToPixels(240));
        items.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        QHeaderView* top = items.horizontalHeader();
        top->setSectionsClickable(false);
        top->setHighlightSections(false);
        top->setMinimumSectionSize(0);
        top->setSectionResizeMode(QHeaderView::Fixed);
        top->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        top->setFixedHeight(orvex::ui::twipsToPixels(240) + 2);
        items.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        items.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QFont bold = items.font();
        bold.setBold(true);
        for (int c = 0; c < 4; ++c) {
            items.setColumnWidth(c, orvex::ui::twipsToPixels(975));
            auto* head = new QTableWidgetItem(header[c]);
            head->setFont(bold);
            head->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            items.setHorizontalHeaderItem(c, head);
        }
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                auto* it = new QTableWidgetItem(lines[r].value(c));
                it->setTextAlignment(r == 3 && c == 3 ? Qt::AlignRight | Qt::AlignVCenter
                                                      : Qt::AlignLeft | Qt::AlignVCenter);
                if (r == 0 && c == 1) it->setFont(bold);
                if (c < fixedCols) {
                    it->setFlags(Qt::ItemIsEnabled);
                    it->setBackground(items.palette().color(QPalette::Button));
                }
                items.setItem(r, c, it);
            }
        }
        items.setCurrentCell(1, 0, QItemSelectionModel::NoUpdate);
        items.setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 2), true);
        items.resize(g.size());

        for (QWidget* w : std::initializer_list<QWidget*>{&g, &items}) {
            w->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        EXPECT_EQ(g.grab().toImage(), items.grab().toImage()) << "fixed columns " << fixedCols;
    }
}

// Typing moves down the current column to the next cell that starts with
// the letters typed, as in a table of items: the grid and a QTableWidget of
// the same texts, each starting a new search at the same cell, end on the
// same cell.
TEST(FlexGrid, TypingFindsCellsAsATableOfItems) {
    const int interval = QApplication::keyboardInputInterval();
    // The letters of one case are typed in one go, however slow the machine.
    QApplication::setKeyboardInputInterval(3600 * 1000);
    const std::vector<QStringList> lines = {
        {"1", "Ann"}, {"2", "bob"}, {"3", "Cid"}, {"4", "Bo"}, {"5", "Bea"}};
    FlexGrid g;
    g.setCols(2);
    g.setDataRows(lines);
    // The rows RowColChange told of, for each case.
    QList<int> told;
    QObject::connect(&g, &FlexGrid::RowColChange, [&] { told << g.Row(); });
    struct Case {
        int row;  // the current cell's row, in column 1; 0: no current cell
        const char* typed;
    } cases[] = {
        {1, "b"}, {2, "b"}, {2, "bb"}, {1, "bo"}, {4, "bo"}, {1, "BE"},
        {5, "c"}, {3, "x"}, {1, "a"},  {1, "an"}, {0, "2"},  {0, "bo"},
    };
    for (const Case& c : cases) {
        QTableWidget items(static_cast<int>(lines.size()), 2);
        items.setEditTriggers(QAbstractItemView::NoEditTriggers);
        items.setSelectionMode(QAbstractItemView::SingleSelection);
        for (int r = 0; r < items.rowCount(); ++r)
            for (int col = 0; col < 2; ++col)
                items.setItem(r, col, new QTableWidgetItem(lines[r][col]));
        items.setCurrentCell(c.row - 1, 1);
        QTest::keyClicks(&items, QString::fromLatin1(c.typed));

        g.setRow(c.row);
        g.setCol(1);
        g.keyboardSearch(QString());
        told.clear();
        QTest::keyClicks(&g, QString::fromLatin1(c.typed));
        const QModelIndex found = items.currentIndex();
        EXPECT_EQ(g.Row(), found.isValid() ? found.row() + 1 : 0) << c.row << " " << c.typed;
        EXPECT_EQ(g.Col(), found.isValid() ? found.column() : 1) << c.row << " " << c.typed;
        if (g.Row() != c.row) {
            ASSERT_FALSE(told.isEmpty()) << c.row << " " << c.typed;
            EXPECT_EQ(told.last(), g.Row()) << c.row << " " << c.typed;
        }
    }
    QApplication::setKeyboardInputInterval(interval);
}

// Tab and Shift+Tab leave the grid for the window's next and previous
// controls and leave its current cell where it is; the arrows move the
// current cell inside it. Getting the focus moves no cell, also in a grid
// whose current cell is the header row or a label.
TEST(FlexGrid, TabLeavesTheGridArrowsMoveInside) {
    struct Case {
        const char* label;
        int fixedRows, fixedCols;
        int row, col;     // the current cell before the grid gets the focus
        int down, right;  // after Down, then after Right
    } cases[] = {
        {"data cell", 1, 0, 1, 0, 2, 1},
        {"header row", 1, 0, 0, 1, 1, 1},
        {"label column", 0, 1, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        QWidget window;
        auto* before = new QPushButton(QStringLiteral("before"), &window);
        auto* g = new FlexGrid(&window);
        auto* after = new QPushButton(QStringLiteral("after"), &window);
        before->setGeometry(0, 0, 80, 20);
        g->setGeometry(0, 30, 300, 120);
        after->setGeometry(0, 160, 80, 20);
        g->setFixedRows(c.fixedRows);
        g->setFixedCols(c.fixedCols);
        g->setCols(3);
        g->setDataRows({{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}});
        g->setRow(c.row);
        g->setCol(c.col);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << c.label;
        QSignalSpy moves(g, &FlexGrid::RowColChange);

        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), g) << c.label;
        EXPECT_EQ(g->Row(), c.row) << c.label;
        EXPECT_EQ(g->Col(), c.col) << c.label;
        EXPECT_EQ(moves.count(), 0) << c.label;

        QTest::keyClick(g, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), after) << c.label;
        QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), g) << c.label;
        QTest::keyClick(g, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), before) << c.label;
        EXPECT_EQ(g->Row(), c.row) << c.label;
        EXPECT_EQ(g->Col(), c.col) << c.label;
        EXPECT_EQ(moves.count(), 0) << c.label;

        g->setFocus(Qt::TabFocusReason);
        QTest::keyClick(g, Qt::Key_Down);
        EXPECT_EQ(g->Row(), c.down) << c.label;
        QTest::keyClick(g, Qt::Key_Right);
        EXPECT_EQ(g->Col(), c.right) << c.label;
        EXPECT_EQ(moves.count(), 2) << c.label;
        EXPECT_EQ(QApplication::focusWidget(), g) << c.label;
    }
}

TEST(ListBoxes, ClickFromUserAndCodeButNotFromFilling) {
    orvex::ui::ListBox list;
    QSignalSpy click(&list, &orvex::ui::ListBox::Click);
    list.AddItem(QStringLiteral("a"), 7);
    list.AddItem(QStringLiteral("b"), 8);
    EXPECT_EQ(click.count(), 0);
    EXPECT_EQ(list.ListIndex(), -1);
    list.setListIndex(1);
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(list.ItemData(1).toInt(), 8);
    EXPECT_EQ(list.Text(), QStringLiteral("b"));
    list.Clear();
    EXPECT_EQ(click.count(), 1);

    orvex::ui::ComboBox combo;
    QSignalSpy comboClick(&combo, &orvex::ui::ComboBox::Click);
    combo.AddItem(QStringLiteral("<all>"));
    combo.AddItem(QStringLiteral("Greece"));
    EXPECT_EQ(combo.ListIndex(), -1);
    combo.setListIndex(0);
    EXPECT_EQ(comboClick.count(), 1);
    combo.setListIndex(0);
    EXPECT_EQ(comboClick.count(), 1);
    EXPECT_EQ(combo.Text(), QStringLiteral("<all>"));
}

TEST(ListBoxes, FocusSelectsNothing) {
    QWidget window;
    orvex::ui::ListBox list(&window);
    list.AddItem(QStringLiteral("a"));
    QSignalSpy click(&list, &orvex::ui::ListBox::Click);
    window.show();
    list.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(click.count(), 0);
}

TEST(Controls, CaptionsShowNamesAsWritten) {
    QWidget window;
    window.show();
    for (const QString& name : {QStringLiteral("Tom [*] Jerry: Opponents"),
                                QStringLiteral("[*][*] <b>x</b> & y"), QStringLiteral("Ann")}) {
        orvex::ui::setCaption(&window, name);
        EXPECT_EQ(window.windowHandle()->title(), name);
    }
}
