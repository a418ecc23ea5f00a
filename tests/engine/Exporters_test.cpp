/*
 * Checks the grid and list exporters by running them into temporary folders and comparing the
 * bytes written, along with the files opened and the messages shown, which RecordingDialogs
 * collects. The ExportFiles fixture points TEMP at a folder of its own, so an export without a
 * given path lands on TempStats.txt or TempStats.html there. A table of cases goes through
 * exportAs for each form; the tests after it cover letters built from several code units, the
 * hidden last column, the choice of folder and writes that fail. Recorded calls add up within a
 * test, so checks on them depend on how many exports came before.
 */
#include "engine/Exporters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "platform/dialogs/Dialogs.h"
#include "support/TestSupport.h"

using namespace orvex;
using namespace orvex::engine;
using orvex::test::ScopedEnv;
using orvex::text::SimpleGridCells;
using orvex::text::SimpleListItems;

namespace {

// Raw bytes rather than decoded text, so line ends, UTF-8 sequences and the single-byte letters of
// the HTML files all count in a comparison.
std::string bytesOf(const QString& path) { return test::readAll(path).toStdString(); }

// Two columns, a long cell and an empty one: the small grid of every form.
SimpleGridCells smallGrid() {
    return SimpleGridCells(QStringLiteral("grdRankings"),
                           {{QStringLiteral("Player"), QStringLiteral("Pts")},
                            {QStringLiteral("Ann"), QStringLiteral("12")},
                            {QStringLiteral("Christopher Alexander Lee"), QString()}});
}

// Its first data cell differs from its header cell in both columns, so the HTML cases can tell a
// bold header row from a bold first column.
SimpleGridCells twoRowGrid() {
    return SimpleGridCells(QStringLiteral("grdMisc(1)"),
                           {{QStringLiteral("Player"), QStringLiteral("Pts")},
                            {QStringLiteral("Ann"), QStringLiteral("12")}});
}

// Names outside ASCII, in and outside Windows-1252, and HTML's own characters.
SimpleGridCells namesGrid() {
    return SimpleGridCells(QStringLiteral("grdPairGames"),
                           {{QStringLiteral("Name"), QStringLiteral("Note")},
                            {QStringLiteral("Łukasz & <Co>"), QStringLiteral("José €")},
                            {QStringLiteral("Иван"), QStringLiteral("𝔸")}});
}

// Gives each test its own folder and its own record of dialogs, so neither files nor counts carry
// over from one test to the next.
class ExportFiles : public ::testing::Test {
  protected:
    test::TempDir temp;
    // Must stay declared after temp: members are initialised in order of declaration, and this one
    // reads the folder's path.
    ScopedEnv env{"TEMP", temp.path()};
    RecordingDialogs dialogs;

    QString textFile() const { return temp.file(QStringLiteral("TempStats.txt")); }
    QString htmlFile() const { return temp.file(QStringLiteral("TempStats.html")); }

    // Looks at everything recorded so far, so it fits only a test that has made exactly one
    // successful export and shown no message. The ASSERT leaves just this helper, not the calling
    // test, but it keeps front() from being called on an empty list.
    void expectOpenedOnly(const QString& path) {
        ASSERT_EQ(dialogs.opened.size(), 1u);
        EXPECT_EQ(dialogs.opened.front(), path);
        EXPECT_TRUE(dialogs.messages.empty());
    }
};

// The forms of an export, with the flags a caller passes for them.
enum class Form {
    AlignedText,
    PlainText,  // with boldFirstColumn set, which text ignores
    BBCode,
    Html,  // header row bold
    HtmlNoHeaderRow,
    HtmlBoldFirstColumn,
    HtmlHeaderRowAndBoldFirstColumn,
    ListText,
    ListHtml,
};

// Tells the case loop which of the two fixed files to read. BBCode counts as text and goes to
// TempStats.txt. A new HTML form has to be added here as well, or its case would read the text
// file.
bool writesHtml(Form form) {
    return form == Form::Html || form == Form::HtmlNoHeaderRow ||
           form == Form::HtmlBoldFirstColumn || form == Form::HtmlHeaderRowAndBoldFirstColumn ||
           form == Form::ListHtml;
}

// Exports the grid (or, for the list forms, the list) to the fixed file.
bool exportAs(Form form, const text::GridCells* grid, const text::ListItems* list,
              const QString& title) {
    // Stays null, which makes the exporters choose the fixed file in the TEMP folder.
    const QString fixedFile;
    // Each branch dereferences only the pointer its form uses, so a case may leave the other one
    // null. There is no default branch, which lets a compiler that checks switches over enums
    // point out a Form without a case.
    switch (form) {
        case Form::AlignedText:
            return ExportGridToText(*grid, title, true, fixedFile, false, kAllColumns);
        case Form::PlainText:
            return ExportGridToText(*grid, title, false, fixedFile, true, kAllColumns);
        case Form::BBCode:
            return ExportGridToBBCode(*grid, title, fixedFile, kAllColumns);
        case Form::Html:
            return ExportGridToHtml(*grid, title, true, fixedFile, false, kAllColumns);
        case Form::HtmlNoHeaderRow:
            return ExportGridToHtml(*grid, title, false, fixedFile, false, kAllColumns);
        case Form::HtmlBoldFirstColumn:
            return ExportGridToHtml(*grid, title, false, fixedFile, true, kAllColumns);
        case Form::HtmlHeaderRowAndBoldFirstColumn:
            return ExportGridToHtml(*grid, title, true, fixedFile, true, kAllColumns);
        case Form::ListText:
            return ExportListToText(*list, title, fixedFile);
        case Form::ListHtml:
            return ExportListToHtml(*list, title, fixedFile);
    }
    // Reached only with a value that is none of the enumerators.
    return false;
}

// Every form's bytes, each export opened at once and nothing shown. Files
// end in CR LF; text pads aligned fields and ends its table with a blank
// line, BBCode right-aligns its fields, HTML is one line.
TEST_F(ExportFiles, EachFormWritesItsBytesAndOpensTheFile) {
    const SimpleGridCells small = smallGrid();
    const SimpleGridCells twoRows = twoRowGrid();
    const SimpleGridCells names = namesGrid();
    // One row whose second cell is empty: the aligned text still pads that cell, so Player is
    // followed by 32 blanks, 13 to fill its own field of 19 and 19 for the empty one.
    const SimpleGridCells headerOnly(QStringLiteral("grdFantasyTable"),
                                     {{QStringLiteral("Player"), QString()}});
    const SimpleGridCells oneHeaderCell(QStringLiteral("grdTournamentWinners"),
                                        {{QStringLiteral("Player")}});
    // Field widths 8, 5 and 2 (an all-empty column); at signs become blanks
    // in the title and in the cells.
    const SimpleGridCells atSigns(QStringLiteral("grdRankings"),
                                  {{QStringLiteral("Player"), QStringLiteral("Pts"), QString()},
                                   {QStringLiteral("Ann"), QStringLiteral("12"), QString()},
                                   {QStringLiteral("b@c"), QStringLiteral("7"), QString()}});
    // The first result is an ordinary row, not a header.
    const SimpleListItems results({QStringLiteral("Ann 2-1 Bob"), QStringLiteral("Bob 0-0 Ann")});
    // A list without items still writes its title and its closing: a blank line in text, an empty
    // table in HTML.
    const SimpleListItems empty({});
    const SimpleListItems nameList({QStringLiteral("<none>"), QStringLiteral("Łukasz & Иван")});

    // A case sets either grid or list and leaves the other null, to suit what exportAs
    // dereferences for its form.
    struct Case {
        const char* what;
        Form form;
        const text::GridCells* grid;
        const text::ListItems* list;
        QString title;
        const char* expected;
    };
    // In aligned text a header cell fills 19 characters and a data cell 20: Player takes 13
    // blanks, Ann 17. A cell longer than its field, such as the 25 characters of Christopher
    // Alexander Lee, is written whole and pushes the rest of its row to the right. BBCode fields
    // are instead the widest cell of the column plus 2. HTML is written in Windows-1252: é and €
    // are the single bytes E9 and 80, while letters it lacks become numeric references, with 𝔸 as
    // one reference, 120120, and not one for each surrogate.
    const Case cases[] = {
        {"aligned text", Form::AlignedText, &small, nullptr, QStringLiteral("Rankings"),
         "Rankings\r\n"
         "\r\n"
         "Player             Pts                \r\n"
         "Ann                 12                  \r\n"
         "Christopher Alexander Lee                     \r\n"
         "\r\n"},
        {"plain text", Form::PlainText, &small, nullptr, QStringLiteral("General Stats"),
         "General Stats\r\n"
         "\r\n"
         "Player Pts \r\n"
         "Ann 12 \r\n"
         "Christopher Alexander Lee  \r\n"
         "\r\n"},
        {"aligned text, no title, header row alone", Form::AlignedText, &headerOnly, nullptr,
         QString(),
         "\r\n"
         "\r\n"
         "Player                                \r\n"
         "\r\n"},
        {"BBCode", Form::BBCode, &atSigns, nullptr, QStringLiteral("Cup@Home"),
         "[size=150]Cup Home[/size]\r\n"
         "[code]  Player  Pts  \r\n"
         "     Ann   12  \r\n"
         "     b c    7  \r\n"
         "[/code]\r\n"},
        {"HTML, header row", Form::Html, &twoRows, nullptr, QStringLiteral("Biggest Wins"),
         "<html><head>Biggest Wins</head><body><p><table>"
         "<tr><td><b>Player</b></td><td><b>Pts</b></td></tr>"
         "<tr><td>Ann</td><td>12</td></tr>"
         "</table></body></html>\r\n"},
        {"HTML, no header row", Form::HtmlNoHeaderRow, &twoRows, nullptr,
         QStringLiteral("Biggest Wins"),
         "<html><head>Biggest Wins</head><body><p><table>"
         "<tr><td>Player</td><td>Pts</td></tr>"
         "<tr><td>Ann</td><td>12</td></tr>"
         "</table></body></html>\r\n"},
        {"HTML, bold first column", Form::HtmlBoldFirstColumn, &twoRows, nullptr,
         QStringLiteral("Biggest Wins"),
         "<html><head>Biggest Wins</head><body><p><table>"
         "<tr><td><b>Player</b></td><td>Pts</td></tr>"
         "<tr><td><b>Ann</b></td><td>12</td></tr>"
         "</table></body></html>\r\n"},
        {"HTML, header row and bold first column", Form::HtmlHeaderRowAndBoldFirstColumn, &twoRows,
         nullptr, QStringLiteral("Biggest Wins"),
         "<html><head>Biggest Wins</head><body><p><table>"
         "<tr><td><b>Player</b></td><td><b>Pts</b></td></tr>"
         "<tr><td><b>Ann</b></td><td>12</td></tr>"
         "</table></body></html>\r\n"},
        {"HTML, no title, header row alone", Form::Html, &oneHeaderCell, nullptr, QString(),
         "<html><head></head><body><p><table><tr><td><b>Player</b></td></tr>"
         "</table></body></html>\r\n"},
        {"list text", Form::ListText, nullptr, &results, QStringLiteral("Results"),
         "Results\r\n"
         "Ann 2-1 Bob\r\n"
         "Bob 0-0 Ann\r\n"
         "\r\n"},
        {"list HTML", Form::ListHtml, nullptr, &results, QStringLiteral("Results"),
         "<html><head>Results</head><body><p><table>"
         "<tr><td>Ann 2-1 Bob</td></tr><tr><td>Bob 0-0 Ann</td></tr>"
         "</table></body></html>\r\n"},
        {"empty list text", Form::ListText, nullptr, &empty, QStringLiteral("Results"),
         "Results\r\n\r\n"},
        {"empty list HTML", Form::ListHtml, nullptr, &empty, QStringLiteral("Results"),
         "<html><head>Results</head><body><p><table></table></body></html>\r\n"},
        // Names outside ASCII, in and outside Windows-1252, and HTML's own
        // characters. Text and BBCode are UTF-8 and keep every letter; their
        // fields count a letter as one character, however many bytes it
        // takes (the one outside the BMP too).
        {"names, aligned text", Form::AlignedText, &names, nullptr, QStringLiteral("Names <1>"),
         "Names <1>\r\n"
         "\r\n"
         "Name               Note               \r\n"
         "Łukasz & <Co>       José €              \r\n"
         "Иван                𝔸                   \r\n"
         "\r\n"},
        {"names, plain text", Form::PlainText, &names, nullptr, QStringLiteral("Names <1>"),
         "Names <1>\r\n\r\nName Note \r\nŁukasz & <Co> José € \r\n"
         "Иван 𝔸 \r\n\r\n"},
        {"names, BBCode", Form::BBCode, &names, nullptr, QStringLiteral("Names <1>"),
         "[size=150]Names <1>[/size]\r\n"
         "[code]           Name    Note\r\n"
         "  Łukasz & <Co>  José €\r\n"
         "           Иван       𝔸\r\n"
         "[/code]\r\n"},
        {"names, HTML", Form::Html, &names, nullptr, QStringLiteral("Names <1>"),
         "<html><head>Names &lt;1&gt;</head><body><p><table>"
         "<tr><td><b>Name</b></td><td><b>Note</b></td></tr>"
         "<tr><td>&#321;ukasz &amp; &lt;Co&gt;</td><td>Jos\xE9 \x80</td></tr>"
         "<tr><td>&#1048;&#1074;&#1072;&#1085;</td><td>&#120120;</td></tr>"
         "</table></body></html>\r\n"},
        {"names, list text", Form::ListText, nullptr, &nameList, QStringLiteral("A&B"),
         "A&B\r\n<none>\r\nŁukasz & Иван\r\n\r\n"},
        {"names, list HTML", Form::ListHtml, nullptr, &nameList, QStringLiteral("A&B"),
         "<html><head>A&amp;B</head><body><p><table>"
         "<tr><td>&lt;none&gt;</td></tr>"
         "<tr><td>&#321;ukasz &amp; &#1048;&#1074;&#1072;&#1085;</td></tr>"
         "</table></body></html>\r\n"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure message, since the checks in the loop share the same
        // lines.
        SCOPED_TRACE(c.what);
        const QString file = writesHtml(c.form) ? htmlFile() : textFile();
        // The record grows with every case, so the check is for one more entry than before rather
        // than for a total of one.
        const size_t openedBefore = dialogs.opened.size();
        ASSERT_TRUE(exportAs(c.form, c.grid, c.list, c.title));
        // The cases write over the same two files, so equal bytes also show that nothing of a
        // longer earlier export is left at the end of a shorter one.
        EXPECT_EQ(bytesOf(file), c.expected);
        ASSERT_EQ(dialogs.opened.size(), openedBefore + 1);
        EXPECT_EQ(dialogs.opened.back(), file);
    }
    // One check after the loop is enough, because messages from any of the cases would still be in
    // the record.
    EXPECT_TRUE(dialogs.messages.empty());
}

// The rankings a user pastes into a forum post: names in letters Windows-1252
// lacks (Ł, ś) and in letters written as a base letter and a combining
// accent (the ö and ü of this Jörg Müller) come out whole in UTF-8, without
// a byte-order mark, and line up by the characters an editor shows.
TEST_F(ExportFiles, TextAndBBCodeKeepEveryLetterAndLineUpByCharacters) {
    // The escapes keep each accent a separate code point; typed as ö and ü, the letters could be
    // stored precomposed and look the same in the source. The name has 13 code units but shows 11
    // characters.
    const QString decomposed = QStringLiteral("Jo\u0308rg Mu\u0308ller");
    const SimpleGridCells rankings(QStringLiteral("grdRankings"),
                                   {{QStringLiteral("Player"), QStringLiteral("Pts")},
                                    {QStringLiteral("Łukasz Wiśniewski"), QStringLiteral("12")},
                                    {decomposed, QStringLiteral("7")}});
    ASSERT_TRUE(ExportGridToBBCode(rankings, QStringLiteral("Ranking"), QString(), kAllColumns));
    const QByteArray bbcode = test::readAll(textFile());
    // The longest name shows 17 characters, so the first field is 17 + 2 = 19 wide: 13 blanks
    // before Player and 8 before the decomposed name of 11. Counting code units would put only 6
    // blanks there and shift its points to the left.
    EXPECT_EQ(bbcode.toStdString(),
              "[size=150]Ranking[/size]\r\n"
              "[code]             Player  Pts\r\n"
              "  Łukasz Wiśniewski   12\r\n"
              "        " +
                  decomposed.toStdString() +
                  "    7\r\n"
                  "[/code]\r\n");
    // Searches for the exact sequence of code points, so it fails if the export had composed the
    // letters, even though they would look alike.
    EXPECT_EQ(QString::fromUtf8(bbcode).count(decomposed), 1);

    ASSERT_TRUE(
        ExportGridToText(rankings, QStringLiteral("Ranking"), true, QString(), false, kAllColumns));
    // The same names in fields of 20: 17 characters and 3 blanks, then 11 characters and 9 blanks.
    EXPECT_EQ(bytesOf(textFile()),
              "Ranking\r\n"
              "\r\n"
              "Player             Pts                \r\n"
              "Łukasz Wiśniewski   12                  \r\n" +
                  decomposed.toStdString() +
                  "         7                   \r\n"
                  "\r\n");
}

// The count differs from QString::size(), which counts UTF-16 units: the letter outside the BMP
// followed by x has size 3 and counts 2, and the two jamo have size 2 and count 1. The padding
// tests above depend on this difference.
TEST(ShownCharacters, CountsWhatAnEditorShows) {
    const struct {
        QString text;
        qsizetype expected;
    } cases[] = {
        {QString(), 0},
        {QStringLiteral("Ann"), 3},
        {QStringLiteral("José €"), 6},
        {QStringLiteral("Łukasz"), 6},
        {QStringLiteral("Иван"), 4},
        {QStringLiteral("Jo\u0308rg"), 4},    // o and its combining diaeresis
        {QStringLiteral("\U0001D538x"), 2},   // a letter outside the BMP, then x
        {QStringLiteral("\u1100\u1161"), 1},  // a Hangul syllable of two jamo
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownCharacters(c.text), c.expected) << c.text.toStdString();
}

TEST_F(ExportFiles, HiddenExtraColumnOfTournamentGamesOnly) {
    const std::vector<QStringList> rows = {
        {QStringLiteral("Team A"), QStringLiteral("Team B"), QStringLiteral("A"),
         QStringLiteral("B"), QStringLiteral("Extra")},
        {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("2"), QStringLiteral("1"),
         QString()}};
    // Column widths, one for each cell of a row; a width of 0 in the last place is what hides
    // Extra.
    const std::vector<int> hidden = {1200, 1200, 400, 400, 0};
    const std::vector<int> shown = {1000, 1000, 300, 300, 600};

    // The same grid goes through text, BBCode and HTML in turn, since each has to leave the hidden
    // column out of its header row and its data rows alike.
    SimpleGridCells games(QStringLiteral("grdTournamentGames"), rows, hidden);
    ASSERT_TRUE(
        ExportGridToText(games, QStringLiteral("Cup"), false, QString(), false, kAllColumns));
    EXPECT_EQ(bytesOf(textFile()),
              "Cup\r\n"
              "\r\n"
              "Team A Team B A B \r\n"
              "Ann Bob 2 1 \r\n"
              "\r\n");
    ASSERT_TRUE(ExportGridToBBCode(games, QStringLiteral("Cup"), QString(), kAllColumns));
    // Four fields and nothing after them: an exported Extra would add a further field to both
    // rows.
    EXPECT_EQ(bytesOf(textFile()),
              "[size=150]Cup[/size]\r\n"
              "[code]  Team A  Team B  A  B\r\n"
              "     Ann     Bob  2  1\r\n"
              "[/code]\r\n");
    ASSERT_TRUE(
        ExportGridToHtml(games, QStringLiteral("Cup"), true, QString(), false, kAllColumns));
    EXPECT_EQ(
        bytesOf(htmlFile()),
        "<html><head>Cup</head><body><p><table>"
        "<tr><td><b>Team A</b></td><td><b>Team B</b></td><td><b>A</b></td><td><b>B</b></td></tr>"
        "<tr><td>Ann</td><td>Bob</td><td>2</td><td>1</td></tr>"
        "</table></body></html>\r\n");

    // With Extra on show every column goes out, and so does the zero-width
    // last column of any other grid.
    SimpleGridCells gamesWithExtra(QStringLiteral("grdTournamentGames"), rows, shown);
    // The same rows and the same zero width under another grid name. Together with gamesWithExtra
    // it shows that the name and the width must both match before the column is dropped.
    SimpleGridCells other(QStringLiteral("grdWC(1)"), rows, hidden);
    for (const SimpleGridCells* grid : {&gamesWithExtra, &other}) {
        ASSERT_TRUE(
            ExportGridToText(*grid, QStringLiteral("Cup"), false, QString(), false, kAllColumns));
        // The empty Extra cell still writes its separating blank, so the data row ends in two
        // blanks, one after the 1 and one after the empty cell.
        EXPECT_EQ(bytesOf(textFile()),
                  "Cup\r\n"
                  "\r\n"
                  "Team A Team B A B Extra \r\n"
                  "Ann Bob 2 1  \r\n"
                  "\r\n")
            << grid->Name().toStdString();
    }
}

// Pins the rule as numbers, without writing a file. The asked count is first limited to the
// columns the grid has, then a hidden last column takes one off: for the three-column games grid,
// asking 9 gives 3 and then 2, and asking 2 gives 1. With the column shown, or under another name,
// asking 2 gives 2. A negative count gives 0.
TEST(ExportedColumns, CountRule) {
    const std::vector<QStringList> rows = {
        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}};
    SimpleGridCells games(QStringLiteral("grdTournamentGames"), rows, {100, 100, 0});
    SimpleGridCells gamesShown(QStringLiteral("grdTournamentGames"), rows, {100, 100, 100});
    SimpleGridCells other(QStringLiteral("grdGames"), rows, {100, 100, 0});
    // A grid without rows has no columns to count, and the result is 0 rather than a negative
    // number, even under the name that can lose a column.
    SimpleGridCells empty(QStringLiteral("grdTournamentGames"), {});
    struct Case {
        const SimpleGridCells* grid;
        int asked;
        int expected;
    };
    const Case cases[] = {
        {&games, kAllColumns, 2},
        {&games, 2, 1},
        {&games, 3, 2},
        {&games, 9, 2},
        {&gamesShown, kAllColumns, 3},
        {&gamesShown, 2, 2},
        {&other, kAllColumns, 3},
        {&other, 2, 2},
        {&other, 9, 3},
        {&other, -4, 0},
        {&empty, kAllColumns, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exportedColumns(*c.grid, c.asked), c.expected)
            << c.grid->Name().toStdString() << " " << c.asked;
}

TEST_F(ExportFiles, TempFolderWithTrailingSeparatorAndRepeatedExports) {
    // Replaces the value the fixture set, for the rest of this test. The opened path is later
    // compared with textFile(), so the extra separator must not show up doubled in it.
    ScopedEnv slash("TEMP", temp.path() + QLatin1Char('/'));
    SimpleListItems first({QStringLiteral("one")});
    SimpleListItems second({QStringLiteral("two")});
    ASSERT_TRUE(ExportListToText(first, QStringLiteral("T"), QString()));
    ASSERT_TRUE(ExportListToText(second, QStringLiteral("T"), QString()));
    // Only the second list is there: a repeated export replaces the file and does not append to
    // it.
    EXPECT_EQ(bytesOf(textFile()), "T\r\ntwo\r\n\r\n");
    ASSERT_EQ(dialogs.opened.size(), 2u);
    EXPECT_EQ(dialogs.opened[1], textFile());
    // Nothing is left beside it from the writes.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("TempStats.txt")});
}

// Does without the fixture, which would set TEMP, and so needs its own RecordingDialogs to receive
// the opened file.
TEST(ExportTempFolder, UnsetTempMeansSystemTempFolder) {
    RecordingDialogs dialogs;
    test::TempDir system;
    // A null value stands for an unset variable, as opposed to one set to some folder.
    ScopedEnv noTemp("TEMP", nullptr);
    // On Unix systems Qt takes its temporary folder from TMPDIR, so the fallback can be pointed at
    // a folder that belongs to this test.
    ScopedEnv tmpdir("TMPDIR", system.path());
    SimpleListItems list({QStringLiteral("x")});
    ASSERT_TRUE(ExportListToHtml(list, QStringLiteral("T"), QString()));
    const QString expected = QDir(system.path()).filePath(QStringLiteral("TempStats.html"));
    EXPECT_EQ(bytesOf(expected),
              "<html><head>T</head><body><p><table><tr><td>x</td></tr></table></body></html>\r\n");
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened.front(), expected);
    // Joining a missing folder name and the file name with a slash would give a path in the root
    // folder; this makes sure that nothing was written there.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/TempStats.html")));
}

// Where the export's file name is already a symbolic link, the export must put a regular file in
// its place. Writing through the link would overwrite the file it points to, so the test checks
// both ends: the target's content and the kind of file now found under the name.
TEST_F(ExportFiles, PlantedLinkIsReplacedNotFollowed) {
    test::TempDir elsewhere;
    const QString target = elsewhere.file(QStringLiteral("precious.txt"));
    {
        // The inner scope closes the file, which flushes its content to disk before the export
        // runs.
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    // QFile::link takes the existing file first and the name of the new link second.
    ASSERT_TRUE(QFile::link(target, textFile()));
    SimpleListItems list({QStringLiteral("x")});
    ASSERT_TRUE(ExportListToText(list, QStringLiteral("T"), QString()));
    EXPECT_EQ(bytesOf(target), "keep me");
    EXPECT_FALSE(QFileInfo(textFile()).isSymLink());
    EXPECT_EQ(bytesOf(textFile()), "T\r\nx\r\n\r\n");
}

TEST_F(ExportFiles, UnwritableFolderShowsErrorAndOpensNothing) {
    // A folder that does not exist, and a "folder" that is a file: both fail
    // even for a user whom permissions do not stop.
    const QString plainFile = temp.file(QStringLiteral("not-a-folder"));
    {
        // Opening for writing creates the file, and it stays empty; the last check of the test
        // relies on that.
        QFile f(plainFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString folders[] = {temp.file(QStringLiteral("missing/deeper")), plainFile};
    for (const QString& folder : folders) {
        // A fresh record for each folder, so that the counts below cover just the two exports of
        // this round. It receives the calls in place of the fixture's dialogs.
        RecordingDialogs local;
        ScopedEnv bad("TEMP", folder);
        EXPECT_FALSE(ExportGridToText(smallGrid(), QStringLiteral("T"), true, QString(), false,
                                      kAllColumns));
        EXPECT_FALSE(ExportGridToHtml(smallGrid(), QStringLiteral("T"), true, QString(), false,
                                      kAllColumns));
        EXPECT_TRUE(local.opened.empty());
        // One message for each failed export. The ASSERT protects the two index accesses that
        // follow.
        ASSERT_EQ(local.messages.size(), 2u);
        EXPECT_EQ(local.messages[0].title, QStringLiteral("Error!"));
        EXPECT_EQ(local.messages[1].title, QStringLiteral("Error!"));
    }
    // Using the file as a folder must not have changed it either.
    EXPECT_EQ(bytesOf(plainFile), "");
}

TEST_F(ExportFiles, GivenPathIsUsedAndRelativeToCurrentFolder) {
    // The current folder belongs to the whole process, so it has to be put back for the tests that
    // run later.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(temp.path()));
    // The result is kept and checked only after the folder is restored: an ASSERT that failed here
    // would leave the test at once, with the process still in the temporary folder.
    const bool ok = ExportGridToHtml(twoRowGrid(), QStringLiteral("Stats for Ann"), false,
                                     QStringLiteral("Ann.html"), false, kAllColumns);
    QDir::setCurrent(before);
    ASSERT_TRUE(ok);
    const QString written = temp.file(QStringLiteral("Ann.html"));
    EXPECT_EQ(bytesOf(written),
              "<html><head>Stats for Ann</head><body><p><table>"
              "<tr><td>Player</td><td>Pts</td></tr><tr><td>Ann</td><td>12</td></tr>"
              "</table></body></html>\r\n");
    // A given path takes the place of the fixed file, so that one must not appear as well.
    EXPECT_FALSE(QFileInfo::exists(htmlFile()));
    // The export was given the bare name Ann.html, yet the path it opens is the full one, which
    // stays valid after the current folder has changed back.
    expectOpenedOnly(written);
}

TEST_F(ExportFiles, DetailWindowTextExport) {
    // The text passed in already ends in CR LF and the file holds one more, so writeTempExport
    // adds a line end of its own. Tabs and inner line ends come out unchanged.
    ASSERT_TRUE(writeTempExport(kTextExportName,
                                QStringLiteral("Łukasz versus The World!\r\n\r\nA\tB\t\r\n")));
    EXPECT_EQ(bytesOf(textFile()), "Łukasz versus The World!\r\n\r\nA\tB\t\r\n\r\n");
    expectOpenedOnly(textFile());

    ScopedEnv bad("TEMP", temp.file(QStringLiteral("missing")));
    EXPECT_FALSE(writeTempExport(kTextExportName, QStringLiteral("x")));
    // Still the one entry from the successful export above: a failed write opens nothing.
    EXPECT_EQ(dialogs.opened.size(), 1u);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Error!"));
}

}  // namespace
