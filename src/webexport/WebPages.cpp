/*
 * Turns rows of text into whole HTML pages by joining fixed fragments with cells built on the way.
 * Values from the caller pass through appendEscaped, directly or by way of webEscape, while the
 * fixed fragments and the footer go in as finished markup. File names take two steps: siteFileName
 * makes a text fit for the disk, and webLinkName turns that result into an href, so a link meets
 * its file only when both start from the same file name function. No function keeps state between
 * calls; webFooter's result is handed to each page function, which puts it last through pageEnd.
 */
#include "webexport/WebPages.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLocale>
#include <QTextBoundaryFinder>

namespace orvex::webexport {

namespace {

// Leaves the head element open: whoever uses it adds a title and the style sheets and closes it.
// It must stay above kIndexHead, which copies it during start-up, because the constants of one
// source file are initialised in the order of their definitions.
const QString kDocType = QStringLiteral(
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><html><head>  <meta "
    "content=\"text/html; charset=ISO-8859-1\" http-equiv=\"content-type\">");

const QString kIndexHead =
    kDocType + QStringLiteral(
                   "  <title>Stats Index</title><link rel=\"stylesheet\" type=\"text/css\" "
                   "href=\"bluehaze.css\" title=\"Blue Haze stylesheet\"><link rel=\"stylesheet\" "
                   "type=\"text/css\" href=\"color-scheme.css\" title=\"Blue Haze "
                   "stylesheet\"></head>");

// The dates in the headers are fixed texts; they never followed the data.
const QString kSiteHeader = QStringLiteral(
    "<body><div id=\"header\"><span class=\"headerTitle\">Orvex Tournaments Player "
    "Statistics</span><div class=\"menuBar\"><span title=\"Last update\">Last data update on "
    "Nov 1, 2006</span></div></div>");

const QString kTableStart = QStringLiteral(
    "<table style=\"text-align: left; margin-left: auto; margin-right: auto; width: 381px;\" "
    "margin = \"auto\">");

const QString kIndexIntro = QStringLiteral(
    "<p>This is a list of all the players who have ever participated in an official Orvex "
    "tournament. Click on a player's name to to see his/her (?!) Orvex statistics:</p> "
    "<p>To see the 'active' rankings, in which only players that have played in at least two "
    "tournaments in total and in at least one in the last two years are included (these are "
    "considered to be 'active'), click <a href=\"rank.html\">here</a>.</p> ");

// The column heads are plain links between the three index pages, so sorting on the site means
// opening a page whose rows were already written in that order.
const QString kIndexColumns = QStringLiteral(
    "<tr><th ><a href=\"index.html\">Pos</a></th><th ><a href=\"indexc.html\">Country</a></th>"
    "<th ><a href=\"indexn.html\">Name</a></th><th ><a href=\"index.html\">Points</a></th></tr>");

// The first paragraph was never closed; browsers close it at the next one.
const QString kRankIntro = QStringLiteral(
    "<p>These are the official Orvex Rankings. Click on a player's name to see his/her (?) "
    "statistics<p>To see the full list of players (i.e. including 'active' and 'inactive' "
    "players), click <a href=\"index.html\">here</a>.</p> ");

const QString kRankColumns =
    QStringLiteral("<tr><th >Pos</th><th >Country</th><th >Name</th><th>Points</th></tr>");

// Appends text with HTML's special characters as character references,
// the runs between them copied whole.
void appendEscaped(QString& out, QStringView text) {
    // Marks the first character not yet copied. For "a<b" the loop acts at i = 1, appends "a" and
    // "&lt;" and sets run to 2; the append after the loop then adds "b".
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QLatin1StringView reference;
        switch (text[i].unicode()) {
            case '&':
                reference = QLatin1StringView("&amp;");
                break;
            case '<':
                reference = QLatin1StringView("&lt;");
                break;
            case '>':
                reference = QLatin1StringView("&gt;");
                break;
            case '"':
                reference = QLatin1StringView("&quot;");
                break;
            default:
                // Goes on with the loop's next character, not just out of the switch, so the
                // appends below run for the four special characters only.
                continue;
        }
        out.append(text.sliced(run, i - run));
        out.append(reference);
        run = i + 1;
    }
    // Copies what follows the last special character: the whole text when there was none, and
    // nothing when run equals the size, which sliced permits.
    out.append(text.sliced(run));
}

void appendCell(QString& out, const QString& text) {
    out += QLatin1StringView("<td>");
    appendEscaped(out, text);
    out += QLatin1StringView("</td>");
}

QString cell(const QString& text) {
    QString out;
    appendCell(out, text);
    return out;
}

// The footer must be finished HTML, as it is not escaped here.
QString pageEnd(const QString& footer) { return footer + QStringLiteral("</body></html>"); }

// Numbers the rows from 1 in the order given and gives equal points different positions; the
// caller's sorting alone decides who stands where. The links are relative to the site folder, so
// these rows suit pages lying directly in it, not those under "players".
QString rankingRows(const std::vector<RankingRow>& rows) {
    QString out;
    int position = 0;
    for (const RankingRow& row : rows) {
        out += QStringLiteral("<tr>") + cell(QString::number(++position)) +
               QStringLiteral("<td><img width=24 height=16 src=\"flags/") +
               webLinkName(flagFileName(row.country)) + QStringLiteral(".jpg\" alt=\"") +
               webEscape(row.country) + QStringLiteral("\"></td>") +
               QStringLiteral("<td><a href=\"players/") + webLinkName(webFileName(row.player)) +
               QStringLiteral(".html\">") + webEscape(row.player) + QStringLiteral("</a></td>") +
               cell(row.points) + QStringLiteral("</tr>");
    }
    return out;
}

void appendStatRow(QString& out, const QString& label, const QString& value) {
    out += QLatin1StringView("<tr><td><b>");
    appendEscaped(out, label);
    out += QLatin1StringView("</b></td>");
    appendCell(out, value);
    out += QLatin1StringView("</tr>");
}

// A table row of the given columns of one row of cells.
void appendTableRow(QString& out, const QStringList& cells, std::initializer_list<int> columns) {
    out += QLatin1StringView("<tr>");
    // value() gives an empty string for a column the row does not have, so a short row yields
    // empty cells and the table keeps its shape.
    for (int c : columns) appendCell(out, cells.value(c));
    out += QLatin1StringView("</tr>");
}

// The two uses need different sets. A file name must not hold separators or control characters; a
// link is made from such a name, so those are gone already and only '#' and '?' remain to be
// hidden from the URL. '%' belongs to both, since otherwise the text "a%2Fb" and the encoded form
// of "a/b" would be the same name.
bool needsPercent(QChar ch, bool forLink) {
    const char16_t u = ch.unicode();
    if (u == u'%') return true;
    if (forLink) return u == u'#' || u == u'?';
    return u == u'/' || u == u'\\' || u < 0x20 || u == 0x7F;
}

// Two hex digits are enough because needsPercent picks nothing above 0x7F. toUpper works on the
// three-character code alone, so '/' becomes "%2F" while the letters of the text keep their case.
QString percentEncode(const QString& text, bool forLink) {
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        if (needsPercent(ch, forLink))
            out += QStringLiteral("%%1").arg(ch.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += ch;
    }
    return out;
}

}  // namespace

QString webEscape(const QString& text) {
    QString out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

QString siteFileName(const QString& text) {
    const QString name = percentEncode(text, false);
    // The limit counts bytes as the file system gets them, not characters, so a name with many
    // accented letters can reach it with fewer than 242 characters.
    if (QFile::encodeName(name).size() <= kLongestFileName) return name;
    // The mark is 13 characters, '~' and 12 hex digits, all ASCII. The hash covers the encoded
    // name before the cut, so the part that is cut off still influences the result.
    const QString mark =
        QLatin1Char('~') +
        QString::fromLatin1(
            QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(12));
    // The longest start that leaves room for the mark, cut where a
    // character ends (never inside a letter and its accents, nor inside a
    // pair of UTF-16 halves).
    const qsizetype room = kLongestFileName - mark.size();
    // With a limit of 242 and a mark of 13, room is 229 bytes: a name of 300 letters "a" keeps its
    // first 229 and ends up exactly 242 long. toNextBoundary returns -1 past the end, which ends
    // the loop.
    QTextBoundaryFinder ends(QTextBoundaryFinder::Grapheme, name);
    qsizetype cut = 0;
    for (qsizetype at = ends.toNextBoundary(); at > 0; at = ends.toNextBoundary()) {
        // Measures the whole start again at each boundary, as the encoded size can differ from the
        // character count. cut still holds the last boundary that fitted when the loop breaks.
        if (QFile::encodeName(QStringView(name).first(at).toString()).size() > room) break;
        cut = at;
    }
    return name.first(cut) + mark;
}

// The blanks go before the length check, so they neither use up room nor change the hash. Only the
// plain space is removed; a tab stays and is encoded as "%09".
QString webFileName(const QString& player) {
    QString name = player;
    name.remove(QLatin1Char(' '));
    return siteFileName(name);
}

QString flagFileName(const QString& country) { return siteFileName(country); }

// Expects a finished file name, not a player's or country's own name. The player "AC/DC" has the
// file name "AC%2FDC", and its link reads "AC%252FDC": the browser decodes "%25" once and arrives
// at the file again.
QString webLinkName(const QString& fileName) { return webEscape(percentEncode(fileName, true)); }

QString webFooter(const QString& appVersion, const QDate& today) {
    return QStringLiteral(
               "<div id=\"footer\"><div class=\"footerLHS\">Exported by the Orvex Stats "
               "Analyser ") +
           webEscape(appVersion) + QStringLiteral("</div><div>Exported on ") +
           webEscape(QLocale().toString(today, QLocale::ShortFormat)) +
           QStringLiteral("</div><div>Created by <a href=\"") + webEscape(kAuthorAddress) +
           QStringLiteral("\">") + webEscape(kAuthorName) + QStringLiteral("</a></div></div>");
}

QString indexPage(const std::vector<RankingRow>& rows, const QString& footer) {
    return kIndexHead + kSiteHeader + kIndexIntro + kTableStart + kIndexColumns +
           rankingRows(rows) + QStringLiteral("</table>") + pageEnd(footer);
}

QString rankPage(const std::vector<RankingRow>& rows, const QString& footer) {
    return kIndexHead + kSiteHeader + kRankIntro + kTableStart + kRankColumns + rankingRows(rows) +
           QStringLiteral("</table>") + pageEnd(footer);
}

QString playerPage(const RankingRow& player, const std::vector<StatLine>& stats,
                   const std::vector<QStringList>& positions,
                   const std::array<std::vector<QStringList>, 3>& games, const QString& footer) {
    const QString name = webEscape(player.player);
    // Made from the raw name, not from the escaped one above, whose character references would
    // otherwise become part of the file name.
    const QString fileName = webFileName(player.player);
    QString page =
        kDocType + QStringLiteral("<title>Stats for ") + name +
        QStringLiteral(
            "</title><link rel=\"stylesheet\" type=\"text/css\" "
            "href=\"./../bluehaze.css\" title=\"Blue Haze stylesheet\"><link "
            "rel=\"stylesheet\" type=\"text/css\" href=\"./../color-scheme.css\" "
            "title=\"Blue Haze stylesheet\"></head>") +
        QStringLiteral("<body><div id=\"header\"><span class=\"headerTitle\">Stats for ") + name +
        QStringLiteral(
            "</span><div class=\"menuBar\"><span title=\"Last update\">Last update on "
            "Nov 1, 2006</span></div></div>");

    page += QStringLiteral("<h1>Player stats</h1><table style=\"width: 420px;\">");
    // Country and points come from the ranking row and stand ahead of the lines in stats.
    appendStatRow(page, QStringLiteral("Country"), player.country);
    appendStatRow(page, QStringLiteral("Rankings Points"), player.points);
    for (const StatLine& line : stats) appendStatRow(page, line.first, line.second);
    page += QStringLiteral("</table>");

    // The graph image lies beside the page; the export does not draw it.
    page += QStringLiteral("<h1>Ranking points progress</h1><img src=\"") + webLinkName(fileName) +
            QStringLiteral(".gif\" > ");

    page += QStringLiteral(
        "<h1>Tournaments played</h1><table style=\"width: 300px;\"><tr><th>"
        "Tournament</th><th>Position</th></tr>");
    for (const QStringList& row : positions) appendTableRow(page, row, {0, 1});
    page += QStringLiteral("</table>");

    // Headings and games are matched by index, so the caller's order of the three lists decides
    // which heading each gets.
    static const std::array<const char*, 3> kHeadings = {"Team A games", "Team B games",
                                                         "Team N games"};
    for (size_t k = 0; k < games.size(); ++k) {
        page += QStringLiteral("<h1>") + QString::fromLatin1(kHeadings[k]) +
                QStringLiteral(
                    "</h1><table style=\"width: 520px;\"><tr><th>Tournament</th>"
                    "<th>Team A</th><th>Team B</th><th>A</th><th>B</th></tr>");
        // The tournament, column 6, moves to the front to match the heads above; columns 0 and 5
        // are left out.
        for (const QStringList& row : games[k]) appendTableRow(page, row, {6, 1, 2, 3, 4});
        page += QStringLiteral("</table>");
    }
    return page + pageEnd(footer);
}

}  // namespace orvex::webexport
