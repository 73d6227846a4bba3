// The game's own resource package: it loads, and it holds what the rules need from it.
#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <numeric>
#include <set>

#include "core/EnumUtil.h"
#include "data/GameDatas.h"
#include "data/ResourceFiles.h"
#include "model/YiSheng.h"
#include "platform/Resources.h"

namespace jcyl::testing {
namespace {

// Adds up the sizes of the inner containers of a map of containers. The outer size() counts keys
// alone, so a table split into groups would otherwise hide how many entries it holds.
template <typename Map>
size_t InnerSize(const Map& map) {
    size_t n = 0;
    for (const auto& entry : map)
        n += entry.second.size();
    return n;
}

// Runs on the loader fixture because LoadGameDatas fills tables shared by the whole process. The
// fixture's TearDown reloads or clears them afterwards.
TEST_F(ResourceLoadTest, ThePackageHoldsEveryTableTheGameNeeds) {
    // Resets the override before loading, so that the tables come from the package and not from a
    // folder of text files.
    platform::Resources::SetTextOverrideDir(QString());
    try {
        GameDatas::LoadGameDatas();
    } catch (const GameDataError& e) {
        // FAIL returns from the test at once, so none of the checks below run on tables that a
        // failed load left half filled.
        FAIL() << e.what();
    }

    EXPECT_EQ(InnerSize(GameDatas::jiBingZhiYuLvs), 40u);
    EXPECT_EQ(InnerSize(GameDatas::keYanChengGongLvs), 40u);
    EXPECT_EQ(GameDatas::yiYuanDengJiDatas.size(), 10u);
    EXPECT_EQ(GameDatas::zhiYuShouYis.size(), 10u);
    ASSERT_EQ(GameDatas::jiBingDengJiRates.size(), 10u);
    for (const auto& [grade, rates] : GameDatas::jiBingDengJiRates) {
        ASSERT_EQ(rates.size(), 10u) << EnumName(grade).toStdString();
        // The start value 0.0 makes accumulate add in double; an int 0 would cut each partial sum
        // to a whole number. The tolerance allows for rounding when ten fractions are added.
        EXPECT_NEAR(std::accumulate(rates.begin(), rates.end(), 0.0), 1.0, 1e-9)
            << EnumName(grade).toStdString();
    }

    EXPECT_GE(GameDatas::yiShengs.size(), 300u);
    EXPECT_EQ(GameDatas::caiDanYiShengIdList.size(), 4u);
    // Every title and education a doctor holds has its exam data.
    std::set<std::pair<int, int>> missing;
    for (const auto& [id, ys] : GameDatas::yiShengs) {
        auto title = GameDatas::xueLiLinChuangDatas.find(ys->linChuangZhiCheng);
        // The end() test must come first, since title->second may not be read when the title has
        // no entry. The set keeps a pair once, however many doctors share it.
        if (title == GameDatas::xueLiLinChuangDatas.end() || !title->second.count(ys->xueLi))
            missing.insert({ToInt(ys->linChuangZhiCheng), ToInt(ys->xueLi)});
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " title and education pairs lack exam data";

    EXPECT_EQ(GameDatas::zhongJiDatas.size(), 70u);
    ASSERT_EQ(GameDatas::zhongJiDatas_KeShi.size(), 7u);
    for (const auto& [keShi, list] : GameDatas::zhongJiDatas_KeShi)
        EXPECT_EQ(list.size(), 10u) << EnumName(keShi).toStdString();

    // Counts equipment by department and class. Reading a pair that has no equipment through
    // operator[] gives 0, so a gap fails the check below with its own message.
    std::map<std::pair<int, int>, int> sheBeiCount;
    for (const auto& [id, sheBei] : GameDatas::sheBeiDatas)
        ++sheBeiCount[{ToInt(sheBei->eKeShi), ToInt(sheBei->sheBeiJiBie)}];
    // Seven departments with four classes and at least three items each make 7 * 4 * 3 = 84, the
    // lower limit the command line test below uses for sheBeiDatas.
    for (int keShi = 1; keShi <= 7; ++keShi)
        for (int jiBie = 1; jiBie <= 4; ++jiBie)
            EXPECT_GE(sheBeiCount[std::make_pair(keShi, jiBie)], 3)
                << "department " << keShi << ", class " << jiBie;

    EXPECT_GE(GameDatas::yiShengYanLunDataList.size(), 60u);
    EXPECT_GE(GameDatas::pingBiCiList.size(), 201);
    EXPECT_EQ(GameDatas::pingBiCiList.back(), QStringLiteral(","));
    EXPECT_GE(GameDatas::promptTextList.size(), 46);
    EXPECT_EQ(GameDatas::dicLiBaoJinEDatas.count(3), 1u);
}

// Starts the program as its own process with an empty data folder, so the counts come from its own
// start and not from tables this test process has loaded.
TEST(PackagedResourcesTest, TheCliReportsTheLoadedTablesAfterStart) {
    QTemporaryDir dir;
    QProcess cli;
    cli.start(QStringLiteral(JCYL_CLI_PATH),
              {QStringLiteral("--data"), dir.path(), QStringLiteral("--seed"), QStringLiteral("1")});
    ASSERT_TRUE(cli.waitForStarted());
    cli.write("start\ndata\nquit\n");
    cli.closeWriteChannel();
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    // trimmed() drops the line break after the last answer; without it split would return a
    // fourth, empty item. The three answers follow the order of the commands, so lines[1] belongs
    // to "data".
    QList<QByteArray> lines = cli.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    QJsonObject data = QJsonDocument::fromJson(lines[1]).object();
    EXPECT_TRUE(data[QStringLiteral("ok")].toBool());
    EXPECT_GE(data[QStringLiteral("yiShengs")].toInt(), 300);
    EXPECT_EQ(data[QStringLiteral("jiBingZhiYuLvs")].toInt(), 40);
    EXPECT_EQ(data[QStringLiteral("keYanChengGongLvs")].toInt(), 40);
    // The program reports entries, not groups: 10 grades of 10 rates give 100 here, and 7
    // departments of 10 illnesses give 70 for zhongJiDatas_KeShi.
    EXPECT_EQ(data[QStringLiteral("jiBingDengJiRates")].toInt(), 100);
    EXPECT_EQ(data[QStringLiteral("yiYuanDengJiDatas")].toInt(), 10);
    EXPECT_EQ(data[QStringLiteral("zhiYuShouYis")].toInt(), 10);
    EXPECT_EQ(data[QStringLiteral("erTongGuanAiJiJinConfigDatas")].toInt(), 10);
    EXPECT_EQ(data[QStringLiteral("zhongJiDatas")].toInt(), 70);
    EXPECT_EQ(data[QStringLiteral("zhongJiDatas_KeShi")].toInt(), 70);
    EXPECT_EQ(data[QStringLiteral("caiDanYiShengIdList")].toInt(), 4);
    EXPECT_GE(data[QStringLiteral("sheBeiDatas")].toInt(), 84);
    EXPECT_GE(data[QStringLiteral("pingBiCiList")].toInt(), 201);
    EXPECT_GE(data[QStringLiteral("promptTextList")].toInt(), 46);
    EXPECT_GE(data[QStringLiteral("yiShengYanLunDataList")].toInt(), 60);
    EXPECT_GE(data[QStringLiteral("xueLiLinChuangDatas")].toInt(), 1);
    EXPECT_GE(data[QStringLiteral("jiaoXueZhiChengShengJiGaiLvs")].toInt(), 1);
    EXPECT_GE(data[QStringLiteral("dicLiBaoJinEDatas")].toInt(), 1);
}

}  // namespace
}  // namespace jcyl::testing
