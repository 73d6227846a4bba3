// The resource loader on small sets of files: where each row lands, the tables derived while loading, the
// banned-word check, the tips, and every kind of broken file with its message.
#include <gtest/gtest.h>
#include <QProcess>
#include <QProcessEnvironment>

#include "core/CommonDefine.h"
#include "data/GameDatas.h"
#include "data/ResourceFiles.h"
#include "model/XueLiLinChuangData.h"
#include "model/YiSheng.h"
#include "platform/Resources.h"

namespace jcyl::testing {
namespace {

using LC = enLinChuangZhiCheng;
using JX = enJiaoXueZhiCheng;

// Traces single rows through the index arithmetic that turns a position in a file into a key,
// since these tables carry no key column. Row indexes count from 0 here, while the loader's error
// messages count rows from 1. A changed offset moves values to a neighbouring key without any
// error, so both ends of the tables are checked as well as the middle.
TEST_F(ResourceLoadTest, RowNumbersGiveTheKeysOfTheRowNumberedTables) {
    Load(MinimalResourceFiles());

    // ZhiYuLv: title (row / 10) + 1, level (row % 10) + 1; each cell is its row number in percent.
    ASSERT_EQ(GameDatas::jiBingZhiYuLvs.size(), 4u);
    EXPECT_FLOAT_EQ(GameDatas::jiBingZhiYuLvs.at(LC::ZhuYuanYiShi).at(1), 0.0f);
    // Row 12: title 12 / 10 + 1 = 2, level 12 % 10 + 1 = 3. Row 39, the last one, gives title 4
    // and level 10.
    EXPECT_FLOAT_EQ(GameDatas::jiBingZhiYuLvs.at(LC::ZhuZhiYiShi).at(3), 12 / 100.0f);
    EXPECT_FLOAT_EQ(GameDatas::jiBingZhiYuLvs.at(LC::ZhuRenYiShi).at(10), 39 / 100.0f);

    // KeYanChengGongLv: the first ten rows belong to the doctor without a teaching title.
    auto keYan = GameDatas::keYanChengGongLvs.begin();
    // The title here is row / 10 without the + 1 used for ZhiYuLv, so row 0 belongs to NULL_ and
    // row 10 is the first of JiangShi. The map is iterated in key order, which makes begin() the
    // doctor without a title at level 1.
    EXPECT_EQ(keYan->first, JX::NULL_);
    EXPECT_EQ(keYan->second.begin()->first, 1);
    EXPECT_FLOAT_EQ(GameDatas::keYanChengGongLvs.at(JX::NULL_).at(1), 0.0f);
    EXPECT_FLOAT_EQ(GameDatas::keYanChengGongLvs.at(JX::JiangShi).at(1), 10 / 100.0f);
    EXPECT_FLOAT_EQ(GameDatas::keYanChengGongLvs.at(JX::JiaoShou).at(10), 39 / 100.0f);
    // With the + 1 of the other table, rows 30 to 39 would land on title 4. An empty slot there
    // shows that the offset was not applied.
    EXPECT_EQ(GameDatas::keYanChengGongLvs.count(static_cast<JX>(4)), 0u);

    // JiBingDengJiDatas: ten shares per grade, in disease-level order.
    ASSERT_EQ(GameDatas::jiBingDengJiRates.size(), 10u);
    // Vector equality compares doubles exactly, so the shares must be computed in double
    // precision. A value that passed through float, such as 0.11f widened, would not equal 0.11.
    EXPECT_EQ(GameDatas::jiBingDengJiRates.at(enYiYuanDengJi::YiJiYiDeng),
              (std::vector<double>{0.1, 0.11, 0.12, 0.13, 0.14, 0.15, 0.16, 0.17, 0.18, 0.19}));

    // YiYuanDengJiDatas: row i is grade i + 1.
    const YiYuanDengJiData& grade3 = GameDatas::yiYuanDengJiDatas.at(enYiYuanDengJi::YiJiJiaDeng);
    EXPECT_EQ(grade3.keShiDengJi, enKeShiDengJi::XianJi);
    EXPECT_EQ(grade3.keShiDengJiShuLiang, 2);
    EXPECT_EQ(grade3.keYanDengJi, 2);
    EXPECT_EQ(grade3.maxLingChuangZhiCheng, LC::ZhuYuanYiShi);
    EXPECT_EQ(grade3.yueLiRun, 20000);

    // ZhongJiDatas: id = row, ten per department in department order, with the level's configuration.
    ASSERT_EQ(GameDatas::zhongJiDatas.size(), 70u);
    ASSERT_EQ(GameDatas::zhongJiDatas_KeShi.size(), 7u);
    int k = 1;
    // Relies on the map iterating by ascending department number from 1. Department 3, for
    // example, must start at project 20.
    for (const auto& [keShi, list] : GameDatas::zhongJiDatas_KeShi) {
        EXPECT_EQ(keShi, EnumFromInt<enKeShi>(k));
        ASSERT_EQ(list.size(), 10u);
        EXPECT_EQ(list.front()->zhongJiId, (k - 1) * 10);
        EXPECT_EQ(list.front(), GameDatas::zhongJiDatas.at((k - 1) * 10));  // the same project, not a copy
        ++k;
    }
    // Id 13 splits into 13 / 10 = 1, the second department, and 13 % 10 + 1 = level 4. That is the
    // first level with an entry in zhongJiYanFaConfigs, and the fields from keYanDengJi down to
    // zhuanLiShiJian are expected to be filled at this level.
    const ZhongJiData& level4 = *GameDatas::zhongJiDatas.at(13);
    EXPECT_EQ(level4.eKeShi, enKeShi::WaiKe);
    EXPECT_EQ(level4.zhongJiName, QStringLiteral("重疾13"));
    EXPECT_EQ(level4.zhongJiMiaoShu, QStringLiteral("一种难治的病。"));
    EXPECT_EQ(level4.jiBingDengJi, 4);
    EXPECT_EQ(level4.keYanDengJi, 4);
    EXPECT_FLOAT_EQ(level4.zhiYuLv, 0.95f);
    EXPECT_EQ(level4.zhiYuBingRenShuLiang, 2000);
    EXPECT_EQ(level4.yanFaZiJin, 1000000);
    EXPECT_EQ(level4.zhuanLiShiJian, 5);
    // Id 12 is level 3, for which zhongJiYanFaConfigs has no entry, so the configured fields stay
    // at zero instead of making the load fail.
    const ZhongJiData& level3 = *GameDatas::zhongJiDatas.at(12);
    EXPECT_EQ(level3.zhiYuLv, 0.0f);
    EXPECT_EQ(level3.zhiYuBingRenShuLiang, 0);
}

// Checks one row or more from each keyed table, including the fields that no column fills. Some
// enum columns hold member names and others hold numbers, and the row that arrives must be the
// same typed object either way.
TEST_F(ResourceLoadTest, KeyedTablesTakeNamesOrNumbersAsTheirColumnsSay) {
    Load(MinimalResourceFiles());

    const YiSheng& ys = *GameDatas::yiShengs.at(1002);
    EXPECT_EQ(ys.renYuanName, QStringLiteral("周若晴"));
    EXPECT_EQ(ys.xueLi, enXueLi::ShuoShi);
    EXPECT_EQ(ys.linChuangZhiCheng, LC::ZhuZhiYiShi);
    EXPECT_EQ(ys.jiaoXueZhiCheng, JX::JiangShi);
    EXPECT_EQ(ys.ekeShi, enKeShi::WaiKe);
    EXPECT_EQ(ys.renYuanAge, 33);
    // A doctor's row has seven columns, ending with the age, and no birth date. The field
    // therefore holds kMinDate after loading.
    EXPECT_EQ(ys.chuShengShiJian, kMinDate);

    const XueLiLinChuangData& byName =
        *GameDatas::xueLiLinChuangDatas.at(LC::ZhuYuanYiShi).at(enXueLi::BenKe);
    // Probabilities are written in percent and divided by 100, while the years column between them
    // is taken as it stands: cells 5, 2 and 30 become 0.05, 2 and 0.3.
    EXPECT_DOUBLE_EQ(byName.peiYangAddShengJiGaiLv, 0.05);
    EXPECT_EQ(byName.zhiWuNianXian, 2);
    EXPECT_DOUBLE_EQ(byName.shengJiGaiLv, 0.3);
    const XueLiLinChuangData& byNumber =
        *GameDatas::xueLiLinChuangDatas.at(LC::ZhuZhiYiShi).at(enXueLi::ShuoShi);
    // Percent cells may have decimals: 0.025 and 0.205 correspond to 2.5 and 20.5. Reading these
    // columns as whole numbers would break this row.
    EXPECT_DOUBLE_EQ(byNumber.peiYangAddShengJiGaiLv, 0.025);
    EXPECT_DOUBLE_EQ(byNumber.shengJiGaiLv, 0.205);

    EXPECT_FLOAT_EQ(GameDatas::jiaoXueZhiChengShengJiGaiLvs.at(enYiYuanDengJi::ErJiBingDeng).at(JX::NULL_),
                    0.3f);
    EXPECT_FLOAT_EQ(GameDatas::jiaoXueZhiChengShengJiGaiLvs.at(enYiYuanDengJi::ErJiBingDeng).at(JX::JiangShi),
                    0.2f);

    // This table is a plain list in row order, so index 1 is the second row. The size is asserted
    // first because the indexing below has no bounds check of its own.
    ASSERT_EQ(GameDatas::yiShengYanLunDataList.size(), 2u);
    EXPECT_EQ(GameDatas::yiShengYanLunDataList[1]->yanLunText, QStringLiteral("这台手术我有把握。"));
    EXPECT_EQ(GameDatas::yiShengYanLunDataList[1]->keShi, enKeShi::WaiKe);
    EXPECT_EQ(GameDatas::yiShengYanLunDataList[1]->qingXu, enYiShengQingXu::ZhiYuLvZengJia);

    const SheBeiData& sheBei = *GameDatas::sheBeiDatas.at(7);
    EXPECT_EQ(sheBei.sheBeiJiaGe, 30000);
    EXPECT_EQ(sheBei.eKeShi, enKeShi::NeiKe);
    EXPECT_EQ(sheBei.sheBeiJiBie, enSheBeiJiBie::YiXing);
    // An equipment row has six columns, and neither of these two fields is among them. They must
    // start at zero and false.
    EXPECT_EQ(sheBei.zhiLiaoBingRenCount, 0);
    EXPECT_FALSE(sheBei.isBaoFei);

    EXPECT_EQ(GameDatas::dicLiBaoJinEDatas.at(3), 50000);
    EXPECT_EQ(GameDatas::dicLiBaoJinEDatas.begin()->first, 3);
}

// The loader appends "x" and the quantity to the name from the file. Thousands are grouped, so
// 12000 gives x12,000, and a quantity of one is still written out as x1.
TEST_F(ResourceLoadTest, EquipmentNamesCarryTheQuantityAsMoneyIsWritten) {
    const std::pair<int, const char*> cases[] = {
        {2, "心电监护仪x2"}, {12000, "心电监护仪x12,000"}, {1, "心电监护仪x1"}};
    for (const auto& [quantity, name] : cases) {
        ResourceFiles files = MinimalResourceFiles();
        // The plain %1 inserts the number without grouping. A comma inside the cell would split it
        // in two and shift the columns after it.
        files[QStringLiteral("GameDatas/SheBeiDatas")] =
            QStringLiteral("7,心电监护仪,%1,30000,NeiKe,YiXing").arg(quantity);
        Load(files);
        EXPECT_EQ(GameDatas::sheBeiDatas.at(7)->sheBeiName, QString::fromUtf8(name));
    }
}

// The level is the row number counted from 1. The donation is income times 3600, rounded down to a
// multiple of 10000: 1234 * 3600 = 4442400 becomes 4440000, and 125 * 3600 = 450000 stays as it
// is. The cap depends on the level alone, not on the income.
TEST_F(ResourceLoadTest, EachIncomeRowGivesTheFundsDonationAndCap) {
    ResourceFiles files = MinimalResourceFiles();
    // Twelve rows are accepted because ten is the minimum for this table, not a fixed size. The
    // last income exceeds 2147483647, the largest signed 32-bit value, so both the parsed cell and
    // the product need 64 bits.
    files[QStringLiteral("GameDatas/ZhiYuShouYi")] =
        Lines({"100", "1234", "125", "1", "2", "3", "4", "5", "6", "7", "8", "3000000000"});
    Load(files);

    ASSERT_EQ(GameDatas::zhiYuShouYis.size(), 12u);
    EXPECT_EQ(GameDatas::zhiYuShouYis.at(1), 100);
    std::vector<int> caps;
    // Iteration runs by ascending level, so position i of caps belongs to level i + 1. The steps
    // fall after levels 3, 6, 8 and 9.
    for (const auto& [level, config] : GameDatas::erTongGuanAiJiJinConfigDatas)
        caps.push_back(config.maxJuanXianCiShu);
    EXPECT_EQ(caps, (std::vector<int>{3, 3, 3, 5, 5, 5, 8, 8, 10, 99, 99, 99}));
    EXPECT_EQ(GameDatas::erTongGuanAiJiJinConfigDatas.at(1).juanXianJinE, 360000);
    EXPECT_EQ(GameDatas::erTongGuanAiJiJinConfigDatas.at(2).juanXianJinE, 4440000);
    EXPECT_EQ(GameDatas::erTongGuanAiJiJinConfigDatas.at(3).juanXianJinE, 450000);
    EXPECT_EQ(GameDatas::erTongGuanAiJiJinConfigDatas.at(4).juanXianJinE, 0);  // 3600 rounds down to nothing
    // An income past 32 bits keeps all its digits through the product.
    EXPECT_EQ(GameDatas::erTongGuanAiJiJinConfigDatas.at(12).juanXianJinE, 10800000000000LL);
}

// 1000 * 3600 = 3600000 is already a multiple of 10000, so rounding changes nothing, and level 4
// is the first with a cap of five. The set has exactly ten rows, the fewest the table accepts.
TEST_F(ResourceLoadTest, ALevelFourIncomeOfAThousandMakesDonationsOf3600000AtMostFive) {
    ResourceFiles files = MinimalResourceFiles();
    files[QStringLiteral("GameDatas/ZhiYuShouYi")] =
        Lines({"12", "22", "40", "1000", "145", "250", "440", "740", "1200", "2000"});
    Load(files);
    EXPECT_EQ(GameDatas::erTongGuanAiJiJinConfigDatas.at(4).juanXianJinE, 3600000);
    EXPECT_EQ(GameDatas::erTongGuanAiJiJinConfigDatas.at(4).maxJuanXianCiShu, 5);
}

// The special doctors are picked by position in the file, not by id. Anyone appending a doctor to
// the file therefore changes who is special: with six rows, ids 1 and 2 drop out and 3 to 6
// remain.
TEST_F(ResourceLoadTest, TheLastFourDoctorsAreTheSpecialOnesOrAllWhenFewer) {
    const std::pair<QStringList, std::vector<int>> cases[] = {
        {{"1,甲,3,1,0,1,26", "2,乙,3,1,0,1,26", "3,丙,3,1,0,1,26", "4,丁,3,1,0,1,26", "5,戊,3,1,0,1,26",
          "6,己,3,1,0,1,26"},
         {3, 4, 5, 6}},
        {{"9,甲,3,1,0,1,26", "8,乙,3,1,0,1,26", "7,丙,3,1,0,1,26"}, {9, 8, 7}},
        {{"5,甲,3,1,0,1,26"}, {5}},
    };
    // The ids 9, 8, 7 come back in that order, which would fail if the list were built from a
    // table sorted by id. The size check shows that special doctors also remain in the ordinary
    // table.
    for (const auto& [rows, special] : cases) {
        ResourceFiles files = MinimalResourceFiles();
        files[QStringLiteral("GameDatas/YiShengDatas")] = Lines(rows);
        Load(files);
        EXPECT_EQ(GameDatas::caiDanYiShengIdList, special);
        EXPECT_EQ(GameDatas::yiShengs.size(), static_cast<size_t>(rows.size()));
    }
}

// A word matches when each of its characters occurs somewhere in the name, regardless of order or
// distance. The first matching word in list order is returned, and an empty string means that the
// name is acceptable. Blank entries have to be dropped while loading, because a word without
// characters would satisfy this rule for any name.
TEST_F(ResourceLoadTest, BannedWordsMatchTheirCharactersAnywhereInTheName) {
    Load(MinimalResourceFiles());
    // Empty cells and the empty line are no words; the separator comes last.
    EXPECT_EQ(GameDatas::pingBiCiList, (QStringList{"赌博", "毒品", "傻瓜", ","}));

    const std::pair<const char*, const char*> cases[] = {
        {"博远赌城医院", "赌博"},                        // reverse order and apart
        {"霁川,医院", ","},                              // the save separator
        {"博爱医院", ""},                                // one character of a word is not enough
        {"瓜田傻子", "傻瓜"},     {"毒品赌博", "赌博"},  // the first word in list order wins
        {"博遠賭城醫院", "赌博"},                        // traditional characters count as simplified
    };
    for (const auto& [name, word] : cases)
        EXPECT_EQ(GameDatas::GetPingBiCi(QString::fromUtf8(name)), QString::fromUtf8(word)) << name;

    // An empty word file is valid, unlike a missing one, which stops loading. The separator is
    // added by the loader and not read from the file, so it stays banned even here.
    ResourceFiles files = MinimalResourceFiles();
    files[QStringLiteral("PingBiCiKu")] = QString();
    Load(files);
    EXPECT_EQ(GameDatas::pingBiCiList, QStringList{","});
    EXPECT_EQ(GameDatas::GetPingBiCi(QStringLiteral("霁川第一医院")), QString());
    EXPECT_EQ(GameDatas::GetPingBiCi(QStringLiteral("霁川,医院")), QStringLiteral(","));
}

// The generated tips follow the lines of the file in a fixed order, and the comparison covers the
// whole list, so a changed wording or order of either part shows up here.
TEST_F(ResourceLoadTest, TipsAreTheFilesLinesThenSixBuiltFromTheRules) {
    const QStringList generated{
        QStringLiteral("每年2月10日为职称考试报名日，满足职务年限要求的医生皆可参加"),
        QStringLiteral("一级乙等后可以研发科室策略，研发成功后可提升医生接诊效率"),
        QStringLiteral("二级丙等后可以接受教学任务，教学任务可提升医生的教学职称"),
        QStringLiteral(
            "一级甲等后可对医生进行专项培养，培养可提升医生通过临床职称考试的概率或对疾病的治愈率"),
        QStringLiteral("二级丙等后参与本市自然灾害的救援工作"),
        QStringLiteral("三级丙等后可派遣专家会诊，通过专家会诊可获取大量收益"),
    };
    Load(MinimalResourceFiles());
    EXPECT_EQ(GameDatas::promptTextList, QStringList({"第一条提示", "第二条提示"}) + generated);

    // A final line break leaves an empty tip before the generated ones; reloading replaces, never adds.
    ResourceFiles files = MinimalResourceFiles();
    files[QStringLiteral("GameDatas/PromptText")] = QStringLiteral("第一条提示\r\n第二条提示\r\n");
    // LoadPromptText is called directly here, without the fixture's Load, so the files must be
    // written and the override directory set before the call.
    WriteResourceFiles(dir.filePath(QStringLiteral("tips")), files);
    platform::Resources::SetTextOverrideDir(dir.filePath(QStringLiteral("tips")));
    GameDatas::LoadPromptText();
    // The second call is the point of the check. The file gives three entries and the rules six,
    // so a list that was appended to would hold at least 18 instead of 9.
    GameDatas::LoadPromptText();
    EXPECT_EQ(GameDatas::promptTextList, QStringList({"第一条提示", "第二条提示", ""}) + generated);
}

// Tables are static and outlive a load, so each load has to start from empty ones. Otherwise the
// banned words would grow from 4 to 8 and each department's projects from 10 to 20.
TEST_F(ResourceLoadTest, LoadingAgainReplacesTheTables) {
    Load(MinimalResourceFiles());
    Load(MinimalResourceFiles());
    EXPECT_EQ(GameDatas::yiShengs.size(), 6u);
    EXPECT_EQ(GameDatas::pingBiCiList.size(), 4);
    EXPECT_EQ(GameDatas::zhongJiDatas_KeShi.at(enKeShi::NeiKe).size(), 10u);
}

// One defect and the full message it must produce. Positions in messages count from 1, and a
// missing resource has no position.
struct BrokenCase {
    const char* what;
    const char* resource;
    const char* text;  // nullptr: the resource is left out
    // Compared as a whole, so wording is part of the contract. A missing cell is reported at the
    // first absent column: six cells give column 7. A duplicate composite key is reported at its
    // last key column and printed with member names, so the row starting 1,3 collides with
    // ZhuYuanYiShi,BenKe and is shown by those names.
    const char* message;
};

// One defect per set; everything else in the set loads.
const BrokenCase kBrokenCases[] = {
    {"missing resource", "GameDatas/SheBeiDatas", nullptr, "GameDatas/SheBeiDatas: resource is missing"},
    {"missing banned words", "PingBiCiKu", nullptr, "PingBiCiKu: resource is missing"},
    {"missing tips", "GameDatas/PromptText", nullptr, "GameDatas/PromptText: resource is missing"},
    {"missing column", "GameDatas/YiShengDatas", "1001,林知远,3,1,0,1,26\r\n1002,周若晴,4,2,1,2",
     "GameDatas/YiShengDatas: row 2, column 7: column is missing (the row has 6)"},
    {"text in a number", "GameDatas/ZhiYuShouYi", "100\r\n200\r\nabc\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10",
     "GameDatas/ZhiYuShouYi: row 3, column 1: \"abc\" is not a whole number"},
    {"fraction in a whole number", "GameDatas/YiShengDatas", "1001,林知远,3,1,0,1,26.5",
     "GameDatas/YiShengDatas: row 1, column 7: \"26.5\" is not a whole number"},
    {"unknown member name", "GameDatas/SheBeiDatas", "7,心电监护仪,2,30000,NeiKe,WuXing",
     "GameDatas/SheBeiDatas: row 1, column 6: \"WuXing\" is not a member of enSheBeiJiBie"},
    {"number naming no member", "GameDatas/YiShengDatas", "1001,林知远,9,1,0,1,26",
     "GameDatas/YiShengDatas: row 1, column 3: \"9\" is not a number of enXueLi"},
    {"name where a number belongs", "GameDatas/YiYuanDengJiDatas", "XianJi,1,1,1,1,0,0",
     "GameDatas/YiYuanDengJiDatas: row 1, column 1: \"XianJi\" is not a whole number"},
    {"gift threshold beyond a byte", "GameDatas/LiBaoJinEDatas", "3,50000\r\n300,1",
     "GameDatas/LiBaoJinEDatas: row 2, column 1: \"300\" is not a number from 0 to 255"},
    {"duplicate doctor", "GameDatas/YiShengDatas", "1001,林知远,3,1,0,1,26\r\n1001,周若晴,4,2,1,2,33",
     "GameDatas/YiShengDatas: row 2, column 1: duplicate key 1001"},
    {"duplicate title and education", "GameDatas/XueLiLinChuangDatas",
     "ZhuYuanYiShi,BenKe,5,2,30\r\n1,3,5,2,30",
     "GameDatas/XueLiLinChuangDatas: row 2, column 2: duplicate key ZhuYuanYiShi,BenKe"},
    {"duplicate gift threshold", "GameDatas/LiBaoJinEDatas", "3,50000\r\n3,1",
     "GameDatas/LiBaoJinEDatas: row 2, column 1: duplicate key 3"},
};

// The table holds UTF-8 bytes with Chinese names, so the text is decoded explicitly. Row breaks
// are already inside it as \r\n.
QString BrokenText(const char* text) {
    return QString::fromUtf8(text);
}

TEST_F(ResourceLoadTest, EachBrokenFileStopsLoadingWithResourceRowAndColumn) {
    for (const BrokenCase& c : kBrokenCases) {
        ResourceFiles files = MinimalResourceFiles();
        // Erasing the entry is different from storing an empty text: only an absent resource
        // produces the "resource is missing" message.
        if (c.text)
            files[QString::fromUtf8(c.resource)] = BrokenText(c.text);
        else
            files.erase(QString::fromUtf8(c.resource));
        EXPECT_EQ(LoadError(files).toStdString(), c.message) << c.what;
        // Nothing half-loaded stays behind.
        EXPECT_TRUE(GameDatas::yiShengs.empty()) << c.what;
        // None of the cases damages GameDatas/ZhiYuLv, so an empty table here shows that rows from
        // intact files are not kept either when another file fails.
        EXPECT_TRUE(GameDatas::jiBingZhiYuLvs.empty()) << c.what;
    }
}

TEST_F(ResourceLoadTest, RowNumberedTablesNeedExactlyTheirRows) {
    // The cell 10 is valid in each table used below, so the number of rows or the line ending is
    // the one thing that can be wrong.
    auto rows = [](int count) {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines.append(QStringLiteral("10"));
        return lines;
    };
    const struct {
        const char* resource;
        QString text;
        // A std::string because the last message is assembled at run time. The quoted cell is cut
        // after 40 characters, counted before line feeds are escaped: 13 times the three
        // characters of "10" and a line feed make 39, plus the "1" of the next row, then the
        // ellipsis.
        std::string message;
    } cases[] = {
        {"GameDatas/ZhiYuLv", Lines(rows(39)),
         "GameDatas/ZhiYuLv: row 40, column 1: row is missing (the table needs 40 rows)"},
        {"GameDatas/ZhiYuLv", Lines(rows(41)),
         "GameDatas/ZhiYuLv: row 41, column 1: one row too many (the table holds 40 rows)"},
        // The numeric tables must not end with a line break: the empty last row is read as a cell.
        {"GameDatas/KeYanChengGongLv", Lines(rows(40)) + QStringLiteral("\r\n"),
         "GameDatas/KeYanChengGongLv: row 41, column 1: \"\" is not a number"},
        {"GameDatas/JiBingDengJiDatas", Lines(rows(99)),
         "GameDatas/JiBingDengJiDatas: row 100, column 1: row is missing (the table needs 100 rows)"},
        {"GameDatas/ZhiYuShouYi", Lines(rows(9)),
         "GameDatas/ZhiYuShouYi: row 10, column 1: row is missing (the table needs 10 rows)"},
        // Lines ending in a bare line feed are one row, and the message shows it on one line.
        {"GameDatas/ZhiYuLv", rows(40).join(QLatin1Char('\n')),
         "GameDatas/ZhiYuLv: row 1, column 1: \"" +
             QString(QStringLiteral("10\\n")).repeated(13).toStdString() + "1…\" is not a number"},
    };
    // Too few rows are reported at the first absent row, too many at the first surplus one. In the
    // trailing line break case the surplus cell fails as a number before the row count is
    // complained about.
    for (const auto& c : cases) {
        ResourceFiles files = MinimalResourceFiles();
        files[QString::fromUtf8(c.resource)] = c.text;
        EXPECT_EQ(LoadError(files).toStdString(), c.message);
    }
}

// Runs the real executable, because the exit code and the split between the two output streams
// cannot be seen from inside the test process.
TEST_F(ResourceLoadTest, ABrokenResourceFolderMakesTheCliPrintTheMessageAndExitWithOne) {
    ResourceFiles files = MinimalResourceFiles();
    // Each cell equals its row index, so 2 stands in the third row, which the message calls row 3.
    // The line breaks on both sides keep the pattern from matching inside 12 or 20.
    files[QStringLiteral("GameDatas/ZhiYuLv")].replace(QStringLiteral("\r\n2\r\n"),
                                                       QStringLiteral("\r\nabc\r\n"));
    QString resourceDir = dir.filePath(QStringLiteral("broken"));
    WriteResourceFiles(resourceDir, files);

    QProcess cli;
    // Starts from the parent's environment, since setProcessEnvironment replaces the whole set and
    // the child may need variables such as library paths.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("JCYL_RESOURCE_DIR"), resourceDir);
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(JCYL_CLI_PATH),
              {QStringLiteral("--data"), dir.filePath(QStringLiteral("store"))});
    ASSERT_TRUE(cli.waitForStarted());
    cli.write("start\ndata\nquit\n");
    // Closing the channel gives the child an end of input after the queued commands, so it cannot
    // wait for more and run into the 60 second limit.
    cli.closeWriteChannel();
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 1);
    // Qt may warn on stderr before the game starts; the message is the last line.
    QString errors = QString::fromUtf8(cli.readAllStandardError());
    // Trimming first matters: a final line break would otherwise make the last element of the
    // split empty.
    EXPECT_EQ(errors.trimmed().split(QLatin1Char('\n')).last().toStdString(),
              "jcyl-cli: GameDatas/ZhiYuLv: row 3, column 1: \"abc\" is not a number");
    // The commands were already waiting on standard input, so silence here shows that none of them
    // printed anything before the exit.
    EXPECT_TRUE(cli.readAllStandardOutput().isEmpty());
}

}  // namespace
}  // namespace jcyl::testing
