// The fantasy league's candidates: the filter's countries, its Top and
// Bottom lists with their ties, and the index into arrPlayers each carries.
#include "views/players/FantasyView.h"

#include <gtest/gtest.h>

#include "mainwindow/MainWindowTestSupport.h"
#include "platform/dialogs/Dialogs.h"

using namespace orvex;

namespace {

class FantasyViewTest : public test::MainWindowTest {
  protected:
    void SetUp() override {
        // Twelve players; the tenth and eleventh tie on 30 points, P12 is
        // not ranked in the newest month.
        QString sql = QStringLiteral(
            "create table rankings (r integer, player text collate nocase, country text collate "
            "nocase, firstplayed text, activity integer, profile text, address text, R0112 "
            "integer);"
            "create table tables (tournament text, p integer, player text, chrono integer);"
            "create table \"tournament players\" (tournament text, \"date\" text, country text,"
            " chrono integer);");
        const int points[] = {120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 30, -1};
        for (int i = 0; i < 12; ++i)
            sql += QStringLiteral(
                       "insert into rankings (player, country, R0112) values "
                       "('P%1', '%2', %3);")
                       .arg(i + 1, 2, 10, QLatin1Char('0'))
                       .arg(i % 2 ? QStringLiteral("GR") : QStringLiteral("O''Land"))
                       .arg(points[i]);
        openDatabase(sql);
        engine::session().settings.optShowCountries = 0;
        loadWindow();
        view = window->fantasy;
    }
    QStringList candidates(const QString& item) {
        view->cmbFantasyCountry->setListIndex(view->cmbFantasyCountry->findText(item));
        QStringList out;
        for (int i = 0; i < view->lstFantasyPlayers->ListCount(); ++i) {
            out << view->lstFantasyPlayers->List(i);
            // The item data names the same player in arrPlayers.
            EXPECT_EQ(engine::session().arrPlayers.at(view->lstFantasyPlayers->ItemData(i).toInt()),
                      out.last());
        }
        return out;
    }

    views::FantasyView* view = nullptr;
};

TEST_F(FantasyViewTest, EveryPlayerAtLoad) {
    EXPECT_EQ(view->lstFantasyPlayers->ListCount(), 12);
    EXPECT_EQ(view->lstFantasyPlayers->List(0), QStringLiteral("P01"));
}

TEST_F(FantasyViewTest, CountryTopAndBottom) {
    EXPECT_EQ(candidates(QStringLiteral("O'Land")),
              QStringList({"P01", "P03", "P05", "P07", "P09", "P11"}));
    // The tie at the tenth place brings in the eleventh.
    const QStringList top = candidates(QStringLiteral("- Top 10 -"));
    EXPECT_EQ(top.size(), 11);
    EXPECT_EQ(top.first(), QStringLiteral("P01"));
    EXPECT_TRUE(top.contains(QStringLiteral("P11")));
    EXPECT_FALSE(top.contains(QStringLiteral("P12")));
    // Bottom: the not ranked player first.
    const QStringList bottom = candidates(QStringLiteral("- Bottom 10 -"));
    EXPECT_EQ(bottom.size(), 10);
    EXPECT_EQ(bottom.first(), QStringLiteral("P12"));
    EXPECT_FALSE(bottom.contains(QStringLiteral("P01")));
    EXPECT_EQ(candidates(QStringLiteral("- Top 20 -")).size(), 12);
    EXPECT_EQ(candidates(QStringLiteral("<all>")).size(), 12);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FantasyViewTest, FilterDoesNothingWhileNotReady) {
    window->ReadyFlag = 0;
    view->cmbFantasyCountry->setListIndex(view->cmbFantasyCountry->findText(QStringLiteral("GR")));
    EXPECT_EQ(view->lstFantasyPlayers->ListCount(), 12);
}

}  // namespace
