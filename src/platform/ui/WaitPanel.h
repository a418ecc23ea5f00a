#pragma once
// The main window's wait panel fraWait: a bold "Please wait..." line and the
// text box txtWait, shown centred on the window while a view computes for
// long.

#include <QFrame>

class QLabel;
class QLineEdit;

namespace orvex::ui {

class WaitPanel : public QFrame {
  public:
    explicit WaitPanel(QWidget* window);

    QLineEdit* txtWait = nullptr;
    QLabel* lblWait = nullptr;

    // Centres the panel on its window, empties txtWait, brings it to the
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
};

}  // namespace orvex::ui
