// The web pages' texts from plain data: every piece character for
// character, escaping in text and links, and the file names.
#include "webexport/WebPages.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

using namespace orvex;
using webexport::RankingRow;

namespace {

inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

// Passed in as finished markup: the pages must hold it as it stands. A page that escaped its
// footer would show &lt;FOOTER&gt; and fail.
const QString kFooter = QStringLiteral("<FOOTER>");

// The index and rank pages share this head word for word, title included. The player page has a
// head of its own, because its title and its stylesheet paths differ. The pieces join without line
// breaks, so the double blanks inside them are part of the comparison.
const char* const kIndexHead =
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><html><head>  <meta "
    "content=\"text/html; charset=ISO-8859-1\" http-equiv=\"content-type\">  <title>Stats "
    "Index</title><link rel=\"stylesheet\" type=\"text/css\" href=\"bluehaze.css\" title=\"Blue "
    "Haze stylesheet\"><link rel=\"stylesheet\" type=\"text/css\" href=\"color-scheme.css\" "
    "title=\"Blue Haze stylesheet\"></head>"
    "<body><div id=\"header\"><span class=\"headerTitle\">Orvex Tournaments Player "
    "Statistics</span><div class=\"menuBar\"><span title=\"Last update\">Last data update on Nov "
    "1, 2006</span></div></div>";

const char* const kTable =
    "<table style=\"text-align: left; margin-left: auto; margin-right: auto; width: 381px;\" "
    "margin = \"auto\">";

// The second row holds the edge cases: markup characters and blanks in the name, an empty country,
// and a negative number of points, which is copied as text.
const std::vector<RankingRow> kRows = {
    {QStringLiteral("Ian McDonald"), QStringLiteral("Scotland"), QStringLiteral("1200")},
    {QStringLiteral("Tom & <Jerry>"), QString(), QStringLiteral("-1")},
};

// The position comes from the row's place in the list, as RankingRow is given none. In the second
// row the link drops the blanks of the name and escapes the rest, Tom&<Jerry> becoming
// Tom&amp;&lt;Jerry&gt;, while the visible text keeps its blanks. The empty country still gets an
// image, flags/.jpg with an empty alt.
const char* const kRowsText =
    "<tr><td>1</td><td><img width=24 height=16 src=\"flags/Scotland.jpg\" "
    "alt=\"Scotland\"></td><td><a href=\"players/IanMcDonald.html\">Ian "
    "McDonald</a></td><td>1200</td></tr>"
    "<tr><td>2</td><td><img width=24 height=16 src=\"flags/.jpg\" alt=\"\"></td><td><a "
    "href=\"players/Tom&amp;&lt;Jerry&gt;.html\">Tom &amp; &lt;Jerry&gt;</a></td><td>-1</td></tr>";

// Pos and Points both link to index.html, the list in its own order; Country and Name lead to
// indexc.html and indexn.html.
TEST(WebPages, IndexPageIsHeadHeaderIntroTableAndEnd) {
    const QString expected =
        QString::fromLatin1(kIndexHead) +
        QStringLiteral(
            "<p>This is a list of all the players who have ever participated in an official Orvex "
            "tournament. Click on a player's name to to see his/her (?!) Orvex statistics:</p> "
            "<p>To see the 'active' rankings, in which only players that have played in at least "
            "two tournaments in total and in at least one in the last two years are included "
            "(these are considered to be 'active'), click <a href=\"rank.html\">here</a>.</p> ") +
        QString::fromLatin1(kTable) +
        QStringLiteral(
            "<tr><th ><a href=\"index.html\">Pos</a></th><th ><a "
            "href=\"indexc.html\">Country</a></th><th ><a "
            "href=\"indexn.html\">Name</a></th><th ><a "
            "href=\"index.html\">Points</a></th></tr>") +
        QString::fromLatin1(kRowsText) + QStringLiteral("</table><FOOTER></body></html>");
    EXPECT_EQ(webexport::indexPage(kRows, kFooter), expected);
}

// Head, table tag and rows are those of the index page; the introduction and the header cells
// differ. The header cells carry no links here, and the last is written <th> where the others have
// a blank, <th >.
TEST(WebPages, RankPageKeepsItsUnclosedParagraphAndPlainHeaders) {
    const QString expected =
        QString::fromLatin1(kIndexHead) +
        QStringLiteral(
            "<p>These are the official Orvex Rankings. Click on a player's name to see "
            "his/her (?) statistics<p>To see the full list of players (i.e. including "
            "'active' and 'inactive' players), click <a "
            "href=\"index.html\">here</a>.</p> ") +
        QString::fromLatin1(kTable) +
        QStringLiteral("<tr><th >Pos</th><th >Country</th><th >Name</th><th>Points</th></tr>") +
        QString::fromLatin1(kRowsText) + QStringLiteral("</table><FOOTER></body></html>");
    EXPECT_EQ(webexport::rankPage(kRows, kFooter), expected);
    // Without players the header row is the one <tr> left; with kRows there would be three.
    EXPECT_EQ(webexport::rankPage({}, kFooter).count(QStringLiteral("<tr>")), 1);
}

TEST(WebPages, FooterCarriesVersionAndShortDate) {
    // The date expected below is the British short form. Under another default locale the test
    // stops here with a plain reason instead of a puzzling difference in the footer's text.
    ASSERT_EQ(QLocale().name(), QStringLiteral("en_GB"));
    // With 7 March a swap of day and month would show, as 03/07/2026 is a valid date too. Name and
    // address of the author come from the header's constants, so a change there needs none here.
    EXPECT_EQ(
        webexport::webFooter(QStringLiteral("3.4"), QDate(2026, 3, 7)),
        QStringLiteral("<div id=\"footer\"><div class=\"footerLHS\">Exported by the Orvex "
                       "Stats Analyser 3.4</div><div>Exported on 07/03/2026</div><div>Created "
                       "by <a href=\"") +
            webexport::kAuthorAddress + QStringLiteral("\">") + webexport::kAuthorName +
            QStringLiteral("</a></div></div>"));
}

TEST(WebPages, FileNamesAndLinks) {
    // The file is the name on disk without its ending; the link is what stands in the href,
    // encoded for the URL first and then escaped for HTML.
    struct Case {
        const char* player;
        const char* file;
        const char* link;
    };
    // The per cent sign is encoded twice on its way into a link: 50% is stored as 50%25 and linked
    // as 50%2525. The browser decodes once and so asks for 50%25, the file's real name; a link of
    // 50%25 would ask for 50%.
    const Case cases[] = {
        {"Ian McDonald", "IanMcDonald", "IanMcDonald"},
        {"Ian Mc Donald ", "IanMcDonald", "IanMcDonald"},  // blanks only: one file
        {"Sean O'Brien", "SeanO'Brien", "SeanO'Brien"},
        {"Tom & Jerry", "Tom&Jerry", "Tom&amp;Jerry"},
        {"a<b>\"c\"", "a<b>\"c\"", "a&lt;b&gt;&quot;c&quot;"},
        // What a file name cannot hold, and the marker itself, become %XX;
        // what a URL would read otherwise is encoded in the link only.
        {"AC/DC", "AC%2FDC", "AC%252FDC"},
        {"back\\slash", "back%5Cslash", "back%255Cslash"},
        {"50%", "50%25", "50%2525"},
        {"No#1?", "No#1?", "No%231%3F"},
        {"tab\tname", "tab%09name", "tab%2509name"},
    };
    for (const Case& c : cases) {
        // The link below is built from this result, as the link has to lead to the file that was
        // written.
        const QString file = webexport::webFileName(QString::fromUtf8(c.player));
        EXPECT_EQ(file, QString::fromUtf8(c.file)) << c.player;
        EXPECT_EQ(webexport::webLinkName(file), QString::fromUtf8(c.link)) << c.player;
    }
    // Letters outside ASCII stay as they are (the page's encoding carries
    // them, the browser resolves them to the file's name).
    EXPECT_EQ(webexport::webFileName(QStringLiteral("J\u00f6rg M\u00fcller")),
              QStringLiteral("J\u00f6rgM\u00fcller"));
}

// A name whose file would pass the file system's 255 bytes a name: cut where
// a character ends and marked by a hash of the whole name; the same name
// in every run, and a file of its own.
TEST(WebPages, ALongNameGetsAShortFileNameOfItsOwn) {
    // The limit counts bytes, not characters. In the pinned name 229 letters, the tilde and 12 hex
    // digits make 242 bytes.
    const qsizetype longest = webexport::kLongestFileName;
    // Pinned: users' links to the page depend on it.
    EXPECT_EQ(webexport::webFileName(QString(300, u'A')),
              QString(229, u'A') + QStringLiteral("~4daeb9ac8be2"));

    // One visible letter made of two QChars and three UTF-8 bytes, so a cut that counts either
    // could part the accent from its letter.
    const QString accented = QStringLiteral("e\u0301");   // e and a combining accent
    const QString smiley = QStringLiteral("\U0001F600");  // two UTF-16 halves
    struct Case {
        const char* what;
        QString name;
        QString fileName;  // as it would be without the cut
    };
    // Each name passes the limit in bytes, though some are short in characters: 100 euro signs
    // take 300 bytes, 80 smileys 320, and 100 slashes grow to 300 as %2F. The blanks case has 450
    // characters, of which 300 are left once the blanks are gone.
    const Case cases[] = {
        {"ASCII letters", QString(300, u'A'), QString(300, u'A')},
        {"two-byte letters", QString(200, u'\u00e9'), QString(200, u'\u00e9')},
        {"three-byte letters", QString(100, u'\u20ac'), QString(100, u'\u20ac')},
        {"letters and accents", accented.repeated(100), accented.repeated(100)},
        {"pairs of halves", smiley.repeated(80), smiley.repeated(80)},
        {"slashes", QString(100, u'/'), QStringLiteral("%2F").repeated(100)},
        {"blanks", QStringLiteral("A B").repeated(150), QStringLiteral("AB").repeated(150)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = webexport::webFileName(c.name);
        // Measured as the file system stores the name; size() of the QString would count UTF-16
        // units and give 100 for 300 bytes of euro signs.
        const qsizetype bytes = QFile::encodeName(file).size();
        EXPECT_LE(bytes, longest);
        // The largest unit among the cases is the smiley with four bytes, so at most three bytes
        // can stay unused before the mark.
        EXPECT_GE(bytes, longest - 3);  // cut no shorter than a character needs
        // Asserted, since the lines below cut the last 13 characters off as the mark: the tilde
        // and its 12 digits.
        ASSERT_TRUE(QRegularExpression(QStringLiteral("~[0-9a-f]{12}$")).match(file).hasMatch())
            << file.toStdString();
        const QString start = file.chopped(13);
        EXPECT_TRUE(c.fileName.startsWith(start));
        // Cut where a character ends: not inside a pair of halves, not
        // between a letter and its accent.
        const QChar next = c.fileName.at(start.size());
        // The character looked at is the first one left out. A low surrogate there would mean that
        // its high half ends the kept part, which is no valid text.
        EXPECT_FALSE(next.isLowSurrogate());
        EXPECT_NE(next.category(), QChar::Mark_NonSpacing);
        // Shows that a second call gives the same name within one run; that it holds from run to
        // run rests on the pinned name above.
        EXPECT_EQ(webexport::webFileName(c.name), file);
        // The tilde and the hex digits pass into the link unchanged, so encoding the kept part and
        // adding the mark gives the same link.
        EXPECT_EQ(webexport::webLinkName(file), webexport::webLinkName(start) + file.right(13));
    }

    // A name that fits keeps its usual file name, to the last byte.
    for (const QString& fits : {QString(longest, u'A'), QString(longest / 2, u'\u00e9')})
        EXPECT_EQ(webexport::webFileName(fits), fits);
    // One byte over the limit is enough to have the name cut.
    EXPECT_NE(webexport::webFileName(QString(longest + 1, u'A')), QString(longest + 1, u'A'));
    // Long names with the same start have files of their own; names that
    // differ only in blanks share one, long or not.
    EXPECT_NE(webexport::webFileName(QString(300, u'A') + u'B'),
              webexport::webFileName(QString(300, u'A') + u'C'));
    // The marks agree as well, so the blanks have to be dropped before the hash is taken.
    EXPECT_EQ(webexport::webFileName(QStringLiteral("A B").repeated(150)),
              webexport::webFileName(QStringLiteral("AB").repeated(150)));
}

// The flag image an index row shows, as a browser resolves its address: in
// the site's flags folder whatever the country holds; an ordinary country's
// file named as the country is.
TEST(WebPages, AFlagStaysInTheFlagsFolder) {
    // Relative addresses in the page resolve against this one's folder, /site/, which is why the
    // flags are expected under /site/flags/.
    const QUrl index(QStringLiteral("https://example.org/site/index.html"));
    // Builds an index page of one row and returns its flag's address as an HTML parser would read
    // it: the text up to the next quote, with the entities undone. A quote inside the address has
    // to be escaped, or the text would end too early.
    const auto flagOf = [&](const QString& country) {
        const QString page = webexport::indexPage({{QStringLiteral("P"), country, {}}}, kFooter);
        const QString marker = QStringLiteral("<img width=24 height=16 src=\"");
        const qsizetype from = page.indexOf(marker) + marker.size();
        QString src = page.mid(from, page.indexOf(QLatin1Char('"'), from) - from);
        // &amp; is undone last. Done first, it would turn &amp;lt;, which stands for the text
        // &lt;, into &lt; and the next step into <.
        src.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        return src;
    };
    // Unlike a player's file name, a flag's keeps the blanks of the country.
    const struct {
        const char* country;
        const char* src;
    } ordinary[] = {
        {"Scotland", "flags/Scotland.jpg"},
        {"South Africa", "flags/South Africa.jpg"},
        {"C\u00f4te d'Ivoire", "flags/C\u00f4te d'Ivoire.jpg"},
        {"Trinidad & Tobago", "flags/Trinidad & Tobago.jpg"},
        {"", "flags/.jpg"},
    };
    for (const auto& c : ordinary)
        EXPECT_EQ(flagOf(QString::fromUtf8(c.country)), QString::fromUtf8(c.src)) << c.country;

    // Countries that would mean something else in an address if copied as they are: dots that
    // climb folders, slashes and backslashes, codes that decode to such characters, a ? or # that
    // ends the path, a full address, and a name too long for a file.
    const QStringList hostile = {QStringLiteral("../../../../../etc/passwd"),
                                 QStringLiteral("/etc/passwd"),
                                 QStringLiteral("..\\..\\windows"),
                                 QStringLiteral(".."),
                                 QStringLiteral("a/../../b"),
                                 QStringLiteral("%2e%2e%2f%2e%2e%2fx"),
                                 QStringLiteral("x?y#z"),
                                 QStringLiteral("https://example.com/x"),
                                 QString(300, u'C')};
    for (const QString& country : hostile) {
        SCOPED_TRACE(country.toStdString());
        const QString src = flagOf(country);
        EXPECT_FALSE(src.contains(QLatin1Char('\\')));  // a separator to browsers
        // Resolving also removes dot segments, so an address that climbs shows up below as a path
        // outside the flags folder.
        const QUrl flag = index.resolved(QUrl(src));
        EXPECT_EQ(flag.host(), index.host());
        // Decoded once, as a server does it, so that the path can be compared with the file's name
        // on disk.
        const QString path = flag.path(QUrl::FullyDecoded);
        // The prefix is 12 characters long, the part that mid(12) takes off below; without it that
        // comparison would mean nothing.
        ASSERT_TRUE(path.startsWith(QStringLiteral("/site/flags/"))) << path.toStdString();
        // The file the server is asked for: the flag's file name, in the
        // folder itself.
        EXPECT_EQ(path.mid(12), webexport::flagFileName(country) + QStringLiteral(".jpg"));
        // With no slash in the name, the file lies in the folder itself and not in one below it.
        EXPECT_FALSE(webexport::flagFileName(country).contains(QLatin1Char('/')));
        EXPECT_LE(QFile::encodeName(webexport::flagFileName(country)).size(),
                  webexport::kLongestFileName);
    }
}

TEST(WebPages, PlayerPageCopiesTheGridsCells) {
    const std::vector<webexport::StatLine> stats = {
        {QStringLiteral("Tournaments played"), QStringLiteral("5")},
        {QStringLiteral("Biggest win"), QStringLiteral("Ann 9-1 <Dan>")}};
    // Four cells go in, but the page shows the first two, the tournament and the position.
    const std::vector<QStringList> positions = {{QStringLiteral("King's Lynn & Co"),
                                                 QStringLiteral("1 / 3"), QStringLiteral("1"),
                                                 QStringLiteral("3")}};
    // The page takes five of the eight cells and in another order: cell 6, the tournament, then
    // cells 1 to 4. The first row so becomes Athens Open, Ann, Bob, 2, 1.
    const std::vector<QStringList> home = {{"1", "Ann", "Bob", "2", "1", "1", "Athens Open", "Ann"},
                                           {"2", "Ann", "Cid", "0", "0", "0", "Milan Cup", "Ann"}};
    // Ann stays in the second team's column, as the sides are not swapped for the player whose
    // page it is. The x would show if the last cell were copied.
    const std::vector<QStringList> away = {{"1", "Dan", "Ann", "3", "4", "1", "Newent", "x"}};
    // A list without games keeps its heading and its header row.
    const std::vector<QStringList> equal;

    // The order of the three lists decides their headings: Team A games, Team B games, Team N
    // games.
    const QString page = webexport::playerPage(
        {QStringLiteral("Ann B"), QStringLiteral("C\u00f4te d'Ivoire"), QStringLiteral("120")},
        stats, positions, {home, away, equal}, kFooter);
    // The stylesheets are reached through ./../ because the index links to these pages in the
    // players folder. The picture AnnB.gif has no folder and follows the file name rule, without
    // the blank.
    const QString expected = QStringLiteral(
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><html><head>  <meta "
        "content=\"text/html; charset=ISO-8859-1\" http-equiv=\"content-type\"><title>Stats for "
        "Ann "
        "B</title><link rel=\"stylesheet\" type=\"text/css\" href=\"./../bluehaze.css\" "
        "title=\"Blue Haze stylesheet\"><link rel=\"stylesheet\" type=\"text/css\" "
        "href=\"./../color-scheme.css\" title=\"Blue Haze stylesheet\"></head>"
        "<body><div id=\"header\"><span class=\"headerTitle\">Stats for Ann B</span><div "
        "class=\"menuBar\"><span title=\"Last update\">Last update on Nov 1, "
        "2006</span></div></div>"
        "<h1>Player stats</h1><table style=\"width: 420px;\">"
        "<tr><td><b>Country</b></td><td>C\u00f4te d'Ivoire</td></tr>"
        "<tr><td><b>Rankings Points</b></td><td>120</td></tr>"
        "<tr><td><b>Tournaments played</b></td><td>5</td></tr>"
        "<tr><td><b>Biggest win</b></td><td>Ann 9-1 &lt;Dan&gt;</td></tr></table>"
        "<h1>Ranking points progress</h1><img src=\"AnnB.gif\" > "
        "<h1>Tournaments played</h1><table style=\"width: 300px;\"><tr><th>Tournament</th>"
        "<th>Position</th></tr><tr><td>King's Lynn &amp; Co</td><td>1 / 3</td></tr></table>"
        "<h1>Team A games</h1><table style=\"width: 520px;\"><tr><th>Tournament</th><th>Team "
        "A</th><th>Team B</th><th>A</th><th>B</th></tr>"
        "<tr><td>Athens Open</td><td>Ann</td><td>Bob</td><td>2</td><td>1</td></tr>"
        "<tr><td>Milan Cup</td><td>Ann</td><td>Cid</td><td>0</td><td>0</td></tr></table>"
        "<h1>Team B games</h1><table style=\"width: 520px;\"><tr><th>Tournament</th><th>Team "
        "A</th><th>Team B</th><th>A</th><th>B</th></tr>"
        "<tr><td>Newent</td><td>Dan</td><td>Ann</td><td>3</td><td>4</td></tr></table>"
        "<h1>Team N games</h1><table style=\"width: 520px;\"><tr><th>Tournament</th><th>Team "
        "A</th><th>Team B</th><th>A</th><th>B</th></tr></table>"
        "<FOOTER></body></html>");
    EXPECT_EQ(page, expected);
}

}  // namespace
