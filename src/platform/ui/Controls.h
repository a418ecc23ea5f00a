#pragma once
// The standard controls as the windows use them: list and drop-down boxes
// with a list index, item data and a Click event, the rounded shape, the
// hourglass, and the one call that lets pending window messages run.
//
// Click: raised when the selected item changes, by the user (mouse or arrow
// keys) or by code through setListIndex(): the views select an item from
// code to load it (a jump from another view, a filter put back), and their
// Click handlers do the loading either way. Fill a list with AddItem/Clear,
// which raise nothing.

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QVariant>
#include <functional>
#include <type_traits>

#include "platform/text/GridCells.h"
#include "platform/ui/Twips.h"

namespace orvex::ui {

// The shift state as the handlers test it: 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(Qt::KeyboardModifiers modifiers);
// The mouse buttons as the handlers test them: 1 left, 2 right, 4 middle, 0
// any other.
int mouseButton(Qt::MouseButton button);

// A control keeps its name from the window's design as objectName; an
// element of a control array keeps the array's name and its index in the
// property "Index".
void setControlName(QWidget* widget, const QString& name, int index = -1);
// The index of an element of a control array; -1 otherwise.
int controlIndex(const QObject* object);

// A control's Tag: a text it carries for the program's own use (the subject
// a view shows, kept apart from the text being typed).
void setTag(QWidget* widget, const QString& tag);
QString tag(const QWidget* widget);

// Creates a control of the window's design: its name (and index), its
// parent and its place and size in twips. A label shows its text as plain
// text: labels show names from the database and the user's own input, and a
// player called "Tom & Jerry <b>bold</b>" is shown as he is called, never as
// markup (nor a picture that an <img> in a name would load).
template <class Control>
Control* newControl(QWidget* parent, const QString& name, double left, double top, double width,
                    double height, int index = -1) {
    auto* control = new Control(parent);
    setControlName(control, name, index);
    placeTwips(control, left, top, width, height);
    if constexpr (std::is_base_of_v<QLabel, Control>) control->setTextFormat(Qt::PlainText);
    return control;
}

// Sets a window's caption to a text that holds names (a player's, a
// country's), shown as it stands. Qt takes "[*]" in a caption for the place of
// its unsaved-changes mark and drops it; each one is written twice, which Qt
// shows once, so windowTitle() then holds it twice.
void setCaption(QWidget* window, const QString& caption);

// Runs an event handler: an error inside it is shown in an "Error!" box and
// the program goes on.
void runHandler(const std::function<void()>& handler);

// Runs the window messages that wait (not the user's input), then returns.
void letPendingMessagesRun();

// Moves window so that a window of size outer (its own size when empty)
// stands in the middle of the primary screen; nothing without a screen.
void centreOnPrimaryScreen(QWidget* window, QSize outer = {});

// The hourglass for the life of the object, restored on every way out.
class WaitCursor {
  public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

class ListBox : public QListWidget, public text::ListItems {
    Q_OBJECT

  public:
    explicit ListBox(QWidget* parent = nullptr);

    // text::ListItems
    int ListCount() const override { return count(); }
    QString List(int index) const override;

    void AddItem(const QString& text, const QVariant& itemData = {});
    void Clear();
    // -1 when nothing is selected.
    int ListIndex() const { return currentRow(); }
    // Selects the item (-1: none) and raises Click when the selection changed.
    void setListIndex(int index);
    QVariant ItemData(int index) const;
    void setItemData(int index, const QVariant& value);
    void RemoveItem(int index);
    // The selected item's text, "" when none.
    QString Text() const;

  signals:
    void Click();
    void DblClick();
    // Qt's key code of a key pressed in the list (Enter is Qt::Key_Return).
    void KeyPress(int key);
    void MouseDown(int button, int shift, double x, double y);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    bool filling_ = false;
};

class ComboBox : public QComboBox, public text::ListItems {
    Q_OBJECT

  public:
    explicit ComboBox(QWidget* parent = nullptr);

    int ListCount() const override { return count(); }
    QString List(int index) const override { return itemText(index); }

    void AddItem(const QString& text, const QVariant& itemData = {});
    void Clear();
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);
    QVariant ItemData(int index) const { return itemData(index); }
    // The shown text.
    QString Text() const { return currentText(); }

  signals:
    void Click();

  private:
    bool filling_ = false;
};

// A shape: a rounded rectangle drawn over its container's background (the
// Options view's frame around its help text), transparent for the mouse.
class Shape : public QWidget {
  public:
    explicit Shape(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvex::ui
