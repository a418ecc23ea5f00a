#include "platform/ui/WholeText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>
#include <limits>

namespace orvex::ui {

namespace {

// The rectangle a plain-text label writes its text in, as QLabel lays it
// out: its contents less the margin, and less the indent on the sides it
// aligns to (half an "x" when a framed label sets none).
QRect labelTextRect(const QLabel& label) {
    const int margin = label.margin();
    QRect r = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align =
            QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        if (align & Qt::AlignLeft) r.setLeft(r.left() + indent);
        if (align & Qt::AlignRight) r.setRight(r.right() - indent);
        if (align & Qt::AlignTop) r.setTop(r.top() + indent);
        if (align & Qt::AlignBottom) r.setBottom(r.bottom() - indent);
    }
    return r;
}

QString labelCutOff(const QLabel& label) {
    const QString text = label.text();
    if (text.isEmpty()) return {};
    // A label that lays its text out as rich text is measured by its
    // document, not here; the program's labels are all plain.
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) return {};
    return textFits(text, label.font(), labelTextRect(label).size(), label.wordWrap()) ? QString()
                                                                                       : text;
}

// The line a text box writes in: inside its frame, its text margins and the
// two pixels QLineEdit keeps free on either side.
QString lineEditCutOff(const QLineEdit& box) {
    const QString text = box.displayText();
    if (text.isEmpty()) return {};
    constexpr int kSideMargin = 2;
    const int frame =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box) : 0;
    const QMargins m = box.textMargins();
    const int width = box.width() - 2 * frame - m.left() - m.right() - 2 * kSideMargin;
    const int height = box.height() - 2 * frame - m.top() - m.bottom();
    return textFits(text, box.font(), QSize(width, height)) ? QString() : text;
}

class WholeTextTips : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        const QString whole = cutOffText(widget);
        if (whole.isEmpty()) return false;
        auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), plainToolTip(whole), widget, widget->rect());
        return true;
    }
};

}  // namespace

bool textFits(const QString& text, const QFont& font, QSize box, bool wrap) {
    if (text.isEmpty()) return true;
    const QFontMetrics fm(font);
    const int flags = Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0);
    // Wide enough to hold the longest line whole, so that the height
    // measured is that of the lines as they stand (or as wrap breaks them).
    const int room = wrap ? std::max(box.width(), 0) : std::numeric_limits<short>::max();
    const QRect needed =
        fm.boundingRect(QRect(0, 0, room, std::numeric_limits<short>::max()), flags, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

QString plainToolTip(const QString& text) {
    // Escaped, in a paragraph that keeps blanks and line breaks as typed and
    // still wraps a long line.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

QString cutOffText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return labelCutOff(*label);
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) return lineEditCutOff(*box);
    return {};
}

void installWholeTextTips(QCoreApplication& app) {
    const QString name = QStringLiteral("wholeTextTips");
    if (app.findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
    auto* tips = new WholeTextTips(&app);
    tips->setObjectName(name);
    app.installEventFilter(tips);
}

}  // namespace orvex::ui
