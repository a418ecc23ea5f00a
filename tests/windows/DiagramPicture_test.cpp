// The diagrams' pictures: drawn at their own size while the content fits,
// larger where the database holds more (a long round, many groups, a
// longer tree), in the sixteen colours of the picture files only.
#include "windows/diagrams/DiagramPicture.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace orvex;
using windows::Diagram;

namespace {

windows::DiagramGame game(int id, const QString& home, const QString& away, int a, int b) {
    windows::DiagramGame g;
    g.id = id;
    g.home = home;
    g.away = away;
    g.goalsHome = a;
    g.goalsAway = b;
    g.winner = a == b ? -1 : (a > b ? 0 : 1);
    return g;
}

// A league group of n players who all played one another.
windows::DiagramGroup group(int n, const QString& prefix) {
    windows::DiagramGroup g;
    g.title = prefix;
    for (int i = 0; i < n; ++i) {
        const QString name = prefix + QStringLiteral(" Player with a long name %1").arg(i);
        for (int j = i + 1; j < n; ++j)
            g.games.push_back(game(i * n + j, name, prefix + QString::number(j), i % 3, j % 2));
        g.table.push_back({QString::number(i + 1), name, QStringLiteral("3"), QStringLiteral("1"),
                           QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("4"),
                           QStringLiteral("4"), QStringLiteral("4"), i < 2});
    }
    return g;
}

Diagram groups(int count, int players) {
    Diagram d;
    d.name = QStringLiteral("GR7R1");
    d.title = QStringLiteral("Groningen VII - League Round 1");
    d.width = 954;
    d.height = 300;
    for (int i = 0; i < count; ++i)
        d.groups.push_back(group(players, QStringLiteral("G%1").arg(i)));
    return d;
}

// A knock-out tree of rounds with 2^(rounds-1) games in the first, each
// winner going on to the next round's game, home side from the upper game.
Diagram tree(int rounds) {
    Diagram d;
    d.name = QStringLiteral("WC1PLOFF");
    d.title = QStringLiteral("World Cup I - Playoff Tree");
    d.width = 930;
    d.height = 328;
    int games = 1 << (rounds - 1);
    int id = 0;
    for (int r = 0; r < rounds; ++r, games /= 2) {
        windows::BracketColumn c;
        c.title = QStringLiteral("Round %1").arg(r + 1);
        for (int i = 0; i < games; ++i) {
            windows::BracketMatch m;
            m.label = QStringLiteral("Game %1").arg(i + 1);
            m.game = game(
                ++id, QStringLiteral("Winner %1 of round %2 with a long name").arg(2 * i).arg(r),
                QStringLiteral("Winner %1 of round %2").arg(2 * i + 1).arg(r), 2, 1);
            if (r + 1 < rounds) {
                m.winnerColumn = r + 1;
                m.winnerMatch = i / 2;
            }
            c.matches.push_back(m);
        }
        d.columns.push_back(c);
    }
    d.winner = d.columns.back().matches.front().game.home;
    return d;
}

QSet<QRgb> coloursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) | 0xFF000000u);
    return colours;
}

TEST(DiagramPicture, OwnSizeWhileTheContentFitsLargerWhereItDoesNot) {
    const struct {
        const char* what;
        Diagram diagram;
        int width, height;  // 0: larger than the design
    } cases[] = {
        {"three groups of four", groups(3, 4), 954, 300},
        {"a tree of quarter finals", tree(3), 930, 328},
        {"a round of twelve in one group", groups(1, 12), 954, 0},
        {"five groups, two rows", groups(5, 4), 954, 0},
        {"sixteen first-round games", tree(5), 0, 0},
    };
    for (const auto& c : cases) {
        const QImage picture = windows::drawDiagram(c.diagram);
        if (c.width)
            EXPECT_EQ(picture.width(), c.width) << c.what;
        else
            EXPECT_GT(picture.width(), c.diagram.width) << c.what;
        if (c.height)
            EXPECT_EQ(picture.height(), c.height) << c.what;
        else
            EXPECT_GT(picture.height(), c.diagram.height) << c.what;
    }
    // What the database lacks as a whole: the picture at its own size.
    Diagram missing = tree(3);
    missing.columns.clear();
    missing.missing = QStringLiteral("No games of World Cup I in this database");
    EXPECT_EQ(windows::drawDiagram(missing).size(), QSize(930, 328));
}

TEST(DiagramPicture, DrawnInSixteenColours) {
    Diagram mixed = tree(2);
    mixed.groups.push_back(group(4, QStringLiteral("Playouts Round 1 Group I")));
    mixed.columns[0].missing = QStringLiteral("No \"Semi Finals\" games in this database");
    for (const Diagram& d : {groups(3, 4), mixed}) {
        const QImage picture = windows::drawDiagram(d);
        const QSet<QRgb> colours = coloursOf(picture);
        // Paper, ink and more: something was drawn.
        EXPECT_GT(colours.size(), 3);
        const QImage indexed = windows::sixteenColours(picture);
        EXPECT_LE(indexed.colorCount(), 16);
        for (QRgb c : colours) EXPECT_TRUE(indexed.colorTable().contains(c)) << std::hex << c;
    }
}

}  // namespace
