#pragma once
// The positions window: where a player finished in each tournament, oldest
// first, and the graph of those places. A double-click on a row hands the
// tournament's name back to the caller in the window's Tag.

#include <QDialog>

#include "platform/db/Database.h"
#include "platform/ui/FlexGrid.h"
#include "windows/Drawing.h"

namespace orvex::windows {

class frmPositions : public QDialog {
    Q_OBJECT

  public:
    explicit frmPositions(QWidget* parent = nullptr);

    ui::FlexGrid* grdPos = nullptr;
    PictureBox* picGraph = nullptr;

    bool GraphReady = false;
    std::vector<qint16> PointX;
    std::vector<qint16> PointY;

    void Init(db::Database& db, const QString& player);
    // chosen: the 0-based point to ring, -1 for none.
    void DrawPositionsGraph(int chosen);
    // The tournament double-clicked, or "" when the window closed otherwise.
    QString result() const;

    void grdPos_RowColChange();
    void grdPos_DblClick();
};

}  // namespace orvex::windows
