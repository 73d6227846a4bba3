/*
 * Builds the game inside the test process and steers it through its global manager and game data.
 * SetUp fixes the folder and seed and starts the app; a hospital is then founded and opened before
 * any helper that reads the day count or date is used. Time moves only when a helper runs frames
 * of the app, and Restart and Reopen replace the app while the folder stays.
 */
#include "support/GameFixture.h"

#include <cmath>

#include "core/BasePanel.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "platform/headless/HeadlessDevice.h"
#include "services/YinSiZhengCeSelectPanel.h"

namespace jcyl::testing {

void GameFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    gameOptions.dataDir = dir.path();
    // A seed the test has set beforehand is kept.
    if (!gameOptions.seed) gameOptions.seed = 12345;
    StartProgram();
}

void GameFixture::StartProgram() {
    app = std::make_unique<driver::GameApp>();
    QString error;
    ASSERT_TRUE(app->Init(gameOptions, &error)) << error.toStdString();
}

void GameFixture::Restart() {
    // The old app is destroyed before its successor is built, so the two never exist together on
    // the same folder and global state.
    app.reset();
    StartProgram();
}

void GameFixture::TearDown() {
    app.reset();
}

void GameFixture::StartAgreeing() {
    GameManager& gm = *app->gameManager;
    gm.Start();
    if (gm.yinSiZhengCeSelectPanel->visible()) gm.yinSiZhengCeSelectPanel->OnButtonClick(1);
}

void GameFixture::FoundAndOpen(const QDate& today) {
    app->headlessDevice->SetToday(today);
    GameDatas::SaveYiYuanName(0, QStringLiteral("测试医院"), false);
    // The slot is read as opening it does; the main screen and the guide stay out of the way.
    ASSERT_EQ(GameDatas::InitGameDatas().kind, CunDangState::Kind::Ok);
    GameManager::gameManagerInsta->MainPanel().RefrshYiYuanShiJian();
    app->yiYuanShiJianManager->StartShiJianIe();
}

bool GameFixture::StartGame(int slot) {
    if (!GameManager::gameManagerInsta->StartGame(slot)) return false;
    // With the guide already at its end no skip question needs an answer.
    if (GameDatas::currentZhiDao == enZhiDao::End) return true;
    if (DialogButtons() == QStringList{QStringLiteral("不需要"), QStringLiteral("需  要")}) {
        Press(0);
    } else {
        GameDatas::currentZhiDao = enZhiDao::CloseKeShiPanel;
        GameDatas::SaveCurrentZhiDao();
    }
    // The stage is read again after the answer or the save, so true means that the guide really
    // reached End.
    return GameDatas::currentZhiDao == enZhiDao::End;
}

void GameFixture::FoundAndStart() {
    GameDatas::UpgradeCunDangVersion();
    app->headlessDevice->SetToday(QDate(2027, 3, 1));
    GameDatas::SaveYiYuanName(0, QStringLiteral("测试医院"), false);
    ASSERT_TRUE(StartGame(0));
}

void GameFixture::AdvanceSeconds(double seconds) {
    // Rounded to whole frames: 0.5 seconds give 30 frames, and 0.01 seconds still give one.
    long frames = std::lround(seconds * 60);
    for (long i = 0; i < frames; ++i)
        app->Frame(1.0 / 60);
}

void GameFixture::WaitForNetwork() {
    app->WaitForNetwork();
}

void GameFixture::AdvanceDays(int n) {
    int target = GameDatas::yiYuan->yiYuanCunHuoDay + n;
    // The bound is two virtual seconds a day plus four: for n = 1 it is 360 frames, or 6 seconds.
    // Reaching it is not reported here, so a caller that depends on the day must check it.
    for (int f = 0; f < (n + 2) * 120 && GameDatas::yiYuan->yiYuanCunHuoDay < target; ++f)
        app->Frame(1.0 / 60);
}

void GameFixture::TickInto(int month, int day) {
    YiYuan& yiYuan = *GameDatas::yiYuan;
    const QDate now = yiYuan.yiYuanDateTimeNow;
    QDate target(now.year(), month, day);
    // Today's own date counts as passed, since the tick has to move forward to reach the target.
    if (target <= now) target = target.addYears(1);
    // The count is set to the eve of the target. For a hospital created in 2027 and a target of 9
    // June 2027, daysTo gives 159, so the count becomes 158 and the one day advanced below brings
    // it to 159.
    yiYuan.yiYuanCunHuoDay =
        static_cast<int>(QDate(yiYuan.createYiYuanDateTimeYear, 1, 1).daysTo(target)) - 1;
    yiYuan.GetYiYuanDateTimeNow();
    AdvanceDays(1);
    ASSERT_EQ(yiYuan.yiYuanDateTimeNow, target);
}

void GameFixture::Reopen() {
    app.reset();
    StartProgram();
    ASSERT_TRUE(StartGame(0));
}

bool GameFixture::DialogOpen() {
    return GameManager::gameManagerInsta->selectPanel->IsOpen();
}

QString GameFixture::DialogText() {
    const SelectPanel& dialog = *GameManager::gameManagerInsta->selectPanel;
    return dialog.IsOpen() ? dialog.panelText->text() : QString();
}

QStringList GameFixture::DialogButtons() {
    return GameManager::gameManagerInsta->selectPanel->ShownLabels();
}

int GameFixture::DialogLayout() {
    return GameManager::gameManagerInsta->selectPanel->YangShi();
}

void GameFixture::Press(int button) {
    GameManager::gameManagerInsta->selectPanel->OnButtonClick(button);
}

void GameFixture::AnswerDialogs() {
    // A screen the day opened for reading (the month's statistics) is closed like a dialog.
    while (!BasePanel::OpenPanels().empty()) {
        if (DialogOpen())
            Press(0);
        else
            BasePanel::OpenPanels().back()->OnBackButtonClick();
    }
}

}  // namespace jcyl::testing
