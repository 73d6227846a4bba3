// The equipment catalogue as the operations screens need it: a picture for every item, and a black-market
// drawing that copes with a department of fewer items than it offers.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "data/GameDatas.h"
#include "platform/Resources.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

using SheBeiCatalogueTest = testing::GameFixture;

TEST_F(SheBeiCatalogueTest, EveryCatalogueItemHasItsPicture) {
    ASSERT_FALSE(GameDatas::sheBeiDatas.empty());
    for (const auto& [id, sheBei] : GameDatas::sheBeiDatas)
        EXPECT_FALSE(
            platform::Resources::ImageUrl(QStringLiteral("SheBeiFlg/") + QString::number(id)).isEmpty())
            << id;
}

// The packaged tables with a catalogue of the test's own in place of the equipment table.
class SmallCatalogueTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (const char* name :
             {"GameDatas/ZhiYuLv", "GameDatas/ZhiYuShouYi", "GameDatas/KeYanChengGongLv",
              "GameDatas/YiShengDatas", "GameDatas/JiBingDengJiDatas", "GameDatas/YiYuanDengJiDatas",
              "GameDatas/XueLiLinChuangDatas", "GameDatas/JiaoXueZhiChengShengJi", "GameDatas/YiShengYanLun",
              "GameDatas/ZhongJiDatas", "PingBiCiKu", "GameDatas/PromptText", "GameDatas/LiBaoJinEDatas"}) {
            const auto text = platform::Resources::ReadText(QString::fromLatin1(name));
            ASSERT_TRUE(text) << name;
            Write(QString::fromLatin1(name), *text);
        }
        // Two items for internal medicine, none for paediatrics, five for surgery.
        Write(QStringLiteral("GameDatas/SheBeiDatas"),
              QStringLiteral("101,心电图机,1,79000,NeiKe,YiXing\r\n102,血压监测仪,1,92000,NeiKe,YiXing\r\n"
                             "201,高频电刀,1,70000,WaiKe,YiXing\r\n202,监护仪,1,101000,WaiKe,YiXing\r\n"
                             "203,手术床,1,150000,WaiKe,YiXing\r\n204,C形臂,1,760000,WaiKe,ErXing\r\n"
                             "205,麻醉工作站,1,720000,WaiKe,ErXing"));
        platform::Resources::SetTextOverrideDir(resources.path());
        GameDatas::LoadGameDatas();
        FoundAndOpen();
    }
    void TearDown() override {
        platform::Resources::SetTextOverrideDir(QString());
        GameDatas::LoadGameDatas();
        GameFixture::TearDown();
    }
    void Write(const QString& name, const QString& text) {
        const QString path = resources.filePath(name + QStringLiteral(".txt"));
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }
    QTemporaryDir resources;
};

TEST_F(SmallCatalogueTest, ADepartmentWithFewerItemsThanOffersHasAllOfThemOnOffer) {
    ASSERT_EQ(GameDatas::sheBeiDatas.size(), 7u);
    const auto list = GameDatas::RefreshHeiShiLieBiao();
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0]->eKeShi, enKeShi::NeiKe);
    EXPECT_EQ(list[1]->eKeShi, enKeShi::NeiKe);
    EXPECT_NE(list[0]->sheBeiId, list[1]->sheBeiId);
    for (std::size_t i = 2; i < 6; ++i)
        EXPECT_EQ(list[i]->eKeShi, enKeShi::WaiKe);
    EXPECT_EQ(GameDatas::ReadHeiShiLieBiao().size(), 6u);
}

}  // namespace
}  // namespace jcyl
