#pragma once
// A frame that slides up into its place over what its window shows.
//
// The frame is drawn once into a picture; the picture then moves through
// the steps, each step shown at once, while the frame itself waits out of
// sight and what lies under the picture stays visible around it. Only the
// strip that comes into view at each step is drawn anew, so a step costs the
// same for a frame full of grids as for an empty one. The window's other
// messages (the user's input among them) wait until the slide has ended,
// and then reach the frame itself: the picture takes no input.

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <vector>

namespace orvex::ui {

// The moving picture: a widget that shows a picture of another one and
// takes no input.
class SlidePicture : public QWidget {
  public:
    SlidePicture(QWidget* parent, QPixmap picture);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
};

// The time a slide may take, the frame's picture included; with the
// frame's layout before it and the last step after it, a view switch stays
// within 150 ms however large the window and whatever the view shows.
inline constexpr double kSlideTimeMs = 90;

// Slides a picture of frame (a visible child of its window, laid out at
// its final size) to left and each of tops in turn, in twips of the
// frame's parent; onStep (when set) runs after each position. Each position
// goes to the screen at once while the slide keeps within timeMs; where the
// screen cannot keep up, the positions it has no time for are passed through
// without being shown, and the last one always is. The frame is left where
// it was; the picture is gone when this returns.
void slideIn(QWidget* frame, double left, const std::vector<double>& tops,
             const std::function<void(double top)>& onStep = {}, double timeMs = kSlideTimeMs);

}  // namespace orvex::ui
