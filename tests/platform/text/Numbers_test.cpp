/*
 * Checks numbers on their way to integers and to and from text. The two roundings differ on
 * purpose: conversion to an integer takes 2.5 to 2, the even neighbour, while a display pattern
 * shows it as "3".
 */
#include "platform/text/Numbers.h"

#include <gtest/gtest.h>

using namespace orvex::text;

TEST(Numbers, HalvesGoToEven) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(*toInt16(12.5), 12);
    EXPECT_EQ(*toInt16(13.5), 14);
    // Out of range gives no value here, whereas clampInt16 stops at the nearest limit.
    EXPECT_FALSE(toInt16(40000).has_value());
    EXPECT_FALSE(toInt16(32767.5).has_value());  // rounds to 32768
    EXPECT_EQ(clampInt16(40000), 32767);
    EXPECT_EQ(clampInt16(-40000), -32768);
}

TEST(Numbers, ParseNumber) {
    EXPECT_EQ(*parseNumber(" 30 "), 30);
    EXPECT_EQ(*parseNumber("30"), 30);
    EXPECT_EQ(*parseNumber(" 12.5 "), 12.5);
    EXPECT_EQ(*parseNumber("-3"), -3);
    // Blanks around a number are dropped, but text, nothing at all or a blank between digits gives
    // no value, not 0.
    EXPECT_FALSE(parseNumber("abc").has_value());
    EXPECT_FALSE(parseNumber("").has_value());
    EXPECT_FALSE(parseNumber("1 2").has_value());
}

TEST(Numbers, DisplayPatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    // '#' drops a digit that isn't needed and '0' keeps it, yet the point stays: 40 in "###.##" is
    // "40.". Halves go by the decimal digits: 2.675, stored slightly below, still gives "2.68".
    const Case cases[] = {
        {40, "###.##", "40."},
        {0, "###.##", "."},
        {0.4, "###", ""},
        {0.5, "###", "1"},
        {2.5, "###", "3"},
        {12.345, "#0.##", "12.35"},
        {12, "#0.##", "12."},
        {0, "#0.##", "0."},
        {5.5, "00.00", "05.50"},
        {123.456, "00.00", "123.46"},
        {3.14159, "0.00", "3.14"},
        {7, "##.00", "7.00"},
        {0.25, "##.00", ".25"},
        {1.5, "##0.0#", "1.5"},
        {1.255, "##0.0#", "1.26"},
        {0, "##0.0#", "0.0"},
        {305, "0###", "0305"},
        {1101, "0###", "1101"},
        {42, "#00", "42"},
        {4, "#00", "04"},
        {2.675, "0.00", "2.68"},
        {-1.5, "0.0", "-1.5"},
        {-0.001, "0.00", "0.00"},
        {1234.5, "###0.00", "1234.50"},
        {99.995, "#0.00", "100.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatPattern(c.value, QString::fromLatin1(c.pattern)),
                  QString::fromLatin1(c.expected))
            << c.value << " " << c.pattern;
}

TEST(Numbers, SettingsNumberForm) {
    // The leading blank stands where a minus would.
    EXPECT_EQ(numberWithBlanks(30), " 30 ");
    EXPECT_EQ(numberWithBlanks(0), " 0 ");
    EXPECT_EQ(numberWithBlanks(-1), "-1 ");
}
