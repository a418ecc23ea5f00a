#pragma once
// The texts of the static web site's pages, computed from plain data: the
// ranking rows of an index page, and for a player's page the cells that
// the Player Stats view, the positions window and the games window show
// for him. No widget and no database here; the export (WebExport.h)
// gathers the data from the reads those view and windows fill from.
//
// Every text that comes from the database or from a grid is escaped for
// HTML, in attribute values as well. The pages declare ISO-8859-1; they are
// written as Windows-1252 bytes, a character outside it as "&#N;".

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>
#include <vector>

namespace orvex::webexport {

// One row of an index page or of "rank.html", as the database holds it:
// points is the newest monthly column's value as text ("-1" for a player
// not ranked that month, empty for a Null).
struct RankingRow {
    QString player;
    QString country;
    QString points;
};

// The credit line of every page's footer.
inline const QString kAuthorName = QStringLiteral("the OrvexStats developers");
inline const QString kAuthorAddress = QStringLiteral("https://orvexstats.org/");

// "&", "<", ">" and '"' as character references; usable in text and in
// double-quoted attribute values alike.
QString webEscape(const QString& text);

// The player's file name without ".html": his name with every blank
// removed, made a file name by siteFileName. Two names that differ only in
// blanks share one file.
QString webFileName(const QString& player);
// A country's flag image without ".jpg", in the site's "flags" folder:
// the country made a file name by siteFileName, its blanks kept ("South
// Africa").
QString flagFileName(const QString& country);
// A text as the name of one file of the site, the same in every run and in
// every link. A character that a file name cannot hold ('/', '\', control
// characters) is written as '%' and two hex digits, and so is '%' itself,
// so that different texts never share a file through this rule and no name
// leads out of its folder. A name longer than kLongestFileName bytes (as
// the file system is given it) is cut at a character's end and ended by
// '~' and twelve hex digits of a hash of the whole name, so that two long
// names with the same start keep files of their own.
QString siteFileName(const QString& text);
// The longest name, without ".html", that a page can have: 255 bytes a
// name on the file systems the site is written to, less ".html", less the
// 8 bytes more that the page's temporary name beside it takes while it is
// written.
inline constexpr qsizetype kLongestFileName = 255 - 5 - 8;
// The file name as it stands in an href: the characters that a URL would
// read as something else ('%', '#', '?') percent-encoded, then escaped for
// the attribute. A browser resolves it back to webFileName's file.
QString webLinkName(const QString& fileName);

// The footer: appVersion and the day of the export in the locale's short
// date form.
QString webFooter(const QString& appVersion, const QDate& today);

// "index.html", "indexn.html" and "indexc.html" (the same page; the rows'
// order makes the difference) and "rank.html". Positions count the rows.
QString indexPage(const std::vector<RankingRow>& rows, const QString& footer);
QString rankPage(const std::vector<RankingRow>& rows, const QString& footer);

// A player's page. stats: the rows of the Player Stats grid, label and
// value; positions: the positions window's rows (the tournament in column
// 0, the place in column 1); games: the games window's rows of the home,
// away and equal-teams modes (the page takes columns 6, 1, 2, 3 and 4).
using StatLine = std::pair<QString, QString>;
QString playerPage(const RankingRow& player, const std::vector<StatLine>& stats,
                   const std::vector<QStringList>& positions,
                   const std::array<std::vector<QStringList>, 3>& games, const QString& footer);

}  // namespace orvex::webexport
