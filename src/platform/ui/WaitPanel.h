#pragma once
// The main window's wait panel fraWait: a bold "Please wait..." line and the
// text box txtWait, shown centred on the window while a view computes for
// long.

#include <QFrame>
#include <QSize>
#include <QString>

class QLabel;
class QLineEdit;

namespace orvex::ui {

class WaitPanel : public QFrame {
  public:
    // The panel is centred on the window's outer size, frame and caption
    // included, as the window's owner counts it; without one, on its client
    // area.
    using OuterSize = QSize (*)(const QWidget& window);
    explicit WaitPanel(QWidget* window, OuterSize outerSize = nullptr);

    // One line across the panel's width. Its text (a pairing of the fantasy
    // league, say) shows whole and centred where the box holds it, and
    // otherwise from its start, cut at the end with an ellipsis; hovering
    // shows the whole text then.
    QLineEdit* txtWait = nullptr;
    QLabel* lblWait = nullptr;

    // What txtWait shows of its text: the whole text, or its start ended by
    // an ellipsis.
    QString shownText() const;

    // Centres the panel on its window's outer size, empties txtWait, brings it to the
    // front, shows it and lets pending window messages run so that it is
    // painted.
    void showCentred();
    void hidePanel() { hide(); }

    // Shown for the life of the object, hidden on every way out.
    class Shown {
      public:
        explicit Shown(WaitPanel& panel) : panel_(panel) { panel_.showCentred(); }
        ~Shown() { panel_.hidePanel(); }
        Shown(const Shown&) = delete;
        Shown& operator=(const Shown&) = delete;

      private:
        WaitPanel& panel_;
    };

  private:
    OuterSize outerSize_;
};

}  // namespace orvex::ui
