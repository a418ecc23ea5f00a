#pragma once
// The diagram viewer: one of the program's diagrams (the Groningen VII
// phases, the World Cup I and II playoff and playout trees), drawn from the
// open database when the viewer opens and shown at its natural size, moved
// with two scroll bars when it is larger than the window.

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>

#include "platform/db/Database.h"

namespace orvex::windows {

// A scroll bar's range and steps for a picture extent and the viewport's,
// both in twips: the part the viewport cannot show, rounded halves to even
// (0 when it all shows), the large step a fifth and the small step a
// fiftieth of it, rounded likewise; a step below 1 is not set (0 here).
struct ScrollRange {
    int maximum = 0;
    int largeStep = 0;
    int smallStep = 0;
};
ScrollRange scrollRange(double pictureTwips, double viewportTwips);

class frmShowPic : public QDialog {
    Q_OBJECT

  public:
    explicit frmShowPic(QWidget* parent = nullptr);

    QFrame* Frame1 = nullptr;
    QLabel* Picture1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QTextEdit* Text1 = nullptr;

    // Captions the window and draws the named diagram (any letter case:
    // "Gr7out" is GR7OUT) from the database into Picture1, which takes its
    // size; a name that is no diagram leaves the picture empty.
    void Init(db::Database& db, const QString& resource, const QString& caption);
    void Form_Resize();
    void Scroll_Change();

  protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace orvex::windows
