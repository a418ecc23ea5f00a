#pragma once
// Texts that do not fit their control. The window designs give every label,
// text box and grid column its size, and the program's font is chosen so
// that the designs' own texts fit them; a name from the database, a long
// pairing or a narrow window can still be wider than its place. Such a
// control then shows the whole of its text as a tooltip, so that nothing the
// user may need to read is lost at an edge.

#include <QFont>
#include <QSize>
#include <QString>

class QCoreApplication;
class QWidget;

namespace orvex::ui {

// True when text, written in font, shows whole in a box of the given size
// in pixels: on its lines as they stand or, with wrap, broken at blanks into
// as many lines as the box's height holds. An empty text always fits.
bool textFits(const QString& text, const QFont& font, QSize box, bool wrap = false);

// A tooltip that shows text letter for letter, blanks and line breaks
// included. QToolTip takes a text that looks like markup for rich text, and
// names come from the database: "Tom & Jerry <b>" must not turn bold.
QString plainToolTip(const QString& text);

// The text of a label or a text box when it does not show whole in the
// place the control gives it (its margins, indent and frame taken off); ""
// when it fits, and for every other kind of control.
QString cutOffText(const QWidget* control);

// From now on, hovering a label or a text box whose text is cut off shows
// the whole text as its tooltip (a control whose text fits keeps its own
// tooltip). Installed once, on the application.
void installWholeTextTips(QCoreApplication& app);

}  // namespace orvex::ui
