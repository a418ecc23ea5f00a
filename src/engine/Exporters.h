#pragma once
// The grid and list exporters: what a grid or a list box shows, written as
// plain or column-aligned text, BBCode or an HTML table, then opened by the
// shell. They take every text from the control itself and leave the title,
// the flags and the column count to the caller.
//
// Text and BBCode files ("TempStats.txt"), which a user opens in an editor
// and pastes into a forum post, are UTF-8, so that every letter of every
// name survives; their columns are padded by characters as an editor shows
// them, not by bytes. HTML files are Windows-1252, a character outside it
// written "&#N;". All have CR LF line ends, no byte-order mark, and end in
// CR LF. An empty path means the fixed file "TempStats.txt" (text, BBCode)
// or "TempStats.html" (HTML) in text::tempFolder(); the file is replaced
// whole, so a link planted at that name is replaced, never written
// through. A file that cannot be written shows an "Error!" message and
// nothing is opened.

#include <QString>

#include "platform/text/GridCells.h"
#include "platform/text/TextFile.h"

namespace orvex::engine {

// The column count that means every column of the grid.
constexpr int kAllColumns = -1;

inline const QString kTextExportName = QStringLiteral("TempStats.txt");
inline const QString kHtmlExportName = QStringLiteral("TempStats.html");

// How many columns, from the left, a grid export writes: colCount, or every
// column for kAllColumns; one fewer for grdTournamentGames while its last
// column (Extra) is hidden, whatever was asked. Never more than the grid has.
int exportedColumns(const text::GridCells& grid, int colCount);

// The texts of the five formats, before encoding and without the one CR LF
// that writeExport adds at the end of every file.
QString gridText(const text::GridCells& grid, const QString& title, bool aligned, int colCount);
QString gridHtml(const text::GridCells& grid, const QString& title, bool headerRow,
                 bool boldFirstColumn, int colCount);
QString gridBBCode(const text::GridCells& grid, const QString& title, int colCount);
QString listText(const text::ListItems& list, const QString& title);
QString listHtml(const text::ListItems& list, const QString& title);

// "&", "<" and ">" as HTML entities; nothing else changes.
QString htmlEscape(const QString& text);

// How many characters text shows in an editor: a letter with its combining
// accents counts once, and so does a letter outside the BMP.
qsizetype shownCharacters(const QString& text);

// How an export's text becomes the file's bytes.
enum class ExportEncoding {
    Utf8,       // text and BBCode: every letter kept
    Cp1252Html  // HTML: Windows-1252, a character outside it as "&#N;"
};

// The writers. Each returns whether the file was written (and the shell
// asked to open it). boldFirstColumn is accepted by the text writer only so
// that its arguments stand where the HTML writer's do; it has no effect.
bool ExportGridToText(const text::GridCells& grid, const QString& title, bool aligned,
                      const QString& path, bool boldFirstColumn, int colCount);
bool ExportGridToHtml(const text::GridCells& grid, const QString& title, bool headerRow,
                      const QString& path, bool boldFirstColumn, int colCount);
bool ExportGridToBBCode(const text::GridCells& grid, const QString& title, const QString& path,
                        int colCount);
bool ExportListToText(const text::ListItems& list, const QString& title, const QString& path);
bool ExportListToHtml(const text::ListItems& list, const QString& title, const QString& path);

// Writes content, followed by one CR LF, as the file at path (or, with an
// empty path, as fixedName in the temporary folder), replacing it whole, and
// has the shell open it. On failure shows "Error!" and opens nothing.
bool writeExport(const QString& path, const QString& fixedName, const QString& content,
                 ExportEncoding encoding);

// The detail windows' own exports: content, followed by one CR LF, as the
// file name (kTextExportName for text) in the temporary folder, by the same
// rule as the exporters.
bool writeTempExport(const QString& name, const QString& content,
                     ExportEncoding encoding = ExportEncoding::Utf8);

}  // namespace orvex::engine
