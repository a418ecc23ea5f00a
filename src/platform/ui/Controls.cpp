/*
 * Gives Qt's list box, drop-down box and a few window helpers one event model, in which handlers
 * get a Click for a changed selection whether the user or the code made it. Both boxes send their
 * Click from a lambda on a Qt signal, and the flag filling_ holds it back while items are added or
 * removed. The list box hears of changes made by code through that same signal, while the
 * drop-down box raises Click by hand for them. List clicks also go out as MouseDown, with
 * positions in twips.
 */
#include "platform/ui/Controls.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>

#include "platform/dialogs/Dialogs.h"
#include "platform/ui/Twips.h"

namespace orvex::ui {

int mouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

int shiftState(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= 1;
    if (modifiers & Qt::ControlModifier) shift |= 2;
    if (modifiers & Qt::AltModifier) shift |= 4;
    return shift;
}

void setControlName(QWidget* widget, const QString& name, int index) {
    widget->setObjectName(name);
    // An index below 0 leaves the property unset, and controlIndex() reads that as -1, so 0 stays
    // a real element of a control array.
    if (index >= 0) widget->setProperty("Index", index);
}

int controlIndex(const QObject* object) {
    const QVariant v = object->property("Index");
    return v.isValid() ? v.toInt() : -1;
}

void setTag(QWidget* widget, const QString& tag) { widget->setProperty("Tag", tag); }
QString tag(const QWidget* widget) { return widget->property("Tag").toString(); }

void setCaption(QWidget* window, const QString& caption) {
    QString escaped = caption;
    // A name such as "A[*]B" becomes "A[*][*]B" here, and Qt shows it as "A[*]B" again.
    escaped.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    window->setWindowTitle(escaped);
}

void runHandler(const std::function<void()>& handler) {
    try {
        // Exceptions derived from std::exception end here; a thrown value of another type passes
        // on to the caller.
        handler();
    } catch (const std::exception& e) {
        Dialogs::current().error(QString::fromUtf8(e.what()));
    }
}

void centreOnPrimaryScreen(QWidget* window, QSize outer) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    if (outer.isEmpty()) outer = window->size();
    const QRect area = screen->geometry();
    // On a screen 1920 pixels wide, an outer width of 800 leaves (1920 - 800) / 2 = 560 pixels on
    // the left. Adding area.x() keeps this right for a screen that does not start at 0.
    window->move(area.x() + (area.width() - outer.width()) / 2,
                 area.y() + (area.height() - outer.height()) / 2);
}

void letPendingMessagesRun() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Qt keeps override cursors on a stack, so each object must take back exactly the one it put
// there; with nested objects the hourglass stays until the outermost is gone.
WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

// --- ListBox

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!filling_) emit Click();
    });
}

QString ListBox::List(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void ListBox::AddItem(const QString& text, const QVariant& itemData) {
    auto* it = new QListWidgetItem(text);
    if (itemData.isValid()) it->setData(Qt::UserRole, itemData);
    filling_ = true;
    addItem(it);
    filling_ = false;
}

void ListBox::Clear() {
    filling_ = true;
    clear();
    filling_ = false;
}

void ListBox::setListIndex(int index) {
    if (index < -1 || index >= count()) index = -1;
    if (index == currentRow()) return;
    if (index < 0) {
        // The flag silences the signal that setCurrentRow(-1) sends, so that handlers run once,
        // from the emit below, when the selection is cleared as well.
        filling_ = true;
        setCurrentRow(-1);
        clearSelection();
        filling_ = false;
        emit Click();
        return;
    }
    setCurrentRow(index);  // raises Click
}

QVariant ListBox::ItemData(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->data(Qt::UserRole) : QVariant();
}

void ListBox::setItemData(int index, const QVariant& value) {
    if (QListWidgetItem* it = item(index)) it->setData(Qt::UserRole, value);
}

void ListBox::RemoveItem(int index) {
    // Taking out the current row makes Qt move to a neighbour, which must not reach the handlers
    // as a Click. takeItem() hands the item over to the caller, hence the delete; for a row that
    // does not exist it gives null and nothing happens.
    filling_ = true;
    delete takeItem(index);
    filling_ = false;
}

QString ListBox::Text() const { return List(currentRow()); }

void ListBox::keyPressEvent(QKeyEvent* event) {
    // The list acts on the key first: an arrow key has moved the selection and raised Click before
    // KeyPress goes out.
    QListWidget::keyPressEvent(event);
    emit KeyPress(event->key());
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    // Sent before the list handles the press, so a handler still finds the old selection.
    emit MouseDown(mouseButton(event->button()), shiftState(event->modifiers()),
                   pixelsToTwips(static_cast<int>(p.x())), pixelsToTwips(static_cast<int>(p.y())));
    // A right press selects nothing: it opens the export menu on the list
    // as it stands, which has taken the press by now.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint())) emit DblClick();
}

void ListBox::focusInEvent(QFocusEvent* event) {
    // Qt's list makes its first item current when it gets the focus without
    // one; a list keeps no selection until the user makes one, since a Click
    // then would put another player into a name box that a view has just
    // filled.
    const bool none = currentRow() < 0;
    filling_ = true;
    QListWidget::focusInEvent(event);
    if (none && currentRow() >= 0) selectionModel()->clearCurrentIndex();
    filling_ = false;
}

// --- ComboBox

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setMaxVisibleItems(20);
    // Qt sends activated for a choice by the user but not for setCurrentIndex(), which is why
    // setListIndex() emits Click itself.
    connect(this, &QComboBox::activated, this, [this](int) {
        if (!filling_) emit Click();
    });
}

void ComboBox::AddItem(const QString& text, const QVariant& itemData) {
    filling_ = true;
    QSignalBlocker block(this);
    // Must be read before addItem(): Qt selects the first item put into an empty box. Undoing that
    // for the first item alone lets later ones leave a choice in place.
    const bool first = count() == 0;
    addItem(text, itemData);
    // A drop-down list starts with nothing selected: the views tell "no
    // choice yet" by the index -1 (the World Cup and phase lists).
    if (first) setCurrentIndex(-1);
    filling_ = false;
}

void ComboBox::Clear() {
    filling_ = true;
    QSignalBlocker block(this);
    clear();
    filling_ = false;
}

void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= count()) index = -1;
    if (index == currentIndex()) return;
    {
        QSignalBlocker block(this);
        setCurrentIndex(index);
    }
    emit Click();
}

// --- Shape

Shape::Shape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    const double radius = std::min(width(), height()) / 6.0;
    // The half pixel on each side keeps the 1 pixel pen inside the widget. A shape of 120 by 60
    // gets corners of radius 60 / 6 = 10.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

}  // namespace orvex::ui
