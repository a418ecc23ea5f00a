#pragma once
// A picture box's drawing as plain data: lines, circles, box outlines and
// texts in twips from the picture's top-left corner, y growing downwards,
// drawn in the order given. The graphs are computed as such a drawing
// (and tested so); PictureBox paints it.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace orvex::windows {

// A colour number (red in the lowest byte); none is the picture's
// foreground (the window-text colour).
using DrawColour = std::optional<quint32>;

struct Pen {
    DrawColour colour;
    int width = 1;        // pixels
    bool dotted = false;  // shows only at width 1
};

struct DrawLine {
    QPointF from;
    QPointF to;
    Pen pen;
};
struct DrawCircle {
    QPointF centre;
    double radius = 0;
    Pen pen;
};
struct DrawBox {
    QRectF box;
    Pen pen;
};
struct DrawText {
    QPointF topLeft;
    QString text;
};

using DrawItem = std::variant<DrawLine, DrawCircle, DrawBox, DrawText>;
using Drawing = std::vector<DrawItem>;

// The picture box picGraph: paints its drawing on the window's colours.
// With a Paint handler set, every repaint paints what it returns (a picture
// without a persistent image draws itself anew); otherwise the drawing set
// last is kept and repainted as it stands.
class PictureBox : public QWidget {
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    void Cls() { setDrawing({}); }
    void setDrawing(Drawing drawing);
    const Drawing& drawing() const { return drawing_; }

    std::function<Drawing()> Paint;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Drawing drawing_;
};

}  // namespace orvex::windows
