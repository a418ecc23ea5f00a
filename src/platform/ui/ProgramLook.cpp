/*
 * Builds a sans-serif font from a preferred family and its fallback, sets it application-wide and
 * then installs the tooltips on the QApplication object the caller passes in.
 */
#include "platform/ui/ProgramLook.h"

#include <QApplication>
#include <QStringList>

#include "platform/ui/WholeText.h"

namespace orvex::ui {

QFont programFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(7.5);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void applyProgramLook(QApplication& app) {
    QApplication::setFont(programFont());
    installWholeTextTips(app);
}

}  // namespace orvex::ui
