/*
 * Draws a tournament diagram, groups and knock-out tree, as an image in two phases. layout() first
 * works out where each box goes and how large the picture must be; the draw functions then paint
 * at those places without moving anything. Both phases count heights separately, so a change to
 * the spacing in a draw function needs the same change in its measuring counterpart.
 * diagramPicture() reads the diagram from the database and draws it, and sixteenColours() reduces
 * a finished picture to the fixed palette.
 */
#include "windows/diagrams/DiagramPicture.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>

#include "platform/text/CaseFold.h"

namespace orvex::windows {

namespace {

// The sixteen colours of the pictures.
const QList<QRgb> kPalette = {
    qRgb(0, 0, 0),     qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(192, 192, 192),
    qRgb(0, 0, 128),   qRgb(0, 0, 255),     qRgb(0, 128, 0),     qRgb(0, 255, 0),
    qRgb(128, 0, 0),   qRgb(255, 0, 0),     qRgb(128, 128, 0),   qRgb(255, 255, 0),
    qRgb(0, 128, 128), qRgb(0, 255, 255),   qRgb(128, 0, 128),   qRgb(255, 0, 255),
};
// Each of these colours is also an entry of kPalette, so sixteenColours() keeps them exactly. A
// colour outside the palette would be replaced by its nearest entry.
const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kHeader(0, 0, 128);
const QColor kShade(192, 192, 192);
const QColor kLine(128, 128, 128);
const QColor kWinner(0, 128, 0);
const QColor kMissing(128, 0, 0);

constexpr int kLineHeight = 14;
constexpr int kMargin = 6;
constexpr int kTitleHeight = 18;        // the picture's title bar
constexpr int kTop = kTitleHeight + 4;  // where the boxes start
constexpr int kBarHeight = 16;          // a group's or a round's title bar
constexpr int kGroupMinWidth = 300;
// Less the 12 pixels of side margin this leaves 298, room for one game column of 290, so a group
// beside a tree lists its games in a single column.
constexpr int kStackedGroupWidth = 310;  // groups beside a knock-out tree
constexpr int kGameColumnWidth = 290;    // one column of a group's games
// A knock-out game's box: at least this wide, wider where the picture
// leaves room beside the lines, so that more names show whole.
constexpr int kMatchWidth = 200;
constexpr int kMatchMaxWidth = 260;
constexpr int kRoomForLines = 100;
constexpr int kMatchHeight = 44;
constexpr int kMatchGap = 10;
constexpr int kColumnGap = 40;  // the least room between two rounds, for the lines
constexpr int kTreeMargin = 10;
constexpr int kWinnerCaption = 16;  // above the final: who won

// The league table's columns: their widths (the player's takes the rest)
// and headers.
constexpr std::array<int, 9> kTableWidths{18, 0, 22, 22, 22, 22, 26, 26, 28};
// Same order as kTableWidths and as the cells drawTable() passes; the three must change together.
// The fixed widths add up to 186 pixels.
constexpr std::array<const char*, 9> kTableHeads{"P", "Player", "G",  "W",  "D",
                                                 "L", "GS",     "GC", "Pts"};
constexpr int kMaxTableWidth = 440;

// Sized in pixels, not points, so the text does not grow with the screen's resolution while the
// box sizes around it stay fixed.
QFont font(bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    f.setBold(bold);
    // Sixteen colours: no shades of grey around the letters.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// The extra pixel gives a text a little slack where this width becomes the width of its own
// rectangle, since drawText() shortens whatever is wider than that.
int textWidth(const QString& text, bool bold = false) {
    return QFontMetrics(font(bold)).horizontalAdvance(text) + 1;
}

// One line of text in a rectangle, cut short with an ellipsis when it does
// not fit.
void drawText(QPainter& p, const QRect& r, const QString& text, Qt::Alignment align, bool bold,
              const QColor& colour) {
    // Callers subtract margins and other texts from a width, so nothing may be left for this one.
    if (r.width() <= 0) return;
    const QFont f = font(bold);
    p.setFont(f);
    p.setPen(colour);
    const QString shown = QFontMetrics(f).elidedText(text, Qt::ElideRight, r.width());
    p.drawText(r, align | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

// A note's lines, broken between words to fit the width.
QStringList wrapped(const QString& text, int width) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A single word wider than the line is not broken; it gets a line of its own, which
            // drawText() then shortens. An empty paragraph still yields an empty line, so blank
            // lines in a note are kept.
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && textWidth(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines;
}

// Has to agree with drawNote(): the same wrapping width, and 8 pixels for the 4 above and 4 below
// the text. Three lines take 3 * 14 + 8 = 50 pixels.
int noteHeight(const QString& note, int width) {
    return static_cast<int>(wrapped(note, width - 12).size()) * kLineHeight + 8;
}

// What the database lacks, in the box's own place.
void drawNote(QPainter& p, int x, int y, int width, const QString& note) {
    const QStringList lines = wrapped(note, width - 12);
    for (int i = 0; i < lines.size(); ++i)
        drawText(p, QRect(x + 6, y + 4 + i * kLineHeight, width - 12, kLineHeight), lines[i],
                 Qt::AlignHCenter, false, kMissing);
}

void titleBar(QPainter& p, const QRect& r, const QString& text) {
    p.fillRect(r, kHeader);
    drawText(p, r.adjusted(4, 0, -4, 0), text, Qt::AlignHCenter, true, kPaper);
}

// An outline one pixel wide is painted one pixel beyond the rectangle's width and height; drawing
// it one smaller keeps the border inside r.
void box(QPainter& p, const QRect& r) {
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// Goals that are not known give an empty text, so a league game without a result shows only the
// dash.
QString goalsText(const std::optional<int>& goals) {
    return goals ? QString::number(*goals) : QString();
}

// ---- Groups --------------------------------------------------------------

struct GroupShape {
    int width = 0;
    int gameColumns = 1;
    int gameRows = 0;
    int height = 0;
};

// Computes the size that drawGroup() later fills, so both must add the same parts in the same
// order: title bar, note, games, table.
GroupShape measureGroup(const DiagramGroup& g, int width) {
    GroupShape s;
    s.width = width;
    const int games = static_cast<int>(g.games.size());
    // A long round's games side by side, as many columns as the box holds,
    // at least six games to a column.
    s.gameColumns = std::clamp((games + 5) / 6, 1, std::max(1, (width - 12) / kGameColumnWidth));
    // Rounded up, so that the last games get a row too. With 14 games in a box 610 wide, three
    // columns are wanted but only two fit, which gives 7 rows. No games give one column and no
    // rows.
    s.gameRows = (games + s.gameColumns - 1) / s.gameColumns;
    s.height = kBarHeight + 6 + s.gameRows * kLineHeight + 6;
    if (!g.missing.isEmpty()) s.height += noteHeight(g.missing, width);
    // The 8 pixels hold the rule between games and table with the space around it; the extra row
    // is the table's header.
    if (!g.table.empty()) s.height += 8 + static_cast<int>(g.table.size() + 1) * kLineHeight;
    return s;
}

// A league game: both names (each shortened only as far as the other
// leaves no room) and the score with the game's remark.
void drawGroupGame(QPainter& p, const QRect& r, const DiagramGame& g) {
    QString score = goalsText(g.goalsHome) + QLatin1Char('-') + goalsText(g.goalsAway);
    if (!g.extra.isEmpty()) score += QLatin1Char(' ') + g.extra;
    // A long remark may take at most a third of the row, so that the names keep the rest.
    const int scoreWidth = std::min(textWidth(score), r.width() / 3);
    drawText(p, QRect(r.right() - scoreWidth + 1, r.y(), scoreWidth, r.height()), score,
             Qt::AlignRight, false, kInk);
    const QString dash = QStringLiteral(" - ");
    const int dashWidth = textWidth(dash);
    const int room = r.width() - scoreWidth - 8 - dashWidth;
    const int homeWidth = textWidth(g.home), awayWidth = textWidth(g.away);
    // Half each is the fallback when both names are too long. With 200 pixels of room, names of 80
    // and 90 both show whole; for 150 and 60 the home name gets the 140 left over; for 70 and 180
    // the home name shows whole and the away name is cut to 130; 150 and 160 get 100 each.
    int homeRoom = room / 2;
    if (homeWidth + awayWidth <= room || homeWidth < room / 2)
        homeRoom = homeWidth;
    else if (awayWidth < room - room / 2)
        homeRoom = room - awayWidth;
    // The dash right after the home name as it is shown, shortened or not.
    const QString home =
        QFontMetrics(font(false)).elidedText(g.home, Qt::ElideRight, std::max(homeRoom, 0));
    const int homeShown = std::min(textWidth(home), homeRoom);
    drawText(p, QRect(r.x(), r.y(), homeShown, r.height()), home, Qt::AlignLeft, false, kInk);
    drawText(p, QRect(r.x() + homeShown, r.y(), dashWidth, r.height()), dash, Qt::AlignLeft, false,
             kInk);
    drawText(p, QRect(r.x() + homeShown + dashWidth, r.y(), room - homeShown, r.height()), g.away,
             Qt::AlignLeft, false, kInk);
}

// The league table; who goes through in bold green.
int drawTable(QPainter& p, int x, int y, int width, const std::vector<StandingRow>& rows) {
    int fixed = 0;
    for (int w : kTableWidths) fixed += w;
    // A table 298 wide leaves 298 - 186 = 112 pixels for the player. The minimum of 40 wins over
    // the given width, so a very narrow table would run past it.
    const int playerWidth = std::max(40, width - fixed);
    const auto line = [&](const std::array<QString, 9>& cells, bool bold, const QColor& colour) {
        int cx = x;
        for (size_t c = 0; c < cells.size(); ++c) {
            const int w = c == 1 ? playerWidth : kTableWidths[c];
            const bool name = c == 1;
            drawText(p, QRect(cx + (name ? 6 : 0), y, w - (name ? 6 : 2), kLineHeight), cells[c],
                     name ? Qt::AlignLeft : Qt::AlignRight, bold, colour);
            cx += w;
        }
        // y is the function's own parameter, captured by reference: each call of line() moves it
        // down one row, and after the last row it is the table's bottom edge.
        y += kLineHeight;
    };
    p.fillRect(QRect(x, y, playerWidth + fixed, kLineHeight), kShade);
    std::array<QString, 9> heads;
    for (size_t c = 0; c < heads.size(); ++c) heads[c] = QString::fromLatin1(kTableHeads[c]);
    line(heads, true, kInk);
    for (const StandingRow& r : rows)
        line({r.pos, r.player, r.g, r.w, r.d, r.l, r.gs, r.gc, r.pts}, r.goesThrough,
             r.goesThrough ? kWinner : kInk);
    return y;
}

void drawGroup(QPainter& p, const QPoint& at, const GroupShape& s, const DiagramGroup& g) {
    const int x = at.x();
    int y = at.y();
    box(p, QRect(x, y, s.width, s.height));
    titleBar(p, QRect(x + 1, y + 1, s.width - 2, kBarHeight), g.title);
    y += kBarHeight + 4;
    if (!g.missing.isEmpty()) {
        drawNote(p, x, y, s.width, g.missing);
        y += noteHeight(g.missing, s.width);
    }
    const int columnWidth = (s.width - 12) / s.gameColumns;
    for (size_t i = 0; i < g.games.size(); ++i) {
        // Games run down the first column before the next one starts: with 7 rows, the eighth game
        // heads the second column. Inside this loop there is at least one game, so gameRows is not
        // 0.
        const int column = static_cast<int>(i) / s.gameRows;
        const int row = static_cast<int>(i) % s.gameRows;
        // A column with another to its right gives up 12 pixels, which keep its scores apart from
        // the next column's home names.
        drawGroupGame(p,
                      QRect(x + 6 + column * columnWidth, y + row * kLineHeight,
                            columnWidth - (column + 1 < s.gameColumns ? 12 : 0), kLineHeight),
                      g.games[i]);
    }
    y += s.gameRows * kLineHeight + 4;
    if (g.table.empty()) return;
    p.setPen(kLine);
    p.drawLine(x + 4, y, x + s.width - 5, y);
    y += 4;
    drawTable(p, x + 6, y, std::min(s.width - 12, kMaxTableWidth), g.table);
}

// ---- Knock-out trees -----------------------------------------------------

// Where the rows of a match's box lie: the label, then the home and away
// players.
constexpr int kLabelRow = 1;
// The three rows start at 1, 15 and 29, each 14 high, and so end at 43, just above the bottom
// border of a box 44 high. joinMatches() uses the same offsets to meet the players' rows.
constexpr int kHomeRow = 15;
constexpr int kAwayRow = 29;

void drawMatch(QPainter& p, const QPoint& at, int width, const BracketMatch& m) {
    const int x = at.x(), y = at.y();
    box(p, QRect(x, y, width, kMatchHeight));
    p.fillRect(QRect(x + 1, y + kLabelRow, width - 2, kLineHeight), kShade);
    const DiagramGame& g = m.game;
    // The remark is measured first and takes at most half the box; the label gets what is left.
    const int extraWidth = g.extra.isEmpty() ? 0 : std::min(textWidth(g.extra), width / 2);
    drawText(p, QRect(x + 5, y + kLabelRow, width - 10 - extraWidth - 4, kLineHeight), m.label,
             Qt::AlignLeft, true, kInk);
    if (extraWidth > 0)
        drawText(p, QRect(x + width - 5 - extraWidth, y + kLabelRow, extraWidth, kLineHeight),
                 g.extra, Qt::AlignRight, false, kInk);
    const auto side = [&](int top, const QString& name, const std::optional<int>& goals, bool won) {
        const QColor colour = won ? kWinner : kInk;
        drawText(p, QRect(x + 6, y + top, width - 40, kLineHeight), name, Qt::AlignLeft, won,
                 colour);
        drawText(p, QRect(x + width - 32, y + top, 26, kLineHeight), goalsText(goals),
                 Qt::AlignRight, won, colour);
    };
    // A winner of 0 means the home side and 1 the away side; with another value both names stay
    // plain black.
    side(kHomeRow, g.home, g.goalsHome, g.winner == 0);
    side(kAwayRow, g.away, g.goalsAway, g.winner == 1);
}

// Where everything goes; the picture's size follows from it.
struct Layout {
    int width = 0;
    int height = 0;
    // groupAt and groupShapes run parallel to the diagram's groups, columnX and columnGap to its
    // columns, and matchAt is indexed by column, then match. The draw functions index them without
    // checking, so placing must fill an entry for each item.
    std::vector<QPoint> groupAt;
    std::vector<GroupShape> groupShapes;
    int matchWidth = kMatchWidth;
    std::vector<int> columnX;
    std::vector<int> columnGap;
    std::vector<std::vector<QPoint>> matchAt;
};

// Changes bracketLeft only when groups stand beside a tree; otherwise the tree keeps the left edge
// the caller set.
void placeGroups(const Diagram& d, Layout& l, int* bracketLeft) {
    const size_t k = d.groups.size();
    if (k == 0) return;
    if (!d.columns.empty()) {
        // Beside a tree: one above the other on the left.
        int y = kTop;
        for (const DiagramGroup& g : d.groups) {
            l.groupShapes.push_back(measureGroup(g, kStackedGroupWidth));
            l.groupAt.emplace_back(kTreeMargin, y);
            y += l.groupShapes.back().height + 12;
            // y already includes the space to a next group, so 12 comes off again for the last
            // one.
            l.height = std::max(l.height, y - 12 + kMargin);
        }
        *bracketLeft = kTreeMargin + kStackedGroupWidth + kColumnGap;
        return;
    }
    // Side by side, as many to a row as the picture's width holds.
    const int maxPerRow = std::max(1, (d.width - kMargin) / (kGroupMinWidth + kMargin));
    // A picture 1000 wide holds (1000 - 6) / 306 = 3 groups to a row, each (1000 - 24) / 3 = 325
    // wide. A fourth group starts a second row at the same width. If not even one group of 300
    // fits, the picture is made wider instead.
    const int perRow = std::min(static_cast<int>(k), maxPerRow);
    const int width = std::max(kGroupMinWidth, (d.width - kMargin * (perRow + 1)) / perRow);
    l.width = std::max(l.width, kMargin + perRow * (width + kMargin));
    int y = kTop;
    for (size_t first = 0; first < k; first += static_cast<size_t>(perRow)) {
        int rowHeight = 0;
        for (size_t i = first; i < std::min(k, first + static_cast<size_t>(perRow)); ++i) {
            l.groupShapes.push_back(measureGroup(d.groups[i], width));
            l.groupAt.emplace_back(kMargin + static_cast<int>(i - first) * (width + kMargin), y);
            rowHeight = std::max(rowHeight, l.groupShapes.back().height);
        }
        // The tallest group sets the row's height, so the next row clears them all.
        y += rowHeight + kMargin;
    }
    l.height = std::max(l.height, y);
}

// Where a column's games may begin: below its title bar and, if there is one, its note. The
// spacing follows drawTree(), which puts the note 4 pixels under the bar. Without a note this is
// 22 + 16 + 8 = 46.
int columnTop(const BracketColumn& c, int width) {
    int top = kTop + kBarHeight + 8;
    if (!c.missing.isEmpty()) top += noteHeight(c.missing, width) + 4;
    return top;
}

void placeTree(const Diagram& d, Layout& l, int left) {
    const size_t m = d.columns.size();
    if (m == 0) return;
    const int room = d.width - kTreeMargin - left;
    const int columns = static_cast<int>(m);
    // With 980 pixels of room, four columns would get (980 - 300) / 4 = 170 and are raised to 200,
    // which leaves gaps of 60. Five columns also stay at 200 with the least gap of 40, and the
    // picture grows to 1180.
    const int w =
        std::clamp((room - (columns - 1) * kRoomForLines) / columns, kMatchWidth, kMatchMaxWidth);
    l.matchWidth = w;
    // A single column has no gap and is centred in the room instead.
    int gap = 0;
    if (m > 1)
        gap = std::max(kColumnGap, (room - columns * w) / (columns - 1));
    else
        left += std::max(0, (room - w) / 2);
    for (size_t c = 0; c < m; ++c) {
        l.columnX.push_back(left + static_cast<int>(c) * (w + gap));
        l.columnGap.push_back(gap);
    }
    l.width = std::max(l.width, l.columnX.back() + w + kTreeMargin);

    l.matchAt.resize(m);
    int bottom = 0;
    // The first round spread evenly down the picture; every later game
    // level with the games that feed it, or below the one above it.
    const std::vector<BracketMatch>& first = d.columns[0].matches;
    if (!first.empty()) {
        const int top = columnTop(d.columns[0], w);
        // A picture 700 high with four games from 46 down gives each a span of 162, with its box
        // centred in it: the first at 105, the second at 267. Many games keep at least 54 each,
        // and the picture grows.
        const int span = std::max(kMatchHeight + kMatchGap,
                                  (d.height - kMargin - top) / static_cast<int>(first.size()));
        for (size_t i = 0; i < first.size(); ++i) {
            const int y = top + static_cast<int>(i) * span + (span - kMatchHeight) / 2;
            l.matchAt[0].emplace_back(l.columnX[0], y);
            bottom = std::max(bottom, y + kMatchHeight);
        }
    }
    // Columns go from left to right because a game's height comes from earlier columns, whose
    // places must be settled first.
    for (size_t c = 1; c < m; ++c) {
        const int top = columnTop(d.columns[c], w);
        int below = top - kMatchGap;  // the bottom of the game above
        for (size_t i = 0; i < d.columns[c].matches.size(); ++i) {
            int sum = 0, feeders = 0;
            for (size_t fc = 0; fc < c; ++fc)
                for (size_t fi = 0; fi < d.columns[fc].matches.size(); ++fi) {
                    const BracketMatch& f = d.columns[fc].matches[fi];
                    // Only winners' links count as feeders; a game reached by losers alone is
                    // placed as if nothing fed it.
                    if (f.winnerColumn == static_cast<int>(c) &&
                        f.winnerMatch == static_cast<int>(i)) {
                        sum += l.matchAt[fc][fi].y() + kMatchHeight / 2;
                        ++feeders;
                    }
                }
            // The first game of the last column moves down to make room for the winner's caption
            // that drawTree() writes above it.
            const bool caption = c + 1 == m && i == 0 && !d.winner.isEmpty();
            const int least = below + kMatchGap + (caption ? kWinnerCaption : 0);
            // Feeders at 105 and 267 have their centres at 127 and 289; the mean is 208, so this
            // box starts at 186, halfway between them. Without feeders it goes under the game
            // above, with 14 pixels more space.
            int y = feeders > 0 ? sum / feeders - kMatchHeight / 2 : least + (i > 0 ? 14 : 0);
            // The middle of the feeders gives way when it would overlap the game above or the
            // column's title and note.
            y = std::max(y, least);
            l.matchAt[c].emplace_back(l.columnX[c], y);
            below = y + kMatchHeight;
            bottom = std::max(bottom, below);
        }
    }
    l.height = std::max(l.height, bottom + kMargin);
}

// Starts from the diagram's own size and only grows it. The groups come first, because they decide
// where the tree's left edge is. When the whole diagram is missing nothing is placed, and
// drawDiagram() must not look up any places.
Layout layout(const Diagram& d) {
    Layout l;
    l.width = d.width;
    l.height = d.height;
    if (!d.missing.isEmpty()) return l;
    int bracketLeft = kTreeMargin;
    placeGroups(d, l, &bracketLeft);
    placeTree(d, l, bracketLeft);
    return l;
}

// A line from a game to where one of its players plays next, leaving the
// box at his row and entering the next box at his row there; the loser's
// (to a match for a lower place) dotted, and bending a little further on.
void joinMatches(QPainter& p, const Diagram& d, const Layout& l, size_t c, size_t i, int toColumn,
                 int toMatch, const QString& player, bool winner) {
    // A negative column means that this player has no further game.
    if (toColumn < 0) return;
    const QPoint from = l.matchAt[c][i];
    const QPoint to = l.matchAt[static_cast<size_t>(toColumn)][static_cast<size_t>(toMatch)];
    // A name that is not the home player's is taken to be the away player's, so a line still ends
    // at the lower row when the name matches neither.
    const auto rowOf = [&](const DiagramGame& g) {
        return (text::sameName(g.home, player) ? kHomeRow : kAwayRow) + kLineHeight / 2;
    };
    const DiagramGame& target =
        d.columns[static_cast<size_t>(toColumn)].matches[static_cast<size_t>(toMatch)].game;
    const QPoint start(from.x() + l.matchWidth - 1, from.y() + rowOf(d.columns[c].matches[i].game));
    const QPoint end(to.x(), to.y() + rowOf(target));
    // The 6 pixels keep a loser's vertical stretch from lying on the winner's when both leave the
    // same round.
    const int bend = start.x() + l.columnGap[c] / 2 + (winner ? 0 : 6);
    QPen pen(kLine);
    pen.setStyle(winner ? Qt::SolidLine : Qt::DotLine);
    p.setPen(pen);
    p.drawLine(start, QPoint(bend, start.y()));
    p.drawLine(QPoint(bend, start.y()), QPoint(bend, end.y()));
    p.drawLine(QPoint(bend, end.y()), end);
}

void drawTree(QPainter& p, const Diagram& d, const Layout& l) {
    for (size_t c = 0; c < d.columns.size(); ++c) {
        const BracketColumn& column = d.columns[c];
        titleBar(p, QRect(l.columnX[c], kTop, l.matchWidth, kBarHeight), column.title);
        if (!column.missing.isEmpty())
            drawNote(p, l.columnX[c], kTop + kBarHeight + 4, l.matchWidth, column.missing);
    }
    // Lines go in before the boxes, whose white filling then covers a line that passes behind them
    // on its way to a later round. The loser's line comes first, so a winner's solid line from the
    // same game lies over the dotted one.
    for (size_t c = 0; c < d.columns.size(); ++c)
        for (size_t i = 0; i < d.columns[c].matches.size(); ++i) {
            const BracketMatch& m = d.columns[c].matches[i];
            joinMatches(p, d, l, c, i, m.loserColumn, m.loserMatch, m.game.loserName(), false);
            joinMatches(p, d, l, c, i, m.winnerColumn, m.winnerMatch, m.game.winnerName(), true);
        }
    for (size_t c = 0; c < d.columns.size(); ++c)
        for (size_t i = 0; i < d.columns[c].matches.size(); ++i)
            drawMatch(p, l.matchAt[c][i], l.matchWidth, d.columns[c].matches[i]);
    if (!d.winner.isEmpty() && !d.columns.back().matches.empty()) {
        // Whole where the room before the box allows: a long name starts
        // further left.
        const QPoint at = l.matchAt.back().front();
        const QString caption = QStringLiteral("Winner: ") + d.winner;
        // The caption may reach back into the gap before the last column, but stops 12 pixels
        // short of the column before.
        const int before = d.columns.size() > 1 ? l.columnGap.back() - 12 : 0;
        const int width = std::min(textWidth(caption, true), l.matchWidth + before);
        // A caption no wider than the box starts at its left edge; a wider one ends at its right
        // edge. With a box of 200 and a gap of 60, up to 248 pixels are allowed, and a caption of
        // 230 starts 30 to the left.
        const int left = std::min(at.x(), at.x() + l.matchWidth - width);
        drawText(p,
                 QRect(left, at.y() - kWinnerCaption, std::max(width, l.matchWidth), kLineHeight),
                 caption, Qt::AlignLeft, true, kWinner);
    }
}

}  // namespace

QImage drawDiagram(const Diagram& d) {
    // Needed before the image exists, since the layout may have made the picture larger than the
    // diagram asked for.
    const Layout l = layout(d);
    QImage image(l.width, l.height, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter p(&image);
    titleBar(p, QRect(0, 0, l.width, kTitleHeight), d.title);
    if (!d.missing.isEmpty()) {
        // A diagram that is missing as a whole shows only its title and one centred note, at most
        // 400 wide. The 8 added to the height are split evenly above and below the text.
        const int width = std::min(l.width - 2 * kMargin, 400);
        const int height = noteHeight(d.missing, width) + 8;
        const QRect r((l.width - width) / 2, (l.height - height) / 2, width, height);
        box(p, r);
        drawNote(p, r.x(), r.y() + 4, r.width(), d.missing);
        return image;
    }
    for (size_t i = 0; i < d.groups.size(); ++i)
        drawGroup(p, l.groupAt[i], l.groupShapes[i], d.groups[i]);
    drawTree(p, d, l);
    return image;
}

QImage diagramPicture(db::Database& db, const QString& name) {
    const std::optional<Diagram> d = readDiagram(db, name);
    // A null image tells the caller that no diagram was read for this name.
    return d ? drawDiagram(*d) : QImage();
}

QImage sixteenColours(const QImage& picture) {
    // The flags ask for the nearest palette colour at each pixel instead of a dither pattern,
    // which would break up the thin letters and lines.
    return picture.convertToFormat(QImage::Format_Indexed8, kPalette,
                                   Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace orvex::windows
