// Loading the packaged resource tables, and the banned-word check over the loaded list.
#include "core/CommonDefine.h"
#include "data/GameDatas.h"
#include "data/ResourceTable.h"
#include "model/XueLiLinChuangData.h"
#include "model/YiSheng.h"

namespace jcyl {

namespace {

// Rows of one clinical or teaching title, grade or department in the row-numbered tables.
constexpr int kRowsPerGroup = 10;
// Counts rows from the end of the doctor table: LoadYiShengDatas copies the ids of the last four
// into caiDanYiShengIdList, so a row's position decides, not its content.
constexpr int kCaiDanYiShengCount = 4;
// Row counts are checked after the rows, so that a stray final line break is reported as the empty cell it
// leaves.

void LoadZhiYuLv() {
    // The table has no key columns; the row number carries both keys. Row 23 gives title 23 / 10 +
    // 1 = 3 and level 23 % 10 + 1 = 4, so a row inserted in the middle shifts every later value.
    ResourceTable t(QStringLiteral("GameDatas/ZhiYuLv"));
    for (int i = 0; i < t.RowCount(); ++i) {
        auto zhiCheng = EnumFromInt<enLinChuangZhiCheng>(i / kRowsPerGroup + 1);
        int dengJi = i % kRowsPerGroup + 1;
        // The index operator creates a title's inner table at its first row. Percentages are
        // stored as fractions, so 85 becomes 0.85.
        t.InsertUnique(GameDatas::jiBingZhiYuLvs[zhiCheng], dengJi, t.Float(i, 0) / 100.0f, i, 0,
                       EnumName(zhiCheng) + QStringLiteral(" level %1").arg(dengJi));
    }
    t.RequireRows(4 * kRowsPerGroup);
}

// The fund's cap grows with the disease level; levels past the ninth row are practically unlimited.
int MaxJuanXianCiShu(int row) {
    // The row is zero-based, one less than the level: levels 1 to 3 allow 3 donations, 4 to 6
    // allow 5, 7 and 8 allow 8, level 9 allows 10.
    if (row <= 2) return 3;
    if (row <= 5) return 5;
    if (row <= 7) return 8;
    if (row == 8) return 10;
    return 99;
}

// One column fills two tables under the same level key: the cure income itself and the fund
// configuration derived from it.
void LoadZhiYuShouYi() {
    ResourceTable t(QStringLiteral("GameDatas/ZhiYuShouYi"));
    for (int i = 0; i < t.RowCount(); ++i) {
        std::int64_t shouYi = t.Int64(i, 0);
        t.InsertUnique(GameDatas::zhiYuShouYis, i + 1, shouYi, i, 0, QStringLiteral("level %1").arg(i + 1));
        ErTongGuanAiJiJinConfigData config;
        // The product stays an integer so that large incomes keep every digit before the rounding.
        std::int64_t product = shouYi * 3600;
        // Rounds the amount to whole ten-thousands. An income of 1234 gives 4442400, then 444.24,
        // then 444, and so 4440000.
        config.juanXianJinE = RoundToInt64(static_cast<double>(product) / 10000.0) * 10000;
        config.maxJuanXianCiShu = MaxJuanXianCiShu(i);
        t.InsertUnique(GameDatas::erTongGuanAiJiJinConfigDatas, i + 1, config, i, 0,
                       QStringLiteral("level %1").arg(i + 1));
    }
    // Ten levels are the minimum, not the exact size; further rows are kept as levels 11 and up.
    t.RequireAtLeastRows(GameDatas::maxJiBingDengJi);
}

void LoadKeYanChengGongLv() {
    ResourceTable t(QStringLiteral("GameDatas/KeYanChengGongLv"));
    for (int i = 0; i < t.RowCount(); ++i) {
        // The first ten rows belong to the doctor without a teaching title.
        auto zhiCheng = EnumFromInt<enJiaoXueZhiCheng>(i / kRowsPerGroup);
        // Only the level is shifted by one here, while the title starts at 0, unlike in
        // LoadZhiYuLv. Row 25 is title 2, level 6.
        int dengJi = i % kRowsPerGroup + 1;
        t.InsertUnique(GameDatas::keYanChengGongLvs[zhiCheng], dengJi, t.Float(i, 0) / 100.0f, i, 0,
                       EnumName(zhiCheng) + QStringLiteral(" level %1").arg(dengJi));
    }
    t.RequireRows(4 * kRowsPerGroup);
}

void LoadYiShengDatas() {
    ResourceTable t(QStringLiteral("GameDatas/YiShengDatas"));
    GameDatas::caiDanYiShengIdList.clear();
    // Hundreds of doctors: the map is sized once instead of rehashed as it grows.
    GameDatas::yiShengs.reserve(GameDatas::yiShengs.size() + static_cast<std::size_t>(t.RowCount()));
    for (int i = 0; i < t.RowCount(); ++i) {
        int ysId = t.Int(i, 0);
        QString name = t.Text(i, 1);
        auto xueLi = t.EnumNumber<enXueLi>(i, 2, "enXueLi");
        auto linChuang = t.EnumNumber<enLinChuangZhiCheng>(i, 3, "enLinChuangZhiCheng");
        auto jiaoXue = t.EnumNumber<enJiaoXueZhiCheng>(i, 4, "enJiaoXueZhiCheng");
        auto keShi = t.EnumNumber<enKeShi>(i, 5, "enKeShi");
        auto yiSheng = std::make_shared<YiSheng>(ysId, name, xueLi, linChuang, jiaoXue, keShi, t.Int(i, 6));
        t.InsertUnique(GameDatas::yiShengs, ysId, std::move(yiSheng), i, 0, QString::number(ysId));
    }
    for (int i = std::max(0, t.RowCount() - kCaiDanYiShengCount); i < t.RowCount(); ++i)
        GameDatas::caiDanYiShengIdList.push_back(t.Int(i, 0));
}

void LoadJiBingDengJiDatas() {
    ResourceTable t(QStringLiteral("GameDatas/JiBingDengJiDatas"));
    // Values are appended in row order, so a value's place in its grade's vector is the row's
    // remainder: row 37 lands in grade 4 at index 7. The grade's vector must be empty beforehand,
    // or the new values would follow the old ones.
    for (int i = 0; i < t.RowCount(); ++i)
        GameDatas::jiBingDengJiRates[EnumFromInt<enYiYuanDengJi>(i / kRowsPerGroup + 1)].push_back(
            t.Double(i, 0) / 100.0);
    t.RequireRows(10 * kRowsPerGroup);
}

void LoadYiYuanDengJiDatas() {
    ResourceTable t(QStringLiteral("GameDatas/YiYuanDengJiDatas"));
    for (int i = 0; i < t.RowCount(); ++i) {
        YiYuanDengJiData data;
        data.keShiDengJi = t.EnumNumber<enKeShiDengJi>(i, 0, "enKeShiDengJi");
        data.keShiDengJiShuLiang = t.Int(i, 1);
        data.keYanDengJi = t.Int(i, 2);
        data.maxLingChuangZhiCheng = t.EnumNumber<enLinChuangZhiCheng>(i, 3, "enLinChuangZhiCheng");
        data.keShiMaxLingChuangZhiCheng = t.EnumNumber<enLinChuangZhiCheng>(i, 4, "enLinChuangZhiCheng");
        data.zhongJiYanJiuDengJi = t.Int(i, 5);
        data.yueLiRun = t.Int64(i, 6);
        // The grade comes from the row's position, row 0 being grade 1; no column names it, so the
        // rows must stay in grade order.
        auto dengJi = EnumFromInt<enYiYuanDengJi>(i + 1);
        t.InsertUnique(GameDatas::yiYuanDengJiDatas, dengJi, data, i, 0, EnumName(dengJi));
    }
    t.RequireRows(10);
}

void LoadXueLiLinChuangDatas() {
    ResourceTable t(QStringLiteral("GameDatas/XueLiLinChuangDatas"));
    // Each row names its own title and education, so rows may come in any order. No row count is
    // required, and a pair without a row simply has no entry.
    for (int i = 0; i < t.RowCount(); ++i) {
        auto zhiCheng = t.Enum<enLinChuangZhiCheng>(i, 0, "enLinChuangZhiCheng");
        auto xueLi = t.Enum<enXueLi>(i, 1, "enXueLi");
        auto data = std::make_shared<XueLiLinChuangData>();
        data->peiYangAddShengJiGaiLv = t.Double(i, 2) / 100.0;
        // The one value column here that is a plain whole number; its two neighbours are
        // percentages turned into fractions.
        data->zhiWuNianXian = t.Int(i, 3);
        data->shengJiGaiLv = t.Double(i, 4) / 100.0;
        t.InsertUnique(GameDatas::xueLiLinChuangDatas[zhiCheng], xueLi, std::move(data), i, 1,
                       EnumName(zhiCheng) + QLatin1Char(',') + EnumName(xueLi));
    }
}

void LoadJiaoXueZhiChengShengJi() {
    ResourceTable t(QStringLiteral("GameDatas/JiaoXueZhiChengShengJi"));
    for (int i = 0; i < t.RowCount(); ++i) {
        auto dengJi = t.EnumNumber<enYiYuanDengJi>(i, 0, "enYiYuanDengJi");
        auto zhiCheng = t.EnumNumber<enJiaoXueZhiCheng>(i, 1, "enJiaoXueZhiCheng");
        // The outer key is the hospital grade and the inner one the teaching title. As the pairs
        // come from the cells, a repeated pair is possible and InsertUnique has to deal with it.
        t.InsertUnique(GameDatas::jiaoXueZhiChengShengJiGaiLvs[dengJi], zhiCheng, t.Float(i, 2) / 100.0f, i,
                       1, EnumName(dengJi) + QLatin1Char(',') + EnumName(zhiCheng));
    }
}

void LoadYiShengYanLun() {
    ResourceTable t(QStringLiteral("GameDatas/YiShengYanLun"));
    for (int i = 0; i < t.RowCount(); ++i) {
        auto data = std::make_shared<YiShengYanLunData>();
        data->yanLunText = t.Text(i, 0);
        data->keShi = t.Enum<enKeShi>(i, 1, "enKeShi");
        data->qingXu = t.Enum<enYiShengQingXu>(i, 2, "enYiShengQingXu");
        // A plain list without a key, so the same text may occur more than once, for instance for
        // different departments or moods.
        GameDatas::yiShengYanLunDataList.push_back(std::move(data));
    }
}

void LoadSheBeiDatas() {
    ResourceTable t(QStringLiteral("GameDatas/SheBeiDatas"));
    for (int i = 0; i < t.RowCount(); ++i) {
        auto data = std::make_shared<SheBeiData>();
        data->sheBeiId = t.Int(i, 0);
        // The displayed name is built once here: the text, an x, then the number of the third
        // column.
        data->sheBeiName = t.Text(i, 1) + QStringLiteral("x") + CommonDefine::NumberToString(t.Int(i, 2));
        data->sheBeiJiaGe = t.Int64(i, 3);
        data->eKeShi = t.Enum<enKeShi>(i, 4, "enKeShi");
        data->sheBeiJiBie = t.Enum<enSheBeiJiBie>(i, 5, "enSheBeiJiBie");
        // The id is copied first because the order in which arguments are evaluated is not fixed;
        // reading it through data in the same call could meet a pointer already moved from.
        int id = data->sheBeiId;
        t.InsertUnique(GameDatas::sheBeiDatas, id, std::move(data), i, 0, QString::number(id));
    }
}

void LoadZhongJiDatas() {
    ResourceTable t(QStringLiteral("GameDatas/ZhongJiDatas"));
    for (int i = 0; i < t.RowCount(); ++i) {
        auto data = std::make_shared<ZhongJiData>();
        // The zero-based row number is the project's id and also decides its department: row 34 is
        // id 34 in department 4. Reordering rows therefore changes both.
        data->zhongJiId = i;
        data->eKeShi = EnumFromInt<enKeShi>(i / kRowsPerGroup + 1);
        data->zhongJiName = t.Text(i, 0);
        data->zhongJiMiaoShu = t.Text(i, 1);
        data->jiBingDengJi = t.Int(i, 2);
        data->yanFaZiJin = t.Int64(i, 3);
        data->jiangLiZiJin = t.Int64(i, 4);
        data->zhuanLiZiJin = t.Int64(i, 5);
        data->zhuanLiShiJian = t.Int(i, 6);
        data->keYanDengJi = data->jiBingDengJi;
        // Low disease levels have no configuration: their projects keep a cure rate and target of 0.
        auto config = GameDatas::zhongJiYanFaConfigs.find(data->jiBingDengJi);
        if (config != GameDatas::zhongJiYanFaConfigs.end()) {
            data->zhiYuLv = config->second.zhiYuLv;
            data->zhiYuBingRenShuLiang = config->second.zhiYuBingRenShuLiang;
        }
        // This copy of the pointer must come before the move below, which may leave data null.
        // Both tables then share one object, so a change through either is seen in both.
        GameDatas::zhongJiDatas_KeShi[data->eKeShi].push_back(data);
        t.InsertUnique(GameDatas::zhongJiDatas, i, std::move(data), i, 0, QString::number(i));
    }
    t.RequireRows(7 * kRowsPerGroup);
}

void LoadPingBiCiKu() {
    ResourceTable t(QStringLiteral("PingBiCiKu"));
    for (int i = 0; i < t.RowCount(); ++i)
        for (const QString& word : t.Row(i))
            if (!word.isEmpty()) GameDatas::pingBiCiList.append(word);
    // No name may hold the field separator of the saves.
    GameDatas::pingBiCiList.append(GameDatas::splitChar);
}

QString DengJiName(enYiYuanDengJi dengJi) {
    return CommonDefine::GetEnumDescription(dengJi);
}

}  // namespace

void GameDatas::LoadGameDatas() {
    // Each run starts from empty tables, so a program (or a test) that builds the game again reloads cleanly.
    ClearResourceTables();
    // The loaders do not read each other's tables; LoadZhongJiDatas and LoadPromptText use
    // built-in ones only. Their order thus mainly settles which broken table is reported first.
    try {
        LoadZhiYuLv();
        LoadZhiYuShouYi();
        LoadKeYanChengGongLv();
        LoadYiShengDatas();
        LoadJiBingDengJiDatas();
        LoadYiYuanDengJiDatas();
        LoadXueLiLinChuangDatas();
        LoadJiaoXueZhiChengShengJi();
        LoadYiShengYanLun();
        LoadSheBeiDatas();
        LoadZhongJiDatas();
        LoadPingBiCiKu();
        // Tips and gift money are read again when a hospital opens; reading them here as well lets a broken
        // file stop the start rather than the first hospital.
        LoadPromptText();
        LoadLiBaoJinEData();
    } catch (const GameDataError&) {
        // Drops the tables filled before the failure, so a caller that catches the error finds
        // them empty rather than half loaded. The bare throw passes on the same exception with its
        // message.
        ClearResourceTables();
        throw;
    }
}

// Several loaders append to lists, so loading twice without this would double their entries.
// Built-in tables and the open slot's state are left alone; an object still shared elsewhere
// outlives its table entry.
void GameDatas::ClearResourceTables() {
    yiShengs.clear();
    jiBingZhiYuLvs.clear();
    keYanChengGongLvs.clear();
    yiYuanDengJiDatas.clear();
    jiBingDengJiRates.clear();
    xueLiLinChuangDatas.clear();
    jiaoXueZhiChengShengJiGaiLvs.clear();
    zhiYuShouYis.clear();
    erTongGuanAiJiJinConfigDatas.clear();
    promptTextList.clear();
    yiShengYanLunDataList.clear();
    sheBeiDatas.clear();
    zhongJiDatas.clear();
    zhongJiDatas_KeShi.clear();
    caiDanYiShengIdList.clear();
    dicLiBaoJinEDatas.clear();
    pingBiCiList.clear();
}

void GameDatas::LoadPromptText() {
    // This also runs outside LoadGameDatas, so it clears its own list; otherwise each call would
    // add all tips again.
    promptTextList.clear();
    ResourceTable t(QStringLiteral("GameDatas/PromptText"));
    for (int i = 0; i < t.RowCount(); ++i)
        promptTextList.append(t.Row(i).value(0));
    // Works on a copy because replace changes the string in place. The constant 2/10 becomes 2月10,
    // and the sentence supplies the closing 日.
    QString baoMingRi = ZhiChengKaoShiBaoMingRi;
    promptTextList.append(QStringLiteral("每年") + baoMingRi.replace(QLatin1Char('/'), QStringLiteral("月")) +
                          QStringLiteral("日为职称考试报名日，满足职务年限要求的医生皆可参加"));
    promptTextList.append(DengJiName(keShiCeLueStartYiYuanDengJi) +
                          QStringLiteral("后可以研发科室策略，研发成功后可提升医生接诊效率"));
    // The grade is taken from the event's own entry, so the tip follows a change of its start
    // grade. The lookup throws if the event has no entry.
    promptTextList.append(DengJiName(RandomShiJianDatas.at(enShiJianType::JiaoXueRenWu1).startYiYuanDengJi) +
                          QStringLiteral("后可以接受教学任务，教学任务可提升医生的教学职称"));
    promptTextList.append(
        DengJiName(peiYangStartYiYuanDengJi) +
        QStringLiteral("后可对医生进行专项培养，培养可提升医生通过临床职称考试的概率或对疾病的治愈率"));
    promptTextList.append(DengJiName(RandomShiJianDatas.at(enShiJianType::ZiRanZaiHai).startYiYuanDengJi) +
                          QStringLiteral("后参与本市自然灾害的救援工作"));
    promptTextList.append(
        DengJiName(RandomShiJianDatas.at(enShiJianType::ZhuanJiaHuiZhen).startYiYuanDengJi) +
        QStringLiteral("后可派遣专家会诊，通过专家会诊可获取大量收益"));
}

void GameDatas::LoadLiBaoJinEData() {
    // Cleared here too, since a second call would otherwise insert thresholds that are already
    // present.
    dicLiBaoJinEDatas.clear();
    ResourceTable t(QStringLiteral("GameDatas/LiBaoJinEDatas"));
    for (int i = 0; i < t.RowCount(); ++i) {
        std::uint8_t menKan = t.Byte(i, 0);
        // The map keeps the file's row order. With thresholds 3, 6 and 9, the first row at or
        // above grade 4 is 6; were 9 listed before 6, it would be 9, so the rows need to ascend.
        t.InsertUnique(dicLiBaoJinEDatas, menKan, t.Int(i, 1), i, 0, QString::number(menKan));
    }
}

}  // namespace jcyl
