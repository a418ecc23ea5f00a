// orvex-diagrams FOLDER: draws the program's diagram bitmaps (the Groningen
// VII phases and the World Cup I and II playoff and playout trees) as
// 16-colour PNG files of their fixed pixel sizes. The games, scores and
// tables are made up, drawn from a fixed seed, so that every run writes the
// same pictures.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The 16 colours of the pictures.
const QList<QRgb> kPalette = {
    qRgb(0, 0, 0),     qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(192, 192, 192),
    qRgb(0, 0, 128),   qRgb(0, 0, 255),     qRgb(0, 128, 0),     qRgb(0, 255, 0),
    qRgb(128, 0, 0),   qRgb(255, 0, 0),     qRgb(128, 128, 0),   qRgb(255, 255, 0),
    qRgb(0, 128, 128), qRgb(0, 255, 255),   qRgb(128, 0, 128),   qRgb(255, 0, 255),
};
const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kHeader(0, 0, 128);
const QColor kShade(192, 192, 192);
const QColor kLine(128, 128, 128);
const QColor kWinner(0, 128, 0);

constexpr int kLineHeight = 14;

QFont font(bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

struct Game {
    QString a, b;
    int goalsA = 0, goalsB = 0;
    QString winner() const { return goalsA >= goalsB ? a : b; }
    QString loser() const { return goalsA >= goalsB ? b : a; }
};

struct Standing {
    QString player;
    int g = 0, w = 0, d = 0, l = 0, gs = 0, gc = 0;
    int pts() const { return 3 * w + d; }
};

QRandomGenerator rng(2002);

int goals() {
    static const int spread[] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5, 6};
    return spread[rng.bounded(static_cast<int>(std::size(spread)))];
}

Game play(const QString& a, const QString& b, bool decided) {
    Game g{a, b, goals(), goals()};
    // A knock-out game ends with a winner.
    while (decided && g.goalsA == g.goalsB) {
        g.goalsA += static_cast<int>(rng.bounded(2));
        g.goalsB += static_cast<int>(rng.bounded(2));
    }
    return g;
}

struct Group {
    QString name;
    std::vector<Game> games;
    std::vector<Standing> table;
};

Group playGroup(const QString& name, const QStringList& players) {
    Group group{name, {}, {}};
    for (int i = 0; i < players.size(); ++i)
        for (int j = i + 1; j < players.size(); ++j)
            group.games.push_back(play(players[i], players[j], false));
    for (const QString& p : players) group.table.push_back(Standing{p});
    for (const Game& g : group.games) {
        for (Standing& s : group.table) {
            const bool home = s.player == g.a;
            if (!home && s.player != g.b) continue;
            const int f = home ? g.goalsA : g.goalsB;
            const int a = home ? g.goalsB : g.goalsA;
            ++s.g;
            s.gs += f;
            s.gc += a;
            if (f > a)
                ++s.w;
            else if (f == a)
                ++s.d;
            else
                ++s.l;
        }
    }
    std::stable_sort(group.table.begin(), group.table.end(),
                     [](const Standing& x, const Standing& y) {
                         if (x.pts() != y.pts()) return x.pts() > y.pts();
                         if (x.gs - x.gc != y.gs - y.gc) return x.gs - x.gc > y.gs - y.gc;
                         return x.gs > y.gs;
                     });
    return group;
}

QStringList qualified(const Group& g, int from, int count) {
    QStringList out;
    for (int i = from; i < from + count && i < static_cast<int>(g.table.size()); ++i)
        out << g.table[static_cast<size_t>(i)].player;
    return out;
}

void headerBar(QPainter& p, const QRect& r, const QString& text) {
    p.fillRect(r, kHeader);
    p.setPen(kPaper);
    p.setFont(font(true));
    p.drawText(r, Qt::AlignCenter, text);
}

// A group: its name, its games and its league table, in a box of the given
// width; returns the height used.
int drawGroup(QPainter& p, int x, int y, int width, const Group& g) {
    const int games = static_cast<int>(g.games.size());
    const int height =
        18 + games * kLineHeight + 8 + (static_cast<int>(g.table.size()) + 1) * kLineHeight + 6;
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawRect(x, y, width - 1, height - 1);
    headerBar(p, QRect(x + 1, y + 1, width - 2, 16), g.name);
    int line = y + 18;
    p.setFont(font());
    for (const Game& game : g.games) {
        p.setPen(kInk);
        p.drawText(QRect(x + 6, line, width - 60, kLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   game.a + QStringLiteral(" - ") + game.b);
        p.drawText(QRect(x + width - 50, line, 44, kLineHeight), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1-%2").arg(game.goalsA).arg(game.goalsB));
        line += kLineHeight;
    }
    line += 4;
    p.setPen(kLine);
    p.drawLine(x + 4, line, x + width - 5, line);
    line += 4;
    const int cols[] = {14, 110, 24, 24, 24, 24, 28, 28, 30};
    const char* heads[] = {"P", "Player", "G", "W", "D", "L", "GS", "GC", "Pts"};
    const auto row = [&](const QStringList& cells, bool bold, const QColor& colour) {
        int cx = x + 6;
        p.setFont(font(bold));
        p.setPen(colour);
        for (int c = 0; c < cells.size(); ++c) {
            const int w = cols[c] * (width - 12) / 306;
            const int pad = c == 1 ? 8 : 0;
            p.drawText(QRect(cx + pad, line, w - pad, kLineHeight),
                       (c == 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, cells[c]);
            cx += w;
        }
        line += kLineHeight;
    };
    QStringList head;
    for (const char* h : heads) head << QString::fromLatin1(h);
    p.fillRect(QRect(x + 4, line, width - 8, kLineHeight), kShade);
    row(head, true, kInk);
    int place = 1;
    for (const Standing& s : g.table) {
        const auto n = [](int v) { return QString::number(v); };
        row({n(place), s.player, n(s.g), n(s.w), n(s.d), n(s.l), n(s.gs), n(s.gc), n(s.pts())},
            place == 1, place == 1 ? kWinner : kInk);
        ++place;
    }
    return height;
}

constexpr int kMatchWidth = 200;
constexpr int kMatchHeight = 44;

// A knock-out game: its label, both players and their goals, the winner in
// bold. Returns the box's right middle point, where a line leaves it.
QPoint drawMatch(QPainter& p, int x, int y, const QString& label, const Game& g) {
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawRect(x, y, kMatchWidth - 1, kMatchHeight - 1);
    p.fillRect(QRect(x + 1, y + 1, kMatchWidth - 2, 14), kShade);
    p.setFont(font(true));
    p.drawText(QRect(x + 5, y + 1, kMatchWidth - 10, 14), Qt::AlignLeft | Qt::AlignVCenter, label);
    const auto side = [&](int top, const QString& name, int goals, bool won) {
        p.setFont(font(won));
        p.setPen(won ? kWinner : kInk);
        p.drawText(QRect(x + 6, top, kMatchWidth - 40, kLineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, name);
        p.drawText(QRect(x + kMatchWidth - 32, top, 26, kLineHeight),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(goals));
    };
    const bool aWon = g.goalsA > g.goalsB;
    side(y + 15, g.a, g.goalsA, aWon);
    side(y + 29, g.b, g.goalsB, !aWon);
    return QPoint(x + kMatchWidth - 1, y + kMatchHeight / 2);
}

// Joins a game's box to the box its winner goes on to.
void connect(QPainter& p, QPoint from, QPoint to) {
    p.setPen(kLine);
    const int mid = (from.x() + to.x()) / 2;
    p.drawLine(from, QPoint(mid, from.y()));
    p.drawLine(QPoint(mid, from.y()), QPoint(mid, to.y()));
    p.drawLine(QPoint(mid, to.y()), to);
}

void columnTitle(QPainter& p, int x, int y, int width, const QString& text) {
    headerBar(p, QRect(x, y, width, 16), text);
}

QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kPaper);
    return image;
}

bool save(const QImage& image, const QString& folder, const QString& name) {
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, kPalette,
                                                 Qt::ThresholdDither | Qt::AvoidDither);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!indexed.save(path, "PNG")) {
        std::fprintf(stderr, "orvex-diagrams: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A playoff tree: four quarter finals, two semi finals, the finals for 1st
// and 3rd place.
QImage playoffTree(int width, int height, const QString& title, const QStringList& eight) {
    QImage image = canvas(width, height);
    QPainter p(&image);
    const int colGap = (width - 3 * kMatchWidth - 20) / 2;
    const int x1 = 10, x2 = x1 + kMatchWidth + colGap, x3 = x2 + kMatchWidth + colGap;
    columnTitle(p, 0, 0, width, title);
    columnTitle(p, x1, 22, kMatchWidth, QStringLiteral("Quarter Finals"));
    columnTitle(p, x2, 22, kMatchWidth, QStringLiteral("Semi Finals"));
    columnTitle(p, x3, 22, kMatchWidth, QStringLiteral("Finals"));
    std::vector<Game> quarters;
    std::vector<QPoint> quarterOut;
    const int top = 46, span = (height - top) / 4;
    for (int i = 0; i < 4; ++i) {
        quarters.push_back(play(eight[i], eight[7 - i], true));
        quarterOut.push_back(drawMatch(p, x1, top + i * span + (span - kMatchHeight) / 2,
                                       QStringLiteral("Quarter Final %1").arg(i + 1),
                                       quarters.back()));
    }
    std::vector<Game> semis;
    for (int i = 0; i < 2; ++i) {
        const int y = top + i * 2 * span + span - kMatchHeight / 2;
        semis.push_back(play(quarters[2 * i].winner(), quarters[2 * i + 1].winner(), true));
        const QPoint in(x2, y + kMatchHeight / 2);
        connect(p, quarterOut[2 * i], in);
        connect(p, quarterOut[2 * i + 1], in);
        const QPoint out =
            drawMatch(p, x2, y, QStringLiteral("Semi Final %1").arg(i + 1), semis.back());
        const int finalY =
            i == 0 ? top + span + span / 2 - kMatchHeight : top + 2 * span + span / 2;
        connect(p, out, QPoint(x3, finalY + kMatchHeight / 2));
        if (i == 1) {
            drawMatch(p, x3, top + span + span / 2 - kMatchHeight,
                      QStringLiteral("Final (1st place)"),
                      play(semis[0].winner(), semis[1].winner(), true));
            drawMatch(p, x3, finalY, QStringLiteral("3rd place"),
                      play(semis[0].loser(), semis[1].loser(), true));
        }
    }
    return image;
}

QStringList names(int from, int count) {
    static const QStringList all = {
        "Aldo Brenner", "Bas Kuiper",  "Costa Mavros", "Dirk Haan",   "Emil Varga", "Finn Lowry",
        "Gus Ortega",   "Hans Vliet",  "Ivo Marek",    "Jos Berend",  "Kees Molen", "Lars Ekdahl",
        "Milo Ferri",   "Nico Stam",   "Otto Kranz",   "Piet Dekker", "Rui Sales",  "Sam O'Hara",
        "Teo Vidal",    "Udo Rahn",    "Vik Petrov",   "Wim Jansen",  "Xan Ribas",  "Yorick Smit",
        "Zeno Ploeg",   "Ari Lind",    "Ben Tacke",    "Cas Wouters", "Dov Amsel",  "Eli Noord",
        "Fede Conti",   "Gerd Ostrom", "Hugo Paes",    "Ian Creed",   "Jan Hoek",   "Kai Brandt",
        "Leo Gatti",    "Max Duval",   "Ned Farrow",   "Ole Sund",
    };
    return all.mid(from, count);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvex-diagrams FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    bool ok = true;
    const int groupWidth = 310;

    // Groningen VII: three groups of four, then two groups of four for the
    // first two of each group and the best thirds, a playout group for the
    // rest, the playoffs, and the cup beside it all.
    const QStringList field = names(0, 12);
    std::vector<Group> round1;
    for (int g = 0; g < 3; ++g)
        round1.push_back(playGroup(QStringLiteral("Round 1 - Group %1").arg(QChar('A' + g)),
                                   field.mid(g * 4, 4)));
    {
        QImage image = canvas(954, 300);
        QPainter p(&image);
        columnTitle(p, 0, 0, 954, QStringLiteral("Groningen VII - League Round 1"));
        for (int g = 0; g < 3; ++g)
            drawGroup(p, 6 + g * (groupWidth + 6), 24, groupWidth, round1[g]);
        p.end();
        ok &= save(image, folder, QStringLiteral("GR7R1"));
    }
    const QStringList round2A =
        qualified(round1[0], 0, 2) + qualified(round1[1], 0, 1) + qualified(round1[2], 1, 1);
    const QStringList round2B = qualified(round1[1], 1, 1) + qualified(round1[2], 0, 1) +
                                qualified(round1[0], 2, 1) + qualified(round1[1], 2, 1);
    const QStringList playout =
        qualified(round1[2], 2, 2) + qualified(round1[0], 3, 1) + qualified(round1[1], 3, 1);
    const Group d = playGroup(QStringLiteral("Round 2 - Group D"), round2A);
    const Group e = playGroup(QStringLiteral("Round 2 - Group E"), round2B);
    {
        QImage image = canvas(638, 302);
        QPainter p(&image);
        columnTitle(p, 0, 0, 638, QStringLiteral("Groningen VII - League Round 2"));
        drawGroup(p, 6, 24, groupWidth, d);
        drawGroup(p, 322, 24, groupWidth, e);
        p.end();
        ok &= save(image, folder, QStringLiteral("GR7R2"));
    }
    {
        QImage image = canvas(328, 290);
        QPainter p(&image);
        columnTitle(p, 0, 0, 328, QStringLiteral("Groningen VII - League Playouts"));
        drawGroup(p, 9, 24, groupWidth, playGroup(QStringLiteral("Playout Group"), playout));
        p.end();
        ok &= save(image, folder, QStringLiteral("GR7OUT"));
    }
    {
        QImage image = canvas(618, 300);
        QPainter p(&image);
        columnTitle(p, 0, 0, 618, QStringLiteral("Groningen VII - League Playoffs"));
        const int x1 = 20, x2 = 618 - 20 - kMatchWidth;
        columnTitle(p, x1, 24, kMatchWidth, QStringLiteral("Semi Finals"));
        columnTitle(p, x2, 24, kMatchWidth, QStringLiteral("Finals"));
        const Game s1 = play(d.table[0].player, e.table[1].player, true);
        const Game s2 = play(e.table[0].player, d.table[1].player, true);
        const QPoint o1 = drawMatch(p, x1, 70, QStringLiteral("Semi Final 1"), s1);
        const QPoint o2 = drawMatch(p, x1, 170, QStringLiteral("Semi Final 2"), s2);
        const int fy = 60, ty = 130, py = 220;
        connect(p, o1, QPoint(x2, fy + kMatchHeight / 2));
        connect(p, o2, QPoint(x2, fy + kMatchHeight / 2));
        drawMatch(p, x2, fy, QStringLiteral("Final (1st place)"),
                  play(s1.winner(), s2.winner(), true));
        drawMatch(p, x2, ty, QStringLiteral("3rd place"), play(s1.loser(), s2.loser(), true));
        drawMatch(p, x2, py, QStringLiteral("5th place"),
                  play(d.table[2].player, e.table[2].player, true));
        p.end();
        ok &= save(image, folder, QStringLiteral("GR7OFF"));
    }
    {
        // The cup: eight of the field in round 1, then semi finals and final.
        QImage image = canvas(732, 348);
        QPainter p(&image);
        columnTitle(p, 0, 0, 732, QStringLiteral("Groningen VII - Cup"));
        const int x1 = 16, x2 = 266, x3 = 732 - 16 - kMatchWidth;
        columnTitle(p, x1, 22, kMatchWidth, QStringLiteral("Round 1"));
        columnTitle(p, x2, 22, kMatchWidth, QStringLiteral("Semi-finals"));
        columnTitle(p, x3, 22, kMatchWidth, QStringLiteral("Final"));
        const QStringList cup = {field[0], field[4], field[8], field[1],
                                 field[5], field[9], field[2], field[6]};
        std::vector<Game> r1;
        std::vector<QPoint> out;
        for (int i = 0; i < 4; ++i) {
            r1.push_back(play(cup[i], cup[7 - i], true));
            out.push_back(drawMatch(p, x1, 48 + i * 74,
                                    QStringLiteral("Round 1 - Game %1").arg(i + 1), r1.back()));
        }
        std::vector<Game> semis;
        std::vector<QPoint> semiOut;
        for (int i = 0; i < 2; ++i) {
            const int y = 48 + i * 148 + 37;
            connect(p, out[2 * i], QPoint(x2, y + kMatchHeight / 2));
            connect(p, out[2 * i + 1], QPoint(x2, y + kMatchHeight / 2));
            semis.push_back(play(r1[2 * i].winner(), r1[2 * i + 1].winner(), true));
            semiOut.push_back(
                drawMatch(p, x2, y, QStringLiteral("Semi-final %1").arg(i + 1), semis.back()));
        }
        const int fy = 48 + 111;
        connect(p, semiOut[0], QPoint(x3, fy + kMatchHeight / 2));
        connect(p, semiOut[1], QPoint(x3, fy + kMatchHeight / 2));
        drawMatch(p, x3, fy, QStringLiteral("Final"),
                  play(semis[0].winner(), semis[1].winner(), true));
        p.end();
        ok &= save(image, folder, QStringLiteral("GR7CUP"));
    }

    // World Cups I and II: the eight best of the groups in the playoffs.
    ok &= save(playoffTree(930, 328, QStringLiteral("World Cup I - Playoffs"), names(12, 8)),
               folder, QStringLiteral("WC1PLOFF"));
    ok &= save(playoffTree(936, 328, QStringLiteral("World Cup II - Playoffs"), names(20, 8)),
               folder, QStringLiteral("WC2PLOFF"));
    {
        // World Cup II's playouts: groups I and J, their first two in the
        // semi finals, then the final.
        QImage image = canvas(932, 456);
        QPainter p(&image);
        columnTitle(p, 0, 0, 932, QStringLiteral("World Cup II - Playouts"));
        const Group i = playGroup(QStringLiteral("Group I"), names(28, 4));
        const Group j = playGroup(QStringLiteral("Group J"), names(32, 4));
        const int h = drawGroup(p, 10, 22, groupWidth, i);
        drawGroup(p, 10, 22 + h + 12, groupWidth, j);
        const int x2 = 400, x3 = 932 - 16 - kMatchWidth;
        columnTitle(p, x2, 22, kMatchWidth, QStringLiteral("Semi Finals"));
        columnTitle(p, x3, 22, kMatchWidth, QStringLiteral("Final"));
        const Game s1 = play(i.table[0].player, j.table[1].player, true);
        const Game s2 = play(j.table[0].player, i.table[1].player, true);
        const QPoint o1 = drawMatch(p, x2, 110, QStringLiteral("Semi Final 1"), s1);
        const QPoint o2 = drawMatch(p, x2, 300, QStringLiteral("Semi Final 2"), s2);
        const int fy = 205;
        connect(p, o1, QPoint(x3, fy + kMatchHeight / 2));
        connect(p, o2, QPoint(x3, fy + kMatchHeight / 2));
        drawMatch(p, x3, fy, QStringLiteral("Playout Final"), play(s1.winner(), s2.winner(), true));
        p.end();
        ok &= save(image, folder, QStringLiteral("WC2PLOUT"));
    }
    return ok ? 0 : 1;
}
