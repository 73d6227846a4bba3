// The players' group number: drawn once from the group-number server's list and kept for good, the initial
// number of the settings until then, and a list without a usable number counted as a failure.
#include <gtest/gtest.h>

#include "core/CommonDefine.h"
#include "services/QqList.h"
#include "services/ServicesFixture.h"
#include "store/CunDangValue.h"

namespace jcyl {
namespace {

TEST(QqListTest, OnlyPiecesOfFiveToTwelveDigitsAreCandidates) {
    EXPECT_EQ(QqList::Candidates(QStringLiteral("123456\r\n654321\r\n")),
              (QStringList{QStringLiteral("123456"), QStringLiteral("654321")}));
    EXPECT_EQ(QqList::Candidates(QStringLiteral("1234\r\n1234567890123\r\n12 345\r\n群号\r\n\r\n99999")),
              QStringList{QStringLiteral("99999")});
    EXPECT_TRUE(QqList::Candidates(QString()).isEmpty());
}

class QqTest : public testing::ServicesFixture {
  protected:
    void SetUp() override {
        UseLocalServers();
        Setting(QStringLiteral("groupNumber/initial"), QStringLiteral("11111"));
        ServicesFixture::SetUp();
    }
    bool Stored() { return cundang::Has(CommonDefine::qqKey); }
};

TEST_F(QqTest, OneOfTwoNumbersIsKeptForGoodAcrossRestarts) {
    server.Serve(QStringLiteral("/jcylqq.txt"), QByteArray("123456\r\n654321"));
    EXPECT_EQ(CommonDefine::qq, QStringLiteral("11111"));
    StartAgreeing();
    WaitForNetwork();
    const QString qq = CommonDefine::qq;
    EXPECT_TRUE(qq == QStringLiteral("123456") || qq == QStringLiteral("654321")) << qq.toStdString();
    EXPECT_EQ(cundang::Get(CommonDefine::qqKey), qq);

    for (int run = 0; run < 3; ++run) {
        RestartAgreeing();
        EXPECT_EQ(CommonDefine::qq, qq);
    }
    EXPECT_EQ(server.CountOf(QStringLiteral("/jcylqq.txt")), 1);
}

TEST_F(QqTest, AFailedOrUselessListKeepsTheInitialNumberAndIsTriedAgain) {
    // The server has no list; then one with an empty piece only.
    StartAgreeing();
    WaitForNetwork();
    EXPECT_EQ(CommonDefine::qq, QStringLiteral("11111"));
    EXPECT_FALSE(Stored());

    server.Serve(QStringLiteral("/jcylqq.txt"), QByteArray("\r\n"));
    RestartAgreeing();
    EXPECT_EQ(CommonDefine::qq, QStringLiteral("11111"));
    EXPECT_FALSE(Stored());

    server.Serve(QStringLiteral("/jcylqq.txt"), QByteArray("765432\r\n"));
    RestartAgreeing();
    EXPECT_EQ(CommonDefine::qq, QStringLiteral("765432"));
    EXPECT_EQ(server.CountOf(QStringLiteral("/jcylqq.txt")), 3);
}

}  // namespace
}  // namespace jcyl
