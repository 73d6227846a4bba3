#include <gtest/gtest.h>

#include "core/CommonDefine.h"
#include "core/EnumUtil.h"
#include "core/Records.h"

namespace jcyl {
namespace {

TEST(EnumsTest, DisplayNamesAndMemberNames) {
    EXPECT_EQ(CommonDefine::GetEnumDescription(enDaiChuLiShiJian::HouQinYuSuan),
              QStringLiteral("HouQinYuSuan"));
    EXPECT_EQ(CommonDefine::GetEnumDescription(enKeShi::NULL_), QStringLiteral("空闲"));
    EXPECT_EQ(CommonDefine::GetEnumDescription(enSheBeiJiBie::SiXing), QStringLiteral("Ⅳ型"));
    EXPECT_EQ(CommonDefine::GetEnumDescription(enYiYuanDengJi::SanJiTeDeng), QStringLiteral("三级特等"));
    EXPECT_EQ(EnumName(enKeShi::NULL_), QStringLiteral("NULL"));
    EXPECT_EQ(EnumName(enTongGuanTongJiZiJinType::erTongGuanAiJiJin), QStringLiteral("erTongGuanAiJiJin"));
    static_assert(sizeof(enShiJianType) == 1);
}

TEST(EnumsTest, ParsingTakesNamesOrNumbersThatNameAMember) {
    enKeShi k{};
    EXPECT_TRUE(ParseEnum(QStringLiteral("ErKe"), &k));
    EXPECT_EQ(k, enKeShi::ErKe);
    EXPECT_TRUE(ParseEnum(QStringLiteral("7"), &k));
    EXPECT_EQ(k, enKeShi::KouQiangKe);
    EXPECT_TRUE(ParseEnum(QStringLiteral("NULL"), &k));
    EXPECT_EQ(k, enKeShi::NULL_);
    EXPECT_FALSE(ParseEnum(QStringLiteral("8"), &k));
    EXPECT_FALSE(ParseEnum(QStringLiteral("erke"), &k));
    EXPECT_FALSE(ParseEnum(QStringLiteral(""), &k));
    enSheBeiJiBie j{};
    EXPECT_FALSE(ParseEnum(QStringLiteral("0"), &j));  // no class has the number 0
}

TEST(EnumsTest, CountsAndIndexesFollowTheMembers) {
    static_assert(EnumCount<enKeShi> == 8 && EnumCount<enTongGuanTongJiZiJinType> == 18);
    static_assert(EnumCount<enSheBeiJiBie> == 4 && EnumIndex(enSheBeiJiBie::YiXing) == 0);
    static_assert(EnumIndex(enSheBeiJiBie::SiXing) == EnumCount<enSheBeiJiBie> - 1);
    static_assert(!IsEnumMember<enSheBeiJiBie>(0) && IsEnumMember<enKeShi>(0) && !IsEnumMember<enKeShi>(8));
    for (const EnumMember& m : EnumTraits<enYiShengQingXu>::members)
        EXPECT_EQ(FindEnumMember(static_cast<enYiShengQingXu>(m.value)), &m);
    EXPECT_EQ(FindEnumMember(static_cast<enKeShi>(8)), nullptr);
    EXPECT_EQ(EnumName(static_cast<enKeShi>(200)), QStringLiteral("200"));
    EXPECT_EQ(EnumDisplayName(static_cast<enSheBeiJiBie>(0)), QStringLiteral("0"));
    EXPECT_EQ(EnumName(enYiShengQingXu::NULL_), QStringLiteral("NULL"));
    EXPECT_EQ(EnumDisplayName(enShiJianType::NULL_), QStringLiteral("NULL"));
}

TEST(EnumsTest, RecordsPrintAndCopy) {
    EXPECT_EQ(YiYuanShiJian{}.ShiJianToString(), QStringLiteral("第1年1月1日"));
    EXPECT_EQ((YiYuanShiJian{3, 12, 31}).ShiJianToString(), QStringLiteral("第3年12月31日"));

    ZhaoPinTypeData xiaoYuan{enZhaoPinType::XiaoYuanZhaoPin, 90, 50000, 2, 0.1f};
    ZhaoPinTypeData sheHui{enZhaoPinType::SheHuiZhaoPin, 60, 10000, 4, 0.1f};
    EXPECT_EQ(xiaoYuan.GetHuaFei(enYiYuanDengJi::YiJiBingDeng), 50000);
    EXPECT_EQ(xiaoYuan.GetHuaFei(enYiYuanDengJi::YiJiYiDeng), 100000);
    EXPECT_EQ(xiaoYuan.GetHuaFei(enYiYuanDengJi::ErJiBingDeng), 400000);
    EXPECT_EQ(xiaoYuan.GetHuaFei(enYiYuanDengJi::SanJiTeDeng), 50000 * 512);
    EXPECT_EQ(sheHui.GetHuaFei(enYiYuanDengJi::SanJiTeDeng), 10000);

    auto catalogue = std::make_shared<SheBeiData>();
    catalogue->sheBeiId = 3;
    auto own = catalogue->Clone();
    own->zhiLiaoBingRenCount += 50;
    EXPECT_EQ(catalogue->zhiLiaoBingRenCount, 0);
    EXPECT_EQ(own->sheBeiId, 3);
}

}  // namespace
}  // namespace jcyl
