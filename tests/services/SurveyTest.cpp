// The prize survey: its heading, one selection with the other inputs emptied, both refusals, the answer
// posted with the game's own device identifier, and the reward paid once, together with the done mark.
#include <gtest/gtest.h>

#include "core/SelectPanel.h"
#include "model/YiYuan.h"
#include "platform/Device.h"
#include "screens/MainPanel.h"
#include "services/PreWenJuanXuanXiangItem.h"
#include "services/ServicesFixture.h"
#include "services/YouJiangDiaoChaPanel.h"
#include "store/TongGuanTongJi.h"

namespace jcyl {
namespace {

// Opens the survey from the main screen of a newly founded hospital, fills in options as a player
// would and follows the answer through the thank-you dialog to the funds, the ledger and the done
// mark. Submitting closes the panel and posts the answer, whereas money and mark wait for the
// press on the dialog. Without UseLocalServers no server is set and nothing is sent. Since
// settings are read at the start of a run, a test that wants the server has to restart and open
// the survey again.
const QString kPath = QStringLiteral("/SaveGameDatas/SaveGameDatas.aspx");

class SurveyTest : public testing::ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Open();
    }
    // Called again after a Restart, so main is fetched anew here; the old pointer belongs to the
    // earlier run. Dialogs that come up at the start are answered first, as the survey's button is
    // pressed on the main screen below them. A failed ASSERT leaves only this helper, not the test
    // that called it.
    void Open() {
        FoundAndStart();
        main = Gm().mainPanelView;
        AnswerDialogs();
        ASSERT_TRUE(main->youJiangDiaoChaBo->visible());
        main->OnYouJiangDiaoChaButtonClick();
        ASSERT_TRUE(Survey().IsOpen());
    }
    YouJiangDiaoChaPanel& Survey() { return *app->services->youJiangDiaoChaPanel; }
    PreWenJuanXuanXiangItem& Option(int i) { return *Survey().xuanXiangItemList[i]; }
    std::int64_t ZiJin() { return GameDatas::yiYuan->yiYuanZiJin; }

    MainPanel* main = nullptr;
};

TEST_F(SurveyTest, ShowsTheRewardAndThreeOptionsNoneSelected) {
    EXPECT_EQ(
        Survey().wenJuanTitleText->text(),
        QStringLiteral("完成调查问卷可立即获得苦逼的程序员赠送的<color=#ca8f43>300,000元</color>资金奖励"));
    ASSERT_EQ(Survey().xuanXiangItemList.size(), 3);
    EXPECT_EQ(Option(0).xuanXiangText->text(), QStringLiteral("通过搜索（请填写具体的搜索关键字）"));
    EXPECT_EQ(Option(1).placeholder->text(), QStringLiteral("排行榜名称"));
    EXPECT_EQ(Option(2).placeholder->text(), QStringLiteral("其它方式"));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Option(i).IsSelected()) << "option " << i;
    EXPECT_EQ(Survey().SelectedXuanXiang(), nullptr);
}

TEST_F(SurveyTest, EditingAnInputSelectsItsOptionAndEmptiesTheOthers) {
    Option(0).inputField->setText(QStringLiteral("医院游戏"));
    EXPECT_TRUE(Option(0).IsSelected());
    Option(2).OnSelectButtonClick();
    EXPECT_TRUE(Option(2).IsSelected());
    EXPECT_FALSE(Option(0).IsSelected());
    EXPECT_TRUE(Option(0).inputField->text().isEmpty());
    // An answer is cut at 100 characters, a character of two units kept whole.
    Option(2).inputField->setText(QString(99, u'x') + QStringLiteral("😀"));
    EXPECT_EQ(Option(2).inputField->text(), QString(99, u'x'));
    Option(2).inputField->setText(QString(150, u'医'));
    EXPECT_EQ(Option(2).inputField->text(), QString(100, u'医'));
}

TEST_F(SurveyTest, SubmittingWithoutAnOptionOrWithAnEmptyInputIsRefused) {
    Survey().OnTiJiaoButtonClick();
    EXPECT_EQ(DialogText(), QStringLiteral("<color=#ff0000>必须选择一个知道本游戏的方式！</color>"));
    Press(0);
    Option(1).OnSelectButtonClick();
    Survey().OnTiJiaoButtonClick();
    // The refusal names the selected option by its placeholder, here that of option 1.
    EXPECT_EQ(DialogText(), QStringLiteral("<color=#ff0000>排行榜名称填写不能为空！</color>"));
    Press(0);
    EXPECT_TRUE(Survey().IsOpen());
    // A refused answer must neither close the panel nor reach the network.
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(SurveyTest, WithoutAServerTheAnswerStillPaysOnceWithTheDoneMark) {
    const std::int64_t before = ZiJin();
    const std::int64_t bookedBefore = GameDatas::tongGuanTongJi->GetValue(QStringLiteral("kaiFaZheZiJin"));
    Option(0).inputField->setText(QStringLiteral("医院"));
    Survey().OnTiJiaoButtonClick();
    EXPECT_FALSE(Survey().IsOpen());
    EXPECT_EQ(DialogText(),
              QStringLiteral("苦逼的程序员非常感谢您的支持，特赠送<color=#ca8f43>300,000元</color>资金！"));
    EXPECT_EQ(DialogButtons(), QStringList{QStringLiteral("领  取")});
    // Nothing is marked before the reward is taken.
    EXPECT_FALSE(GameDatas::IsWanChengDiaoChaWenJuan());
    EXPECT_EQ(ZiJin(), before);
    Press(0);
    EXPECT_EQ(ZiJin(), before + 300000);
    EXPECT_EQ(GameDatas::tongGuanTongJi->GetValue(QStringLiteral("kaiFaZheZiJin")), bookedBefore + 300000);
    EXPECT_TRUE(GameDatas::IsWanChengDiaoChaWenJuan());
    EXPECT_FALSE(main->youJiangDiaoChaBo->visible());
    // Requests run in the background, so an empty list means something only after waiting for
    // them.
    WaitForNetwork();
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(SurveyTest, LeavingBeforeTheRewardIsTakenKeepsTheSurveyOpenForLater) {
    Option(0).inputField->setText(QStringLiteral("医院"));
    Survey().OnTiJiaoButtonClick();
    ASSERT_TRUE(DialogOpen());
    const std::int64_t before = ZiJin();
    Restart();
    EXPECT_FALSE(GameDatas::IsWanChengDiaoChaWenJuan());
    // StartGame alone, because FoundAndStart would name slot 0 anew instead of loading the
    // hospital that was left.
    ASSERT_TRUE(Gm().StartGame(0));
    EXPECT_EQ(ZiJin(), before);
    EXPECT_TRUE(Gm().mainPanelView->youJiangDiaoChaBo->visible());
}

TEST_F(SurveyTest, TheAnswerIsPostedWithTheGamesOwnDeviceIdentifier) {
    server.Serve(kPath, QByteArray("ok"));
    // The settings only take effect with the Restart that follows, and Open then founds the
    // hospital in the new run.
    UseLocalServers();
    Restart();
    Open();
    // The space and the ampersand have a meaning of their own in a form body: sent unescaped, the
    // ampersand would end SelectText early and begin another field.
    Option(2).inputField->setText(QStringLiteral("朋友 推荐&分享"));
    Survey().OnTiJiaoButtonClick();
    // The dialog is still unanswered here, so the post depends on submitting alone, not on taking
    // the reward.
    WaitForNetwork();
    ASSERT_EQ(server.CountOf(kPath), 1);
    testing::LocalHttpServer::Request post;
    for (const auto& r : server.Requests())
        if (r.path == kPath) post = r;
    EXPECT_EQ(post.method, QStringLiteral("POST"));
    const QMap<QString, QString> form = post.Form();
    EXPECT_EQ(form,
              (QMap<QString, QString>{{QStringLiteral("TongJiType"), QStringLiteral("DiaoChaWenJuan")},
                                      {QStringLiteral("GameName"), QStringLiteral("jcyl")},
                                      {QStringLiteral("idfa"), app->device->UniqueId()},
                                      {QStringLiteral("SelectIndex"), QStringLiteral("2")},
                                      {QStringLiteral("SelectText"), QStringLiteral("朋友 推荐&分享")}}));
    EXPECT_EQ(app->device->UniqueId().size(), 32);
}

}  // namespace
}  // namespace jcyl
