// The layout check of every screen at every text size, on a hospital late in the game (the longest name,
// funds of ten digits, tens of thousands of patients a month, thirty years of months): the real window,
// offscreen, with the screens opened as a player opens them (the driver's commands), and at each the
// texts' geometry checked (LayoutCheck.h).
#include <gtest/gtest.h>
#include <QJsonObject>

#include "LayoutCheck.h"
#include "core/EnumUtil.h"
#include "core/GameManager.h"
#include "core/MovePromptPanel.h"
#include "driver/TextDriver.h"
#include "screens/CunDangPanel.h"
#include "screens/ScreenPanels.h"
#include "services/ServicePanels.h"
#include "services/YinSiZhengCeSelectPanel.h"
#include "staff/SelectKeShiPanel.h"
#include "staff/StaffPanels.h"
#include "staff/ZhaoPinTypePanel.h"
#include "support/ProgramRun.h"
#include "window/TappedWindow.h"

namespace jcyl::testing {
namespace {

class LayoutTest : public ::testing::TestWithParam<enWenZiDaXiao> {
  protected:
    void SetUp() override {
        const ProgramRun run =
            RunProgram(QStringLiteral(JCYL_FIXTURE_PATH),
                       {QStringLiteral(JCYL_TEST_FIXTURES "/late-game.json"), QStringLiteral("--data"),
                        window.dir.path(), QStringLiteral("--today"), QStringLiteral("2027-03-01")});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_TRUE(window.Start());
        driver = std::make_unique<driver::TextDriver>(window.app);
        // The text size chosen as a player chooses it, in the save slot screen's settings.
        Do(QStringLiteral("call CunDangPanel.OnSetClick"));
        Do(QStringLiteral("call CunDangPanel.OnWenZiDaXiaoClick %1").arg(static_cast<int>(GetParam())));
        Do(QStringLiteral("call CunDangPanel.OnSetBackClick"));
    }
    void TearDown() override {
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
        const QStringList warnings = TappedWindow::Problems();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    }

    // One command as the driver takes it; a refusal is a problem of the test itself.
    void Do(const QString& line) {
        const QJsonObject answer = driver->Execute(line);
        ASSERT_TRUE(answer.value(QStringLiteral("ok")).toBool(true))
            << line.toStdString() << ": " << answer.value(QStringLiteral("error")).toString().toStdString();
        window.Settle();
    }
    void Check(const QString& where) {
        window.Settle();
        for (const QString& p : LayoutProblems(window.view->contentItem()))
            problems.append(where + QStringLiteral(": ") + p);
    }

    TappedWindow window;
    std::unique_ptr<driver::TextDriver> driver;
    QStringList problems;
};

TEST_P(LayoutTest, EveryScreenOfATopHospital) {
    GameManager& gm = *window.app.gameManager;
    Check(QStringLiteral("save slots"));
    Do(QStringLiteral("call CunDangPanel.OnSetClick"));
    Check(QStringLiteral("settings"));
    Do(QStringLiteral("call CunDangPanel.OnSetBackClick"));
    Do(QStringLiteral("call PreCunDangItem[0].OnCunDangClick"));
    Check(QStringLiteral("slot details"));
    Do(QStringLiteral("call CunDangPanel.OnBackButtonClick"));
    Do(QStringLiteral("call PreCunDangItem[1].OnCunDangClick"));
    Check(QStringLiteral("naming"));
    Do(QStringLiteral("call CunDangPanel.OnQuXiaoShuRuYiYuanNameClick"));

    Do(QStringLiteral("call PreCunDangItem[0].OnCunDangClick"));
    Do(QStringLiteral("call CunDangPanel.OnJinRuCunDangClick"));
    Check(QStringLiteral("main screen"));
    Do(QStringLiteral("call MainPanel.OnZanTingClick"));
    Check(QStringLiteral("paused"));
    Do(QStringLiteral("call MainPanel.OnMuBiaoButtonClick"));
    Check(QStringLiteral("goals"));
    Do(QStringLiteral("press 0"));
    Check(QStringLiteral("record"));
    Do(QStringLiteral("call TongGuanPanel.OnBackButtonClick"));

    Do(QStringLiteral("call MainPanel.OnGongNengButtonClick"));
    Check(QStringLiteral("function menu"));
    Do(QStringLiteral("call GongNengPanel.OnBaoBiaoButtonClick"));
    Check(QStringLiteral("statistics"));
    Do(QStringLiteral("call TongJiPanel.OnBackButtonClick"));
    Do(QStringLiteral("call GongNengPanel.OnCaiGouButtonClick"));
    Check(QStringLiteral("purchasing"));
    Do(QStringLiteral("call CaiGouPanel.OnBackButtonClick"));
    Do(QStringLiteral("call GongNengPanel.OnHeiShiButtonClick"));
    Check(QStringLiteral("black market"));
    Do(QStringLiteral("call CaiGouPanel.OnBackButtonClick"));
    Do(QStringLiteral("call GongNengPanel.OnJiShuYanJiuZhongXinClick"));
    Check(QStringLiteral("research centre"));
    Do(QStringLiteral("call JiShuYanJiuPanel.OnBackButtonClick"));
    Do(QStringLiteral("call GongNengPanel.OnZhongJiYanFaClick"));
    Check(QStringLiteral("ultimate research"));
    Do(QStringLiteral("call ZhongJiYanFaPanel.OnBackButtonClick"));
    Do(QStringLiteral("call GongNengPanel.OnGuanAiErTongClick"));
    Check(QStringLiteral("children's fund"));
    Do(QStringLiteral("call GuanAiErTongPanel.OnBackButtonClick"));
    Do(QStringLiteral("call GongNengPanel.OnBackButtonClick"));

    Do(QStringLiteral("call MainPanel.OnKeShiClick"));
    Check(QStringLiteral("departments"));
    Do(QStringLiteral("call PreKeShiItem[0].OnKeShiButtonClick"));
    Check(QStringLiteral("department details"));
    Do(QStringLiteral("call KeShiPanel.OnBackButtonClick"));

    Do(QStringLiteral("call MainPanel.OnRenYuanClick"));
    Check(QStringLiteral("doctors"));
    Do(QStringLiteral("call PreRenYuanItem[0].OnButtonClick"));
    Check(QStringLiteral("doctor details"));
    Do(QStringLiteral("call RenYuanPanel.OnPeiYangButtonClick"));
    Check(QStringLiteral("training offer"));
    Do(QStringLiteral("press 0"));
    Do(QStringLiteral("call PreRenYuanItem[0].OnRenYuanNameClick"));
    Check(QStringLiteral("renaming"));
    Do(QStringLiteral("call EditRenYuanNamePanel.OnBackButtonClick"));
    Do(QStringLiteral("call RenYuanPanel.OnBackButtonClick"));

    Do(QStringLiteral("call MainPanel.OnZhaoPinClick"));
    Check(QStringLiteral("interviews"));
    Do(QStringLiteral("call PreMianShiRenYuanItem[0].OnItemClick"));
    Check(QStringLiteral("interview details"));
    Do(QStringLiteral("call MianShiPanel.OnBackButtonClick"));
    window.app.staff->zhaoPinTypePanel->ShowPanel();
    Check(QStringLiteral("recruitment kinds"));
    window.app.staff->zhaoPinTypePanel->OnBackButtonClick();
    window.app.staff->selectKeShiPanel->ShowPanel(enSelectKeShiPanelType::LieTouZhaoPin);
    Check(QStringLiteral("department choice"));
    window.app.staff->selectKeShiPanel->OnBackButtonClick();

    Do(QStringLiteral("call MainPanel.OnYouJiangDiaoChaButtonClick"));
    Check(QStringLiteral("survey"));
    Do(QStringLiteral("call YouJiangDiaoChaPanel.OnBackButtonClick"));

    gm.movePromptPanel->ShowPanel(QStringLiteral("成功聘用主任医师于玉洁（内科）"), false, 1.0f);
    window.Seconds(1.5);
    Check(QStringLiteral("toast"));
}

// The consent screen shows only on a first start, before any text size has been chosen.
TEST(ConsentLayoutTest, TheConsentScreenOfAFirstStart) {
    TappedWindow window;
    ASSERT_TRUE(window.Start(false));
    window.Settle();
    const QStringList problems = LayoutProblems(window.view->contentItem());
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    ASSERT_TRUE(window.Find(QStringLiteral("YinSiZhengCeSelectPanel")));
}

INSTANTIATE_TEST_SUITE_P(TextSizes, LayoutTest,
                         ::testing::Values(enWenZiDaXiao::BiaoZhun, enWenZiDaXiao::Da, enWenZiDaXiao::TeDa),
                         [](const ::testing::TestParamInfo<enWenZiDaXiao>& size) {
                             return EnumName(size.param).toStdString();
                         });

}  // namespace
}  // namespace jcyl::testing
