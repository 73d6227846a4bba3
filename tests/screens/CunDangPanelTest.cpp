// The save slot screen through its real view-model: founding with the name rules and the mode question,
// details and deletion, entering a bankrupt hospital, damaged slots, the version check and the settings.
#include "screens/CunDangPanel.h"
#include "screens/ScreenPanels.h"

#include <gtest/gtest.h>
#include <algorithm>

#include "core/CorePanels.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "platform/Platform.h"
#include "platform/PrefsStore.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/SilentAudio.h"
#include "screens/PreCunDangItem.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

// Each test drives the screen of the app that GameFixture builds. panel() and item() go through
// app on every call, so they still point at the right objects after a test has replaced app with a
// restarted one.
class CunDangPanelTest : public testing::GameFixture {
  protected:
    // The base SetUp has to run first, because app is dereferenced right after it. The fixed day
    // keeps the tests independent of the real date.
    void SetUp() override {
        GameFixture::SetUp();
        app->headlessDevice->SetToday(QDate(2027, 3, 1));
    }
    CunDangPanel& panel() { return *app->screens->cunDangPanel; }
    // The list index is also the slot number and the prefix of the slot's key in the store:
    // item(2) goes with "2yiYuanDataKey".
    PreCunDangItem& item(int i) { return *panel().cunDangItemList[i]; }

    // Founds a hospital in a slot as an earlier session left it, then shows the screen.
    void Found(int slot, const QString& yiYuanName, bool isJiXianMoShi = false) {
        // The version check runs when the screen is shown and can delete hospitals, so it is
        // passed once before anything is saved. The second call then draws the slot from what was
        // stored.
        panel().ShowPanel();
        // The name is stored exactly as given here, so callers pass it with 医院 already at the end.
        // Only the name box adds that suffix itself.
        GameDatas::SaveYiYuanName(slot, yiYuanName, isJiXianMoShi);
        panel().ShowPanel();
    }
    // Picks an empty slot, types a name and confirms it.
    void EnterName(int slot, const QString& name) {
        // The slot has to be empty: a click on a filled one opens its details instead of the name
        // box.
        panel().ShowPanel();
        item(slot).OnCunDangClick();
        panel().yiYuanNameInputField->setText(name);
        panel().OnQueDingShuRuYiYuanNameClick();
    }
    // Asks the store and not GameDatas, so a hospital that exists only in memory does not count.
    // Slot 3 is looked up as "3yiYuanDataKey".
    bool HasHospital(int slot) const {
        return platform::Platform::prefs->HasKey(QString::number(slot) + QStringLiteral("yiYuanDataKey"));
    }
};

struct NameCase {
    const char* name;
    const char* refusal;  // null: accepted
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NameCase. Without it a failing case would be reported as raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// added, not a second test base.
class CunDangNameTest : public CunDangPanelTest, public ::testing::WithParamInterface<NameCase> {};

// One body serves both outcomes. A null refusal takes the first branch and returns; any other
// value is the exact text the dialog must show.
TEST_P(CunDangNameTest, ConfirmingANameFoundsTheHospitalOrRefusesWithTheRule) {
    const QString name = QString::fromUtf8(GetParam().name);
    EnterName(1, name);
    if (!GetParam().refusal) {
        // No completion has been recorded, so the mode question is skipped and a valid name leads
        // straight into the running game in normal mode.
        EXPECT_FALSE(DialogOpen());
        EXPECT_FALSE(panel().visible());
        ASSERT_TRUE(GameDatas::yiYuan);
        EXPECT_EQ(GameDatas::currentCunDangIndex, 1);
        // The suffix is added to the name as typed, inner space included: "仁 和" is stored as "仁
        // 和医院".
        EXPECT_EQ(GameDatas::yiYuan->yiYuanName, name + QStringLiteral("医院"));
        EXPECT_FALSE(GameDatas::yiYuan->isJiXianMoShi);
        EXPECT_TRUE(app->yiYuanShiJianManager->IsRunning());
        return;
    }
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(DialogText(), QString::fromUtf8(GetParam().refusal));
    EXPECT_EQ(DialogButtons(), QStringList{QStringLiteral("确  定")});
    // Closing the refusal must leave the name box open beneath it, so the player can correct the
    // name, and nothing may have been written to the slot.
    Press(0);
    EXPECT_TRUE(panel().visible());
    EXPECT_TRUE(panel().yiYuanNameShuRuPanel->visible());
    EXPECT_FALSE(HasHospital(1));
}

INSTANTIATE_TEST_SUITE_P(
    Names, CunDangNameTest,
    ::testing::Values(
        NameCase{"一二三四五六七八九十", nullptr}, NameCase{"仁 和", nullptr},
        // Traditional characters are kept as typed.
        NameCase{"仁愛", nullptr}, NameCase{"", "<color=#ff0000>医院名称不能输入为空！</color>"},
        // Nothing visible is as good as nothing.
        NameCase{"   ", "<color=#ff0000>医院名称不能输入为空！</color>"},
        NameCase{"\u200B\u200B", "<color=#ff0000>医院名称不能输入为空！</color>"},
        NameCase{"仁\u200B和", "名字中不能包含不可见字符！"},
        NameCase{"\u202E和仁", "名字中不能包含不可见字符！"},
        NameCase{"仁\uFEFF和", "名字中不能包含不可见字符！"},
        NameCase{"仁\t和", "名字中不能包含不可见字符！"},
        NameCase{"仁\u2028和", "名字中不能包含不可见字符！"},
        NameCase{"仁\u3164和", "名字中不能包含不可见字符！"},
        // The length comes first, the banned words last.
        NameCase{"一二三四五六七八九十\u200B", "<color=#ff0000>医院名称不能输入超过10个字符！</color>"},
        NameCase{"賤\u200B人", "名字中不能包含不可见字符！"},
        NameCase{"賤人", "<color=#ff0000>医院名称中不能包含贱人！</color>"},
        NameCase{"一二三四五六七八九十一", "<color=#ff0000>医院名称不能输入超过10个字符！</color>"},
        // The length is checked before the banned words.
        NameCase{"仁和,三四五六七八九十", "<color=#ff0000>医院名称不能输入超过10个字符！</color>"},
        NameCase{"仁,和", "<color=#ff0000>医院名称中不能包含,！</color>"}),
    [](const auto& c) { return "Name" + std::to_string(c.index); });

// The counterpart of the test that calls SaveTongGuan: without that record the mode is not asked,
// and the hospital is a normal one.
TEST_F(CunDangPanelTest, NoModeQuestionBeforeTheFirstCompletion) {
    EnterName(0, QStringLiteral("仁和"));
    EXPECT_FALSE(DialogOpen());
    ASSERT_TRUE(GameDatas::yiYuan);
    EXPECT_FALSE(GameDatas::yiYuan->isJiXianMoShi);
}

// The handlers are called directly while the screen is hidden, which is how a late tap would
// arrive. Each has to check that its own box is still open.
TEST_F(CunDangPanelTest, AConfirmOrADeletionFromABoxThatIsGoneDoesNothing) {
    EnterName(0, QStringLiteral("仁和"));
    ASSERT_FALSE(panel().visible());
    // The figure 5 is a marker. A new hospital starts with 1,000,000, so founding it again would
    // overwrite both the funds and the name checked at the end.
    GameDatas::yiYuan->yiYuanZiJin = 5;
    GameDatas::SaveYiYuanData();
    // A second tap, or a late one, of the name box's confirm: the hospital is not founded again.
    panel().yiYuanNameInputField->setText(QStringLiteral("济世"));
    panel().OnQueDingShuRuYiYuanNameClick();
    // Neither handler may act on the slot that was chosen last: no deletion question opens and the
    // running hospital is not loaded again.
    panel().OnShanChuCunDangClick();
    panel().OnJinRuCunDangClick();
    EXPECT_FALSE(DialogOpen());
    ASSERT_TRUE(HasHospital(0));
    EXPECT_EQ(GameDatas::yiYuan->yiYuanName, QStringLiteral("仁和医院"));
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, 5);
}

TEST_F(CunDangPanelTest, AfterACompletionTheModeIsAskedAndExtremeModeCanBeChosen) {
    // The completion has to be recorded before the name is confirmed, since confirming is the
    // moment that decides whether to ask.
    GameDatas::SaveTongGuan();
    EnterName(2, QStringLiteral("仁和"));
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(DialogButtons(), (QStringList{QStringLiteral("极限模式"), QStringLiteral("正常模式")}));
    EXPECT_TRUE(DialogText().startsWith(QStringLiteral("<color=#ca8f43>极限模式</color>已解锁。")));
    // The slot stays empty while the question is open; the hospital is saved only once the mode is
    // known.
    EXPECT_FALSE(HasHospital(2));
    // Button 0 is extreme mode and button 1 normal mode, in the order of the list checked above.
    Press(0);
    ASSERT_TRUE(GameDatas::yiYuan);
    EXPECT_TRUE(GameDatas::yiYuan->isJiXianMoShi);
    EXPECT_EQ(GameDatas::currentCunDangIndex, 2);

    // Back on the screen the slot carries the extreme-mode mark, and so do its details.
    app->yiYuanShiJianManager->StopShiJianIe();
    panel().ShowPanel();
    EXPECT_TRUE(item(2).jiXianFlgGo->visible());
    item(2).OnCunDangClick();
    EXPECT_TRUE(panel().xiangQingJiXianFlgGo->visible());
    EXPECT_EQ(panel().jiXianMoShiMiaoShuText->text(), GameDatas::JiXianMoShiMiaoShu);
}

// An empty slot, a filled slot and the details are checked from one saved hospital, so each look
// is compared with data known to the test.
TEST_F(CunDangPanelTest, SlotsShowWhatTheyHoldAndDetailsShowTheTimeline) {
    Found(1, QStringLiteral("春晖医院"));
    // A slot shows one of three looks, empty, filled or damaged, and the other two have to be
    // hidden.
    EXPECT_TRUE(item(0).wuCunDangGo->visible());
    EXPECT_FALSE(item(0).youCunDangGo->visible());
    ASSERT_TRUE(item(1).youCunDangGo->visible());
    EXPECT_EQ(item(1).yiYuanNameText->text(), QStringLiteral("春晖医院"));
    EXPECT_EQ(item(1).yiYuanDengJiText->text(), QStringLiteral("一级丙等"));
    EXPECT_EQ(item(1).jingYingShiChangText->text(), QStringLiteral("第1年1月1日"));
    EXPECT_FALSE(item(1).jiXianFlgGo->visible());
    EXPECT_FALSE(item(1).poChanFlgGo->visible());

    item(1).OnCunDangClick();
    // Clicking a filled slot remembers its index for the enter and delete buttons and swaps the
    // grid for the details.
    EXPECT_EQ(panel().CurrentCunDangIndex(), 1);
    EXPECT_TRUE(panel().xiangQingPanel->visible());
    EXPECT_FALSE(panel().cunDangGrid->visible());
    EXPECT_EQ(panel().xiangQingYiYuanName->text(), QStringLiteral("春晖医院时间线"));
    // The expected text has ten lines: the founding date for the first stage and nine that read
    // 未达成, joined with the same line break the screen uses.
    QStringList timeline{QStringLiteral("第1年1月1日")};
    for (int i = 0; i < 9; ++i)
        timeline.append(QStringLiteral("未达成"));
    EXPECT_EQ(panel().yiYuanShiJianXianText->text(), timeline.join(QStringLiteral("\r\n")));
    EXPECT_FALSE(panel().xiangQingJiXianFlgGo->visible());
}

// Runs the question twice on the same slot, first cancelled and then confirmed, so the cancel is
// also shown to leave the delete button usable.
TEST_F(CunDangPanelTest, DeletingAnsweredWithCancelKeepsTheSlotAndWithDeleteEmptiesIt) {
    Found(3, QStringLiteral("春晖医院"));
    item(3).OnCunDangClick();
    panel().OnShanChuCunDangClick();
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(DialogText(), QStringLiteral("删除存档后不可恢复，是否确认删除？"));
    EXPECT_EQ(DialogButtons(), (QStringList{QStringLiteral("取  消"), QStringLiteral("删  除")}));
    // Deleting is drawn as destructive, here and on the details' button; the next dialog is not.
    EXPECT_TRUE(panel().shanChuCunDangButton->destructive());
    EXPECT_FALSE(app->core->selectPanel->buttonTextList1[0]->destructive());
    EXPECT_TRUE(app->core->selectPanel->buttonTextList1[1]->destructive());
    // Cancelling goes back to the details, not to the grid, and leaves the record in the store.
    Press(0);
    EXPECT_TRUE(HasHospital(3));
    EXPECT_TRUE(panel().xiangQingPanel->visible());

    panel().OnShanChuCunDangClick();
    Press(1);
    // Confirming removes the record, returns to the grid and redraws the slot, all without another
    // ShowPanel.
    EXPECT_FALSE(HasHospital(3));
    EXPECT_TRUE(panel().cunDangGrid->visible());
    EXPECT_FALSE(panel().xiangQingPanel->visible());
    EXPECT_TRUE(item(3).wuCunDangGo->visible());
    app->core->selectPanel->ShowPanel({QStringLiteral("取  消"), QStringLiteral("确  定")},
                                      QStringLiteral("x"));
    // The same button object was the red delete button a moment ago. Showing the dialog has to
    // reset the mark, or it would leak into every later question.
    EXPECT_FALSE(app->core->selectPanel->buttonTextList1[1]->destructive());
}

TEST_F(CunDangPanelTest, ABankruptSlotShowsItsMarkAndCanBeEntered) {
    panel().ShowPanel();
    GameDatas::SaveYiYuanName(0, QStringLiteral("春晖医院"), false);
    // SaveYiYuanName leaves the new hospital as the current one, so the flag is set on that object
    // and has to be written back before the screen can read it.
    GameDatas::yiYuan->isPoChan = true;
    GameDatas::SaveYiYuanData();
    panel().ShowPanel();
    EXPECT_TRUE(item(0).poChanFlgGo->visible());

    item(0).OnCunDangClick();
    // Bankruptcy marks a slot but does not lock it. The flag must also survive the loading, so
    // that the game knows the state it enters.
    panel().OnJinRuCunDangClick();
    EXPECT_FALSE(panel().visible());
    ASSERT_TRUE(GameDatas::yiYuan);
    EXPECT_EQ(GameDatas::currentCunDangIndex, 0);
    EXPECT_TRUE(GameDatas::yiYuan->isPoChan);
}

TEST_F(CunDangPanelTest, ADamagedSlotShowsItsLookAndOffersOnlyDeletion) {
    Found(2, QStringLiteral("春晖医院"));
    platform::PrefsStore& prefs = *platform::Platform::prefs;
    QString record = prefs.GetString(QStringLiteral("2yiYuanDataKey"));
    // One number becomes a letter while the rest of the record stays whole, so the key exists but
    // its content cannot be read. This separates a damaged slot from an empty one.
    record.replace(QStringLiteral("yiYuanCunHuoDay,0"), QStringLiteral("yiYuanCunHuoDay,x"));
    prefs.SetString(QStringLiteral("2yiYuanDataKey"), record);
    prefs.Save();

    panel().ShowPanel();
    EXPECT_TRUE(item(2).sunHuaiCunDangGo->visible());
    EXPECT_FALSE(item(2).youCunDangGo->visible());
    EXPECT_FALSE(item(2).wuCunDangGo->visible());
    // The text names the key that failed, which tells the reader which record is damaged.
    EXPECT_TRUE(item(2).sunHuaiText->text().contains(QStringLiteral("yiYuanDataKey")));

    // There is nothing readable to show, so the click skips the details and asks about deletion at
    // once.
    item(2).OnCunDangClick();
    EXPECT_FALSE(panel().xiangQingPanel->visible());
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(DialogButtons(), (QStringList{QStringLiteral("取  消"), QStringLiteral("删  除")}));
    Press(1);
    // Deleting must work without reading the record first, since reading is what fails here.
    EXPECT_FALSE(HasHospital(2));
    EXPECT_TRUE(item(2).wuCunDangGo->visible());
}

TEST_F(CunDangPanelTest, AnOldSaveFormatLosesItsHospitalsAndThePlayerIsToldOnce) {
    Found(0, QStringLiteral("春晖医院"));
    // The older version is written after the founding, because Found itself shows the screen and
    // would otherwise trigger the check too early.
    platform::Platform::prefs->SetString(QStringLiteral("CurrentCunDangVersionKey"), QStringLiteral("14"));
    platform::Platform::prefs->Save();

    panel().ShowPanel();
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(
        DialogText(),
        QStringLiteral(
            "<color=#ff0000>由于现有存档数据与新版本数据不兼容，因此系统自动删除了所有存档数据。</color>"));
    // The hospitals are gone while the notice is still open; its button only acknowledges what has
    // happened.
    EXPECT_FALSE(HasHospital(0));
    Press(0);
    EXPECT_TRUE(item(0).wuCunDangGo->visible());

    // The first check must also have stored the current version, otherwise the notice would return
    // on every visit.
    panel().ShowPanel();
    EXPECT_FALSE(DialogOpen());
}

TEST_F(CunDangPanelTest, SoundSwitchedOffStaysOffAfterARestart) {
    panel().ShowPanel();
    EXPECT_EQ(app->silentAudio->MusicClip(), QStringLiteral("audio/cundang_music"));
    panel().OnSetClick();
    EXPECT_TRUE(panel().setPanel->visible());
    // The label names what a tap will do, not the present state: 关闭音效 means the sound is on. The
    // picture shows the present state.
    EXPECT_EQ(panel().soundButtonText->text(), QStringLiteral("关闭音效"));
    EXPECT_EQ(panel().soundButtonImage->source(), QStringLiteral("cundang/sound"));
    panel().OnSoundButtonClick();
    EXPECT_EQ(panel().soundButtonText->text(), QStringLiteral("打开音效"));
    // Switched off, the speaker shows no waves.
    EXPECT_EQ(panel().soundButtonImage->source(), QStringLiteral("cundang/sound_off"));
    // Effects and music are separate switches, so muting one must leave the other at full volume.
    EXPECT_EQ(app->silentAudio->EffectsVolume(), 0.0f);
    EXPECT_EQ(app->silentAudio->MusicVolume(), 1.0f);

    // The old app is destroyed before the new one is built. Assigning directly would construct the
    // second while the first still lives, and both use the same static objects.
    app.reset();
    app = std::make_unique<driver::GameApp>();
    driver::GameOptions options;
    // The same data directory is what makes this a restart and not a first launch.
    options.dataDir = dir.path();
    QString error;
    ASSERT_TRUE(app->Init(options, &error)) << error.toStdString();
    EXPECT_EQ(app->silentAudio->EffectsVolume(), 0.0f);
    EXPECT_EQ(app->silentAudio->MusicVolume(), 1.0f);
    // The labels and pictures are right straight after Init, before the screen or its settings
    // have been opened.
    EXPECT_EQ(panel().soundButtonText->text(), QStringLiteral("打开音效"));
    EXPECT_EQ(panel().musicButtonText->text(), QStringLiteral("关闭音乐"));
    EXPECT_EQ(panel().soundButtonImage->source(), QStringLiteral("cundang/sound_off"));
    EXPECT_EQ(panel().musicButtonImage->source(), QStringLiteral("cundang/music"));
}

TEST_F(CunDangPanelTest, TheChosenTextSizeReachesEveryTextAndTheDialogAtOnceAndStaysAfterARestart) {
    // The text has to be long enough that its height falls between the dialog's limits. At either
    // limit the clamp would hide the growth that is measured below.
    const QString text = QStringLiteral("本月的工资与维护费用已经结算，请院长过目。").repeated(8);
    // The viewport of a long text, by the dialog's own rule.
    auto viewport = [&] {
        SelectPanel& dialog = *app->core->selectPanel;
        dialog.ShowPanel({QStringLiteral("确  定")}, text);
        const double h = dialog.scrollRectTransform->height();
        // The viewport is the text height plus 50, held between 400 and 1320: a text of 300 gives
        // 400, one of 900 gives 950 and one of 1400 gives 1320.
        EXPECT_EQ(h, std::clamp(dialog.panelText->preferredHeight() + 50, 400.0, 1320.0));
        // The dialog is closed again so that each measurement starts from the same state.
        dialog.OnButtonClick(0);
        return h;
    };
    auto chosen = [&] {
        QList<bool> checked;
        for (const ui::Button* b : panel().wenZiDaXiaoButtonList)
            checked.append(b->checked());
        return checked;
    };
    const double standard = viewport();
    EXPECT_EQ(chosen(), QList<bool>({true, false, false}));
    EXPECT_EQ(panel().soundButtonText->fontSize(), 44);

    // Only the open settings offer the choice.
    panel().ShowPanel();
    // The settings are closed here, so the choice is ignored and no key is written.
    panel().OnWenZiDaXiaoClick(int(enWenZiDaXiao::TeDa));
    EXPECT_FALSE(platform::Platform::prefs->HasKey(QStringLiteral("WenZiDaXiaoKey")));
    panel().OnSetClick();
    panel().OnWenZiDaXiaoClick(int(enWenZiDaXiao::TeDa));
    // The size is stored by name and not by number.
    EXPECT_EQ(platform::Platform::prefs->GetString(QStringLiteral("WenZiDaXiaoKey")), QStringLiteral("TeDa"));
    EXPECT_DOUBLE_EQ(GameManager::gameManagerInsta->TextScale(), 1.3);
    EXPECT_EQ(chosen(), QList<bool>({false, false, true}));
    // A text made long before takes the size at once, in whole pixels: 44 × 1.3 = 57.2.
    EXPECT_EQ(panel().soundButtonText->fontSize(), 57);
    // The base size stays 44, so every change is computed from it. Scaling the shown size instead
    // would compound: 57 × 1.3 is already 74.1.
    EXPECT_EQ(panel().soundButtonText->baseFontSize(), 44);
    const double large = viewport();
    EXPECT_GT(large, standard);
    // An index without a button is ignored and the earlier choice stays checked.
    panel().OnWenZiDaXiaoClick(7);
    EXPECT_EQ(chosen(), QList<bool>({false, false, true}));

    app.reset();
    // The scale is static and would outlive the app, so it has to return to 1.0 when the app goes;
    // otherwise the stored choice could not be told from a leftover.
    EXPECT_DOUBLE_EQ(ui::Text::Scale(), 1.0);
    app = std::make_unique<driver::GameApp>();
    driver::GameOptions options;
    options.dataDir = dir.path();
    QString error;
    ASSERT_TRUE(app->Init(options, &error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(GameManager::gameManagerInsta->TextScale(), 1.3);
    EXPECT_EQ(chosen(), QList<bool>({false, false, true}));
    EXPECT_EQ(viewport(), large);
}

TEST_F(CunDangPanelTest, QuittingAsksFirst) {
    panel().ShowPanel();
    panel().OnTuiChuYouXiClick();
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(DialogText(), QStringLiteral("确定退出游戏？"));
    Press(0);
    // Button 0 cancels and button 1 quits. The headless device only notes the request, so the test
    // process goes on and can ask for it.
    EXPECT_FALSE(app->headlessDevice->QuitRequested());
    panel().OnTuiChuYouXiClick();
    Press(1);
    EXPECT_TRUE(app->headlessDevice->QuitRequested());
}

}  // namespace
}  // namespace jcyl
