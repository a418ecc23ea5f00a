/*
 * Turns the cells of a grid or the items of a list into one string, then hands it to writeExport,
 * which encodes it, replaces the target file and asks the shell to open it. The grid builders
 * first ask exportedColumns how many columns to write, then read cell after cell with TextMatrix.
 * HTML text is escaped while the page is built, before encoding, so entities added by the encoder
 * are not escaped again. The builders touch no file, and the only state they share is constant
 * text.
 */
#include "engine/Exporters.h"

#include <QFileInfo>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

#include "platform/dialogs/Dialogs.h"

namespace orvex::engine {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Width counts shown characters, not UTF-16 units, so a name with combining accents still lines
// up. Text at or over the width comes back whole, never cut, and pushes the rest of its row to the
// right.
QString padRight(const QString& s, qsizetype width) {
    const qsizetype n = shownCharacters(s);
    return n >= width ? s : s + QString(width - n, QLatin1Char(' '));
}

QString padLeft(const QString& s, qsizetype width) {
    const qsizetype n = shownCharacters(s);
    return n >= width ? s : QString(width - n, QLatin1Char(' ')) + s;
}

// The entity form suits HTML alone: in a text file a reader would see "&#N;" literally, so the
// text and BBCode writers pass Utf8.
QByteArray encoded(const QString& content, ExportEncoding encoding) {
    return encoding == ExportEncoding::Utf8 ? content.toUtf8()
                                            : text::toCp1252(content, text::Unmappable::HtmlEntity);
}

QString htmlPageStart(const QString& title) {
    return QStringLiteral("<html><head>") + htmlEscape(title) +
           QStringLiteral("</head><body><p><table>");
}

const QString kHtmlPageEnd = QStringLiteral("</table></body></html>");

QString htmlCell(const QString& text, bool bold) {
    return bold ? QStringLiteral("<td><b>") + htmlEscape(text) + QStringLiteral("</b></td>")
                : QStringLiteral("<td>") + htmlEscape(text) + QStringLiteral("</td>");
}

}  // namespace

int exportedColumns(const text::GridCells& grid, int colCount) {
    const int cols = grid.Cols();
    // kAllColumns is tested before the minimum is taken, since std::min(-1, cols) would give -1
    // and end as no columns. With 8 columns, a colCount of 5 gives 5 and one of 20 gives 8.
    int n = colCount == kAllColumns ? cols : std::min(colCount, cols);
    // The Tournaments view hides the Extra column by giving it width 0 when
    // no game shown has an Extra text; it is then left out of every export.
    if (grid.Name() == QLatin1String("grdTournamentGames") && cols > 0 &&
        grid.ColWidth(cols - 1) == 0)
        --n;
    // Another negative colCount, or 0 lowered by the hidden column, ends as 0, so callers can use
    // the result as a loop bound and a vector size.
    return std::max(n, 0);
}

QString gridText(const text::GridCells& grid, const QString& title, bool aligned, int colCount) {
    const int cols = exportedColumns(grid, colCount);
    QString table;
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int c = 0; c < cols; ++c) {
            const QString cell = grid.TextMatrix(r, c);
            // A header field is one narrower than a body field: the layout
            // of the tables the community's posts already hold.
            table += aligned ? padRight(cell, r == 0 ? 18 : 19) : cell;
            // The separator follows every cell, the last one too, so an aligned header column
            // takes 18 + 1 = 19 places and a body column 19 + 1 = 20. It also keeps an overlong
            // cell apart from its neighbour.
            table += QLatin1Char(' ');
        }
        table += kCrLf;
    }
    return title + kCrLf + kCrLf + table;
}

// Without headerRow, row 0 is written as a body row, where only boldFirstColumn can make a cell
// bold. A grid with no rows still gives a complete page with an empty table.
QString gridHtml(const text::GridCells& grid, const QString& title, bool headerRow,
                 bool boldFirstColumn, int colCount) {
    const int cols = exportedColumns(grid, colCount);
    QString html = htmlPageStart(title);
    int first = 0;
    if (headerRow && grid.Rows() > 0) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < cols; ++c) html += htmlCell(grid.TextMatrix(0, c), true);
        html += QStringLiteral("</tr>");
        // Row 0 is already written, so the body loop must skip it or it would appear twice.
        first = 1;
    }
    for (int r = first; r < grid.Rows(); ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < cols; ++c)
            html += htmlCell(grid.TextMatrix(r, c), c == 0 && boldFirstColumn);
        html += QStringLiteral("</tr>");
    }
    return html + kHtmlPageEnd;
}

// Reads the grid twice, because a column's width is known only after its longest cell in any row,
// header included, has been seen.
QString gridBBCode(const text::GridCells& grid, const QString& title, int colCount) {
    const int cols = exportedColumns(grid, colCount);
    std::vector<qsizetype> widths(static_cast<size_t>(cols), 0);
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < cols; ++c)
            widths[static_cast<size_t>(c)] =
                std::max(widths[static_cast<size_t>(c)], shownCharacters(grid.TextMatrix(r, c)));

    QString out = QStringLiteral("[size=150]") + title + QStringLiteral("[/size]") + kCrLf +
                  QStringLiteral("[code]");
    // Cells are right-aligned with at least two spaces before them: in a column whose longest cell
    // has 7 characters the field is 9 wide, so "Ann" gets 6 spaces in front.
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int c = 0; c < cols; ++c)
            out += padLeft(grid.TextMatrix(r, c), widths[static_cast<size_t>(c)] + 2);
        out += kCrLf;
    }
    // The replacement below runs over the finished post, title included; it swaps one character
    // for one, so the padding stays right.
    out += QStringLiteral("[/code]");
    // Forum boards turn "name@host" into mail links; the post must not.
    out.replace(QLatin1Char('@'), QLatin1Char(' '));
    return out;
}

QString listText(const text::ListItems& list, const QString& title) {
    QString out = title + kCrLf;
    for (int i = 0; i < list.ListCount(); ++i) out += list.List(i) + kCrLf;
    return out;
}

QString listHtml(const text::ListItems& list, const QString& title) {
    QString html = htmlPageStart(title);
    // Every item is a plain row: the first one is a result like the others.
    for (int i = 0; i < list.ListCount(); ++i)
        html += QStringLiteral("<tr>") + htmlCell(list.List(i), false) + QStringLiteral("</tr>");
    return html + kHtmlPageEnd;
}

// One pass over the input, so the "&" of an inserted entity is never escaped again: "a<b&c"
// becomes "a&lt;b&amp;c". Quotes stay as they are, which suits text between tags but not attribute
// values.
QString htmlEscape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        switch (ch.unicode()) {
            case '&':
                out += QLatin1String("&amp;");
                break;
            case '<':
                out += QLatin1String("&lt;");
                break;
            case '>':
                out += QLatin1String("&gt;");
                break;
            default:
                out += ch;
        }
    }
    return out;
}

qsizetype shownCharacters(const QString& text) {
    // Below U+0300 every UTF-16 unit is a character of its own: names in
    // Latin letters, precomposed, are counted without the boundary finder.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x300; }))
        return text.size();
    // The finder starts at position 0 and returns each next boundary, then -1 past the end, which
    // stops the loop. An "e" followed by U+0301 has size 2 but one boundary after the start, so it
    // counts 1.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype n = 0;
    while (characters.toNextBoundary() > 0) ++n;
    return n;
}

bool writeExport(const QString& path, const QString& fixedName, const QString& content,
                 ExportEncoding encoding) {
    // A relative path is made absolute, so the write and the shell's opening name the same file.
    const QString target = path.isEmpty() ? text::pathIn(text::tempFolder(), fixedName)
                                          : QFileInfo(path).absoluteFilePath();
    QString error;
    if (!text::replaceFileWhole(target, encoded(content + kCrLf, encoding), &error)) {
        Dialogs::current().error(
            QStringLiteral("The export file could not be written.\n%1").arg(error));
        return false;
    }
    // Whether a program could show it is not ours to judge; nothing is reported.
    Dialogs::current().shellOpen(target);
    return true;
}

// The empty path is what makes writeExport use name in the temporary folder.
bool writeTempExport(const QString& name, const QString& content, ExportEncoding encoding) {
    return writeExport(QString(), name, content, encoding);
}

bool ExportGridToText(const text::GridCells& grid, const QString& title, bool aligned,
                      const QString& path, bool /*boldFirstColumn*/, int colCount) {
    return writeExport(path, kTextExportName, gridText(grid, title, aligned, colCount),
                       ExportEncoding::Utf8);
}

bool ExportGridToHtml(const text::GridCells& grid, const QString& title, bool headerRow,
                      const QString& path, bool boldFirstColumn, int colCount) {
    return writeExport(path, kHtmlExportName,
                       gridHtml(grid, title, headerRow, boldFirstColumn, colCount),
                       ExportEncoding::Cp1252Html);
}

// Shares kTextExportName with the plain text writers, so with an empty path each such export
// replaces the one before.
bool ExportGridToBBCode(const text::GridCells& grid, const QString& title, const QString& path,
                        int colCount) {
    return writeExport(path, kTextExportName, gridBBCode(grid, title, colCount),
                       ExportEncoding::Utf8);
}

bool ExportListToText(const text::ListItems& list, const QString& title, const QString& path) {
    return writeExport(path, kTextExportName, listText(list, title), ExportEncoding::Utf8);
}

bool ExportListToHtml(const text::ListItems& list, const QString& title, const QString& path) {
    return writeExport(path, kHtmlExportName, listHtml(list, title), ExportEncoding::Cp1252Html);
}

}  // namespace orvex::engine
