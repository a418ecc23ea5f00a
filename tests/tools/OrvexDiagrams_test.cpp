// The diagrams tool: the eight pictures drawn from a database file into a
// folder, in sixteen colours; a clear message and a non-zero exit when it
// cannot draw them.

#include <gtest/gtest.h>

#include <QtEndian>

#include "support/TestSupport.h"

using namespace orvex;

namespace {

using test::ToolRun;

ToolRun diagrams(const QStringList& args) {
    return test::runTool(QStringLiteral("orvex-diagrams"), args);
}

// A PNG file's size and the number of colours of its palette (0 for a
// picture without one), read from its header chunks.
struct PngFacts {
    int width = 0, height = 0, colours = 0;
};
PngFacts pngFacts(const QString& path) {
    const QByteArray bytes = test::readAll(path);
    PngFacts f;
    if (bytes.size() < 33 || !bytes.startsWith("\x89PNG")) return f;
    const auto number = [&](qsizetype at) {
        return static_cast<int>(qFromBigEndian<quint32>(bytes.constData() + at));
    };
    f.width = number(16);
    f.height = number(20);
    for (qsizetype at = 8; at + 8 <= bytes.size();) {
        const int length = number(at);
        if (bytes.mid(at + 4, 4) == "PLTE") f.colours = length / 3;
        at += 12 + length;
    }
    return f;
}

TEST(OrvexDiagrams, DrawsTheEightPicturesFromADatabase) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("d.sqlite"));
    test::makeDatabase(path, QStringLiteral(R"SQL(
create table tables (tournament text, p integer, player text, g integer, w integer, d integer,
  l integer, gs integer, gc integer, pts integer, chrono integer);
create table scores (id integer primary key, tournament text, phase text, "TEAM A" text,
  "TEAM B" text, A integer, B integer, EXTRA text);
insert into scores values (1, 'World Cup I', 'Final', 'Ann', 'Bob', 2, 1, null);
)SQL"));
    const QString folder = dir.file(QStringLiteral("pictures"));
    const ToolRun r = diagrams({path, folder});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const struct {
        const char* name;
        int width, height;
    } expected[] = {{"GR7R1", 954, 300},    {"GR7R2", 638, 302},   {"GR7OUT", 328, 290},
                    {"GR7OFF", 618, 300},   {"GR7CUP", 732, 348},  {"WC1PLOFF", 930, 328},
                    {"WC2PLOFF", 936, 328}, {"WC2PLOUT", 932, 456}};
    for (const auto& e : expected) {
        const PngFacts png =
            pngFacts(folder + QLatin1Char('/') + QLatin1String(e.name) + QStringLiteral(".png"));
        EXPECT_EQ(png.width, e.width) << e.name;
        EXPECT_EQ(png.height, e.height) << e.name;
        EXPECT_EQ(png.colours, 16) << e.name;
    }
}

TEST(OrvexDiagrams, FailsClearly) {
    test::TempDir dir;
    const ToolRun missing =
        diagrams({dir.file(QStringLiteral("none.sqlite")), dir.file(QStringLiteral("out"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("could not be drawn")))
        << missing.err.toStdString();

    // A database without the games table draws nothing.
    const QString path = dir.file(QStringLiteral("other.sqlite"));
    test::makeDatabase(path, QStringLiteral("create table other (x INTEGER)"));
    const ToolRun broken = diagrams({path, dir.file(QStringLiteral("out"))});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("out/GR7R1.png"))));

    EXPECT_EQ(diagrams({path}).exitCode, 2);
    EXPECT_EQ(diagrams({}).exitCode, 2);
}

}  // namespace
