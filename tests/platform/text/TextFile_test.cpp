// The files the program writes: Windows-1252 bytes, with characters outside
// the code page as "?" in text and "&#N;" in HTML, and the old file
// replaced whole, so that a failed write never leaves half a file; and the
// small files it reads, read only when they are regular files of a sane size.

#include "platform/text/TextFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <optional>

#include "support/TestSupport.h"

using namespace orvex;
using orvex::test::TempDir;
using text::Unmappable;

namespace {

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out.append(static_cast<char>(v));
    return out;
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(content), content.size());
}

// Lets the files of this process grow to at most limit bytes, as a full disk
// would: a write past it fails with EFBIG (SIGXFSZ is ignored meanwhile).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = old_;
        lower.rlim_cur = limit;
        set_ = ::setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool set() const { return set_; }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool set_ = false;
};

// The characters Windows-1252 puts at 0x80 to 0x9F; the code page leaves
// 0x81, 0x8D, 0x8F, 0x90 and 0x9D empty.
struct HighCharacter {
    int byte;
    const char* utf8;
};
constexpr HighCharacter kHighCharacters[] = {
    {0x80, "€"}, {0x82, "‚"}, {0x83, "ƒ"}, {0x84, "„"}, {0x85, "…"}, {0x86, "†"}, {0x87, "‡"},
    {0x88, "ˆ"}, {0x89, "‰"}, {0x8A, "Š"}, {0x8B, "‹"}, {0x8C, "Œ"}, {0x8E, "Ž"}, {0x91, "‘"},
    {0x92, "’"}, {0x93, "“"}, {0x94, "”"}, {0x95, "•"}, {0x96, "–"}, {0x97, "—"}, {0x98, "˜"},
    {0x99, "™"}, {0x9A, "š"}, {0x9B, "›"}, {0x9C, "œ"}, {0x9E, "ž"}, {0x9F, "Ÿ"},
};

}  // namespace

TEST(Cp1252, EveryCharacterOfTheCodePageIsItsOneByte) {
    for (const HighCharacter& c : kHighCharacters) {
        const QString character = QString::fromUtf8(c.utf8);
        SCOPED_TRACE(testing::Message() << c.utf8 << " 0x" << std::hex << c.byte);
        EXPECT_EQ(text::toCp1252(character), bytes({c.byte}));
        EXPECT_EQ(text::toCp1252(character, Unmappable::HtmlEntity), bytes({c.byte}));
        EXPECT_EQ(text::fromCp1252(bytes({c.byte})), character);
    }
    // ASCII and 0xA0 to 0xFF are the Unicode characters of the same number.
    for (int b = 0; b < 0x100; ++b) {
        if (b >= 0x80 && b < 0xA0) continue;
        SCOPED_TRACE(b);
        const QString character(QChar(static_cast<char16_t>(b)));
        EXPECT_EQ(text::toCp1252(character), bytes({b}));
        EXPECT_EQ(text::toCp1252(character, Unmappable::HtmlEntity), bytes({b}));
        EXPECT_EQ(text::fromCp1252(bytes({b})), character);
    }
    EXPECT_EQ(text::toCp1252(QStringLiteral("“Jörg’s café” – 5€")),
              QByteArray("\x93J\xF6rg\x92s caf\xE9\x94 \x96 5\x80"));
}

TEST(Cp1252, ACharacterOutsideTheCodePageBecomesAQuestionMarkOrAnEntity) {
    struct Case {
        const char* name;
        QString input;
        QByteArray asText;
        QByteArray asHtml;
    };
    const Case cases[] = {
        {"a letter of Latin Extended-A", QStringLiteral("Dvořák"), "Dvo?\xE1k", "Dvo&#345;\xE1k"},
        {"the first character past Latin-1", QString(QChar(0x0100)), "?", "&#256;"},
        // C1 controls share their numbers with the code page's 0x80 to 0x9F,
        // but are not its characters: byte 0x80 would read back as "€".
        {"a C1 control", QString(QChar(0x0080)), "?", "&#128;"},
        {"the last C1 control", QString(QChar(0x009F)), "?", "&#159;"},
        {"Cyrillic", QStringLiteral("Юрий"), "????", "&#1070;&#1088;&#1080;&#1081;"},
        // One character beyond the BMP is one mark, not one per UTF-16 half.
        {"a character beyond the BMP", QStringLiteral("a\U0001F600b"), "a?b", "a&#128512;b"},
        // A name cut between the halves of a pair leaves a lone half, which
        // no HTML reader may get as a character reference.
        {"a lone surrogate half", QStringLiteral("ab") + QChar(0xD83D), "ab?", "ab&#65533;"},
        {"nothing", QString(), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text::toCp1252(c.input), c.asText);
        EXPECT_EQ(text::toCp1252(c.input, Unmappable::HtmlEntity), c.asHtml);
    }
}

TEST(ReplaceFileWhole, PutsTheNewBytesInPlaceOfTheOldAndNothingBeside) {
    struct Case {
        const char* name;
        std::optional<QByteArray> old;
        QByteArray replacement;
    };
    const Case cases[] = {
        {"a new file", std::nullopt, "first\r\n"},
        {"a longer file", QByteArray("short\r\n"), QByteArray(100000, 'x')},
        {"a shorter file, with nothing of the old one's tail",
         QByteArray("a much longer old line\r\nand another\r\n"), "new\r\n"},
        {"an empty file", QByteArray("old\r\n"), QByteArray()},
    };
    const mode_t oldMask = ::umask(022);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const QString path = dir.file(QStringLiteral("Rankings.dat"));
        if (c.old) writeFile(path, *c.old);
        QString error;
        EXPECT_TRUE(text::replaceFileWhole(path, c.replacement, &error)) << error.toStdString();
        EXPECT_EQ(test::readAll(path), c.replacement);
        EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("Rankings.dat")});
        // Readable by others as any file the user makes, not private as a
        // temporary file is made.
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0644u);
    }
    ::umask(oldMask);
}

TEST(ReplaceFileWhole, AWriteThatFailsMidwayLeavesTheOldFileAndNoTemporaryFile) {
    TempDir dir;
    const QString path = dir.file(QStringLiteral("OrvexStats.ini"));
    const QByteArray old = "orvextdb.mdb\r\n 1 \r\n 30 \r\n";
    writeFile(path, old);
    bool replaced = true;
    QString error;
    {
        FileSizeLimit diskFull(4096);
        ASSERT_TRUE(diskFull.set());
        replaced = text::replaceFileWhole(path, QByteArray(1 << 20, 'x'), &error);
    }
    EXPECT_FALSE(replaced);
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_EQ(test::readAll(path), old);
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("OrvexStats.ini")});
}

TEST(ReplaceFileWhole, ANameThatCannotTakeTheFileIsReportedAndLeftAsItWas) {
    TempDir dir;
    // A folder standing at the name, with a file of its own.
    const QString folder = dir.file(QStringLiteral("web"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("web")));
    writeFile(dir.file(QStringLiteral("web/index.html")), "<html>");
    QString error;
    EXPECT_FALSE(text::replaceFileWhole(folder, "page", &error));
    EXPECT_TRUE(error.contains(folder)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(test::readAll(dir.file(QStringLiteral("web/index.html"))), QByteArray("<html>"));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("web")});

    // A folder that does not exist.
    const QString nowhere = dir.file(QStringLiteral("gone/TempStats.txt"));
    error.clear();
    EXPECT_FALSE(text::replaceFileWhole(nowhere, "text", &error));
    EXPECT_TRUE(error.contains(nowhere)) << error.toStdString();
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("web")});
}

TEST(ReplaceFileWhole, ALinkAtTheNameIsReplacedNotWrittenThrough) {
    TempDir dir;
    const QString target = dir.file(QStringLiteral("elsewhere.txt"));
    writeFile(target, "keep me");
    const QString path = dir.file(QStringLiteral("TempStats.txt"));
    ASSERT_TRUE(QFile::link(target, path));
    EXPECT_TRUE(text::replaceFileWhole(path, "export"));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(test::readAll(path), QByteArray("export"));
    EXPECT_EQ(test::readAll(target), QByteArray("keep me"));
}

TEST(ReplaceFileWhole, WhatStandsAtTheNameInPlaceOfAFileIsReplaced) {
    for (test::HostileFile kind : test::kHostileFiles) {
        if (kind == test::HostileFile::Folder) continue;  // a folder is never replaced
        SCOPED_TRACE(test::hostileFileName(kind));
        TempDir dir;
        const QString path = dir.file(QStringLiteral("OrvexStats.ini"));
        ASSERT_TRUE(test::makeHostileFile(path, kind));
        EXPECT_TRUE(text::replaceFileWhole(path, "seven lines"));
        EXPECT_TRUE(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
        EXPECT_EQ(test::readAll(path), QByteArray("seven lines"));
        EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("OrvexStats.ini")});
    }
}

TEST(ReadRegularFile, OnlyARegularFileOfAtMostTheLimitIsRead) {
    TempDir dir;
    const QString file = dir.file(QStringLiteral("file"));
    writeFile(file, "seven\r\nlines");
    const QString link = dir.file(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(file, link));
    const QString empty = dir.file(QStringLiteral("empty"));
    writeFile(empty, "");
    const QString atLimit = dir.file(QStringLiteral("at-limit"));
    writeFile(atLimit, "0123456789abcdef");
    const QString overLimit = dir.file(QStringLiteral("over-limit"));
    writeFile(overLimit, "0123456789abcdefg");
    const QString dangling = dir.file(QStringLiteral("dangling"));
    ASSERT_TRUE(QFile::link(dir.file(QStringLiteral("gone")), dangling));

    const struct {
        const char* what;
        QString path;
        std::optional<QByteArray> expected;
    } cases[] = {
        {"a regular file", file, QByteArray("seven\r\nlines")},
        {"a link to one", link, QByteArray("seven\r\nlines")},
        {"an empty file", empty, QByteArray()},
        {"a file of the limit", atLimit, QByteArray("0123456789abcdef")},
        {"a file one byte over", overLimit, std::nullopt},
        {"no file", dir.file(QStringLiteral("missing")), std::nullopt},
        {"a link to no file", dangling, std::nullopt},
        {"no name", QString(), std::nullopt},
    };
    constexpr qint64 kLimit = 16;
    for (const auto& c : cases)
        EXPECT_EQ(text::readRegularFile(c.path, kLimit), c.expected) << c.what;

    // Returns at once for each, without waiting on the pipe or reading on.
    for (test::HostileFile kind : test::kHostileFiles) {
        const QString path = dir.file(QStringLiteral("hostile-%1").arg(static_cast<int>(kind)));
        ASSERT_TRUE(test::makeHostileFile(path, kind)) << test::hostileFileName(kind);
        EXPECT_EQ(text::readRegularFile(path, 4 * 1024 * 1024), std::nullopt)
            << test::hostileFileName(kind);
    }
}
