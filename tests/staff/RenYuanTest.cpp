// The personnel screen: tabs and the idle doctors, a doctor's detail, duty, dismissal, training offers and
// their gates, renaming, and the two chooser modes.
#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/MovePromptPanel.h"
#include "data/GameDatas.h"
#include "model/XueLiLinChuangData.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "screens/KeShiYeQianManager.h"
#include "screens/MainPanel.h"
#include "screens/PreKeShiYeQianItem.h"
#include "staff/EditRenYuanNamePanel.h"
#include "staff/PreRenYuanItem.h"
#include "staff/RenYuanPanel.h"
#include "staff/StaffFixture.h"
#include "store/TongGuanTongJi.h"

namespace jcyl {
namespace {

using testing::StaffFixture;

// Hires two internal medicine doctors and a surgeon, then works the personnel panel through its
// click handlers and compares dialogs, tabs and rows with the doctors and the hospital behind
// them. The tests often change that data directly, such as grade, funds or training start, to
// reach a gate without playing up to it. OpenDetail leads to the state many tests start from: the
// list narrowed to one doctor, who is then Row(0). Decisions go through dialogs, so a click only
// opens the question and Press(n) answers it.
class RenYuanTest : public StaffFixture {
  protected:
    void SetUp() override {
        StaffFixture::SetUp();
        panel = gm->renYuanPanel;
        // Two internal medicine doctors and one surgeon, all without teaching titles.
        auto neiKe = MuBans([](const YiSheng& y) {
            return y.ekeShi == enKeShi::NeiKe && y.linChuangZhiCheng == enLinChuangZhiCheng::ZhuYuanYiShi &&
                   y.xueLi == enXueLi::BenKe;
        });
        ASSERT_GE(neiKe.size(), 2u);
        a = Hire(neiKe[0]->ysId);
        b = Hire(neiKe[1]->ysId);
        c = Hire(MuBans([](const YiSheng& y) { return y.ekeShi == enKeShi::WaiKe; }).front()->ysId);
    }
    // value() gives a null pointer for an index out of range, where operator[] would not be
    // defined.
    PreRenYuanItem* Row(int i) { return panel->renYuanGoList.value(i); }
    // Finds the tab by department, with NULL_ standing for the idle one. A missing tab gives an
    // empty string, so the comparison in the test fails with a readable text.
    QString Tab(enKeShi keShi) {
        for (PreKeShiYeQianItem* t : panel->keShiYeQianManager->keShiYeQianGoList)
            if (t->ekeShi == keShi) return t->keShiNameText->text();
        return QString();
    }
    void SelectTab(enKeShi keShi) {
        for (PreKeShiYeQianItem* t : panel->keShiYeQianManager->keShiYeQianGoList)
            if (t->ekeShi == keShi) t->OnYeQianClick();
    }
    // A doctor on duty is listed under the department, one off duty under the idle tab, so the tab
    // is chosen by isZuoZhen first. The loop returns with the click, since opening the detail
    // changes the very list it walks through. FAIL ends this helper only; the calling test goes
    // on.
    void OpenDetail(const std::shared_ptr<YiSheng>& y) {
        panel->ShowPanel();
        SelectTab(y->isZuoZhen ? y->ekeShi : enKeShi::NULL_);
        for (PreRenYuanItem* row : panel->renYuanGoList)
            if (row->yiSheng == y) return row->OnButtonClick();
        FAIL() << "not listed";
    }

    RenYuanPanel* panel = nullptr;
    std::shared_ptr<YiSheng> a, b, c;
};

TEST_F(RenYuanTest, TheMainScreenOpensTheListAndAnIdleDoctorMovesToTheIdleTab) {
    main->OnRenYuanClick();
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->titleText->text(), QStringLiteral("医生列表"));
    EXPECT_EQ(panel->keShiYeQianManager->keShiYeQianGoList.size(), 8);
    EXPECT_EQ(panel->keShiYeQianManager->CurrentKeShi(), enKeShi::NeiKe);
    EXPECT_EQ(panel->renYuanGoList.size(), 2);
    EXPECT_EQ(Tab(enKeShi::NeiKe), QStringLiteral("内科\r\n2人"));

    Row(0)->OnButtonClick();
    ASSERT_TRUE(panel->xiangQingBk->visible());
    const std::shared_ptr<YiSheng> y = panel->selectYiSheng;
    EXPECT_EQ(panel->renYuanGoList.size(), 1);
    EXPECT_EQ(panel->jieZhenButtonText->label(), QStringLiteral("下  诊"));
    panel->OnJieZhenButtonClick();
    EXPECT_FALSE(panel->xiangQingBk->visible());
    EXPECT_FALSE(y->isZuoZhen);
    EXPECT_EQ(panel->renYuanGoList.size(), 1);
    EXPECT_EQ(Tab(enKeShi::NeiKe), QStringLiteral("内科\r\n1人"));
    EXPECT_EQ(Tab(enKeShi::NULL_), QStringLiteral("空闲\r\n1人"));
    // The toast says where he went.
    const MovePromptPanel& toast = *GameManager::gameManagerInsta->movePromptPanel;
    EXPECT_TRUE(toast.visible());
    EXPECT_EQ(toast.promptText->text(), QStringLiteral("<color=#93f279>") + y->renYuanName +
                                            QStringLiteral("医生已下诊，可在“空闲”中找到</color>"));

    SelectTab(enKeShi::NULL_);
    ASSERT_EQ(panel->renYuanGoList.size(), 1);
    EXPECT_EQ(Row(0)->yiSheng, y);
    Row(0)->OnButtonClick();
    EXPECT_EQ(panel->jieZhenButtonText->label(), QStringLiteral("坐  诊"));
    panel->OnJieZhenButtonClick();
    EXPECT_TRUE(y->isZuoZhen);
    EXPECT_EQ(toast.promptText->text(),
              QStringLiteral("<color=#93f279>") + y->renYuanName + QStringLiteral("医生开始坐诊</color>"));
    EXPECT_TRUE(panel->renYuanGoList.isEmpty());
    EXPECT_EQ(Tab(enKeShi::NeiKe), QStringLiteral("内科\r\n2人"));
}

TEST_F(RenYuanTest, TheDetailShowsTodaysPatientsAndCureRatesByLevel) {
    a->ZhiLiaoBingRen(1);
    a->ZhiLiaoBingRen(1);
    a->ZhiLiaoBingRen(3);
    OpenDetail(a);
    const QStringList bingRen = panel->bingRenShuLiangText->text().split(QStringLiteral("\r\n"));
    const QStringList zhiYuLv = panel->zhiYuLvText->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(bingRen.size(), 10);
    ASSERT_EQ(zhiYuLv.size(), 10);
    EXPECT_EQ(bingRen[0], QStringLiteral("2人"));
    EXPECT_EQ(bingRen[1], QStringLiteral("0人"));
    EXPECT_EQ(bingRen[2], QStringLiteral("1人"));
    for (int level = 1; level <= 10; ++level)
        EXPECT_EQ(zhiYuLv[level - 1],
                  CommonDefine::FloatToString(a->zhiYuLvs.at(level) * 100.0f) + QStringLiteral("%"));

    PreRenYuanItem* row = Row(0);
    EXPECT_EQ(row->renYuanNameText->text(),
              a->renYuanName + QStringLiteral("-") + QString::number(a->GetAge()) + QStringLiteral("岁"));
    EXPECT_EQ(row->leftValueText->text(), QStringLiteral("住院医师\r\n本科\r\n无\r\n") +
                                              CommonDefine::NumberToString(a->GetYiShengXinZi()) +
                                              QStringLiteral("元/月\r\n0/10次"));
    const QStringList right = row->rightValueText->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(right.size(), 5);
    EXPECT_EQ(right[0], QStringLiteral("内科"));
    EXPECT_EQ(right[1], QStringLiteral("0年"));
    EXPECT_EQ(right[3], QStringLiteral("3/") + QString::number(a->GetManGongZuoQiangDu()));
    // Over his capacity the figure is a warning.
    const int man = a->GetManGongZuoQiangDu();
    a->gongZuoQiangDu = man + 8;
    row->SetYiShengData(a);
    EXPECT_EQ(row->rightValueText->text().split(QStringLiteral("\r\n"))[3],
              QStringLiteral("<color=#ff0000>%1/%2</color>").arg(man + 8).arg(man));
    a->gongZuoQiangDu = 3;

    a->AddQingXu(enYiShengQingXu::ZhiYuLvJiangDi);
    a->AddQingXu(enYiShengQingXu::PeiYangFanBei);
    row->SetYiShengData(a);
    EXPECT_TRUE(row->rightFlgList[1]->visible());
    EXPECT_TRUE(row->rightFlgList[7]->visible());
    EXPECT_FALSE(row->rightFlgList[0]->visible());
    row->OnQingXuClick(8);
    EXPECT_EQ(DialogText(), QStringLiteral("<color=#00aa00>积极情绪：医生下一次培养效果翻倍</color>"));
    Press(0);
    row->OnQingXuClick(2);
    EXPECT_EQ(DialogText(),
              QStringLiteral("<color=#ff0000>消极情绪：医生治愈率降低50%，持续时间90天</color>"));
}

TEST_F(RenYuanTest, DismissalPaysASalaryPerYearOfServicePlusOne) {
    // Ten years in the hospital.
    a->chuShengShiJian = GameDatas::yiYuan->yiYuanDateTimeNow.addYears(-(a->renYuanAge + 10));
    const std::int64_t peiChang = a->GetYiShengXinZi() * 11;
    EXPECT_EQ(RenYuanPanel::GetJieGuPeiChangJin(*a), peiChang);
    OpenDetail(a);
    // One yuan short. The question is still asked; the funds are checked only after the
    // confirmation, and the doctor stays.
    GameDatas::yiYuan->yiYuanZiJin = peiChang - 1;
    panel->OnJieGuButtonClick();
    EXPECT_EQ(DialogText(), QStringLiteral("解雇该名医生需要支付<color=#ca8f43>") +
                                CommonDefine::NumberToString(peiChang) +
                                QStringLiteral("元</color>赔偿金（N+1制度），是否确认解雇？"));
    Press(1);
    EXPECT_EQ(DialogText(), QStringLiteral("医院资金不足以支付赔偿金，无法解雇员工！"));
    Press(0);
    EXPECT_EQ(GameDatas::yiYuan->playerYiShengs.count(a->ysId), 1u);

    // Exactly enough is accepted and leaves 0.
    GameDatas::yiYuan->yiYuanZiJin = peiChang;
    panel->OnJieGuButtonClick();
    Press(1);
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, 0);
    // The ledger books this expense as a negative amount.
    EXPECT_EQ(GameDatas::tongGuanTongJi->GetValue(QStringLiteral("jieGuFeiYong")), -peiChang);
    EXPECT_EQ(GameDatas::yiYuan->playerYiShengs.count(a->ysId), 0u);
    EXPECT_FALSE(panel->xiangQingBk->visible());
    // The detail is closed and the tab shows its list again, now with the second internal medicine
    // doctor alone.
    EXPECT_EQ(panel->renYuanGoList.size(), 1);
    EXPECT_EQ(Tab(enKeShi::NeiKe), QStringLiteral("内科\r\n1人"));
}

TEST_F(RenYuanTest, TrainingIsRefusedByGradeRunningTrainingUsedUpPeriodsAndTheLimitOfSeven) {
    OpenDetail(a);
    panel->OnPeiYangButtonClick();
    EXPECT_EQ(DialogText(), QStringLiteral("<color=#ca8f43>一级甲等</color>后才可对医生进行专项培养！"));
    Press(0);

    GameDatas::yiYuan->yiYuanDengJi = enYiYuanDengJi::YiJiJiaDeng;
    // The grade now allows training, so the used-up periods become the reason for the refusal.
    a->peiYangCiShu = 10;
    panel->OnPeiYangButtonClick();
    EXPECT_EQ(DialogText(), a->renYuanName + QStringLiteral("医生可培养次数已满，无法再进行培养！"));
    Press(0);
    a->peiYangCiShu = 0;

    // Seven others in training.
    auto others = MuBans([&](const YiSheng& y) { return y.ekeShi == enKeShi::ErKe; });
    ASSERT_GE(others.size(), 7u);
    QStringList lines;
    for (int i = 0; i < 7; ++i) {
        auto y = Hire(others[i]->ysId);
        // A start time is enough to count as in training; no dialog is needed and no money is
        // spent.
        y->peiYangStartTime = GameDatas::yiYuan->yiYuanDateTimeNow;
        // The dialog must list them numbered from 1 and in this same order, each with department,
        // name, title and days left.
        lines << QString::number(i + 1) + QStringLiteral("、<color=#ca8f43>儿科</color>的<color=#ca8f43>") +
                     y->renYuanName + CommonDefine::GetEnumDescription(y->linChuangZhiCheng) +
                     QStringLiteral("</color>剩余时间: <color=#ca8f43>") +
                     QString::number(y->GetPeiYangTianShu()) + QStringLiteral("天</color>。");
    }
    panel->OnPeiYangButtonClick();
    EXPECT_EQ(DialogText(), QStringLiteral("同时培养的医生数量不能超过<color=#ca8f43>7名</color>，"
                                           "以下为当前正在培养的医生信息: \r\n") +
                                lines.join(QStringLiteral("\r\n")));
    Press(0);

    // With eight doctors in training the limit is still exceeded, yet the answer is now about this
    // doctor's own training: that check comes before the limit.
    a->peiYangStartTime = GameDatas::yiYuan->yiYuanDateTimeNow;
    panel->OnPeiYangButtonClick();
    EXPECT_EQ(DialogText(),
              QStringLiteral("<color=#ca8f43>") + a->renYuanName +
                  QStringLiteral("医生</color>已处于<color=#ca8f43>培养</color>状态，剩余<color=#ca8f43>") +
                  QString::number(a->GetPeiYangTianShu()) + QStringLiteral("天</color>。"));
}

TEST_F(RenYuanTest, TheTrainingOfferNamesCostDaysAndExamIndexAndCharges) {
    GameDatas::yiYuan->yiYuanDengJi = enYiYuanDengJi::YiJiJiaDeng;
    OpenDetail(a);
    panel->OnPeiYangButtonClick();
    const XueLiLinChuangData* data = a->GetXueLiLinChuangData();
    ASSERT_TRUE(data);
    // The gain is stored as a fraction and shown as a rounded percentage, so 0.05 would read 5%.
    const auto g = RoundToInt64(data->peiYangAddShengJiGaiLv * 100);
    EXPECT_EQ(DialogButtons(), (QStringList{QStringLiteral("取  消"), QStringLiteral("培  养")}));
    // The empty colour tag at the start is where the heading for a single period stands once the
    // one-click training is offered too.
    EXPECT_EQ(DialogText(),
              QStringLiteral("<color=#ca8f43></color>花费<color=#ca8f43>40,000元</color>人民币对"
                             "<color=#ca8f43>") +
                  a->renYuanName +
                  QStringLiteral("医生</color>进行一次为期<color=#ca8f43>10天"
                                 "</color>的专项培养，本次培养可增加<color=#ca8f43>") +
                  QString::number(g) + QStringLiteral("%考试指数</color>。"));
    Press(1);
    EXPECT_TRUE(a->IsPeiYang());
    EXPECT_FALSE(a->isYiJianPeiYang);
    // Measured from the money a new hospital starts with: the one period is the only thing charged
    // so far.
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, GameDatas::ChuShiYiYuanZiJin - 40000);
    EXPECT_FALSE(panel->xiangQingBk->visible());

    // From 二级乙等 on the one-click training is offered beside the single period.
    GameDatas::yiYuan->yiYuanDengJi = enYiYuanDengJi::ErJiYiDeng;
    OpenDetail(b);
    panel->OnPeiYangButtonClick();
    EXPECT_EQ(DialogButtons(), (QStringList{QStringLiteral("取  消"), QStringLiteral("单次培养"),
                                            QStringLiteral("一键培养")}));
    // The periods this doctor can still take; the one-click training charges for all of them
    // together, so 10 periods would cost 400,000.
    const int k = b->GetKePeiYanCiShu();
    EXPECT_TRUE(DialogText().startsWith(QStringLiteral("<color=#ca8f43>单次培养：</color>花费")));
    EXPECT_TRUE(
        DialogText().contains(QStringLiteral("\r\n<color=#ca8f43>一键培养：</color>花费<color=#ca8f43>") +
                              CommonDefine::NumberToString(40000 * k) + QStringLiteral("元</color>")));
    // One yuan less than all periods cost. The choice has to be refused as a whole: starting with
    // fewer periods would leave the doctor in training and fail the last check.
    GameDatas::yiYuan->yiYuanZiJin = 40000 * k - 1;
    Press(2);
    EXPECT_EQ(DialogText(), QStringLiteral("医院资金不足，无法进行培养！"));
    EXPECT_FALSE(b->IsPeiYang());
}

// A name typed in and the exact dialog text expected for it.
struct NameCase {
    QString input;
    QString refusal;
};

TEST_F(RenYuanTest, ARenameIsRefusedWhenEmptyTooLongInvisibleBannedOrWithAComma) {
    OpenDetail(a);
    EditRenYuanNamePanel* edit = gm->editRenYuanNamePanel;
    ASSERT_FALSE(GameDatas::pingBiCiList.isEmpty());
    const QString banned = GameDatas::pingBiCiList.front();
    // Only the part after the first character is reversed. The refusal must still name the word as
    // it stands in the list, so neither order nor extra characters get it through.
    QString scattered =
        QStringLiteral("甲") + banned;  // the banned word's characters, backwards, with others
    std::reverse(scattered.begin() + 1, scattered.end());
    // An ideographic space counts as blank. The invisible ones are a zero-width joiner, a
    // direction override and half of a surrogate pair. The word in traditional characters is
    // refused under its simplified form, so the input is converted before it is compared. Eleven
    // characters are one over the limit.
    const NameCase cases[] = {
        {QString(), QStringLiteral("医生名字不能为空！")},
        {QStringLiteral("　 "), QStringLiteral("医生名字不能为空！")},
        {QStringLiteral("张\u200D三"), QStringLiteral("名字中不能包含不可见字符！")},
        {QStringLiteral("张\u202E三"), QStringLiteral("名字中不能包含不可见字符！")},
        {QStringLiteral("张") + QChar(0xD800), QStringLiteral("名字中不能包含不可见字符！")},
        {QStringLiteral("雜種"), QStringLiteral("<color=#ff0000>医生名字中不能包含杂种！</color>")},
        {QStringLiteral("一二三四五六七八九十一"),
         QStringLiteral("<color=#ff0000>医生名字不能超过10个字符！</color>")},
        {scattered,
         QStringLiteral("<color=#ff0000>医生名字中不能包含") + banned + QStringLiteral("！</color>")},
        {QStringLiteral("张,三"), QStringLiteral("<color=#ff0000>医生名字中不能包含,！</color>")},
    };
    const QString before = a->renYuanName;
    for (const NameCase& nameCase : cases) {
        SCOPED_TRACE(nameCase.input.toStdString());
        Row(0)->OnRenYuanNameClick();
        ASSERT_TRUE(edit->IsOpen());
        // The input starts empty at each opening, so the text of the case before cannot leak into
        // this one.
        EXPECT_TRUE(edit->nameInputField->text().isEmpty());
        edit->nameInputField->setText(nameCase.input);
        edit->OnCommitButtonClick();
        EXPECT_EQ(DialogText(), nameCase.refusal);
        Press(0);
        // A refusal leaves the panel open for another try, and the name as it was.
        EXPECT_TRUE(edit->IsOpen());
        EXPECT_EQ(a->renYuanName, before);
        edit->OnBackButtonClick();
    }
    // None of the refused names may be recorded as a custom name either.
    EXPECT_TRUE(GameDatas::yiShengZiDingYiNames.empty());
}

TEST_F(RenYuanTest, ANewNameIsTheDoctorsAndHisTemplatesAndOutlivesReopening) {
    OpenDetail(a);
    Row(0)->OnRenYuanNameClick();
    // Ten characters, the longest name allowed; one more is refused in the test above.
    gm->editRenYuanNamePanel->nameInputField->setText(QStringLiteral("一二三四五六七八九十"));
    gm->editRenYuanNamePanel->OnCommitButtonClick();
    EXPECT_FALSE(gm->editRenYuanNamePanel->IsOpen());
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(a->renYuanName, QStringLiteral("一二三四五六七八九十"));
    // The template is renamed along with the hired doctor, as both have to show the same name.
    EXPECT_EQ(GameDatas::yiShengs.at(a->ysId)->renYuanName, a->renYuanName);
    EXPECT_TRUE(Row(0)->renYuanNameText->text().startsWith(QStringLiteral("一二三四五六七八九十-")));

    // The id is kept because StartGame loads the hospital again; the doctor is then looked up by
    // id instead of through the old object.
    const int ysId = a->ysId;
    panel->OnBackButtonClick();
    ASSERT_TRUE(GameManager::gameManagerInsta->StartGame(0));
    EXPECT_EQ(GameDatas::yiYuan->playerYiShengs.at(ysId)->renYuanName,
              QStringLiteral("一二三四五六七八九十"));
    EXPECT_EQ(GameDatas::yiShengZiDingYiNames.at(ysId), QStringLiteral("一二三四五六七八九十"));
}

TEST_F(RenYuanTest, AppointingAResearcherListsOnlyThoseWhoQualifyAndReturnsToTheCentre) {
    int reopened = 0;
    // A counter takes the place of the way back to the research centre, so the test can tell how
    // often the panel returns there.
    panel->showJiShuYanJiuPanel = [&] { ++reopened; };
    // Already a researcher, so this doctor is left out, and the tab counts one of the two.
    b->isYanJiuYuan = true;
    panel->ShowPanel(enOpenRenYuanPanelType::RenMingYanJiuYuan, enKeShi::NeiKe);
    EXPECT_EQ(panel->titleText->text(), QStringLiteral("选择医生"));
    // The department is given by the caller, so no other tab is offered.
    EXPECT_EQ(panel->keShiYeQianManager->keShiYeQianGoList.size(), 1);
    EXPECT_EQ(Tab(enKeShi::NeiKe), QStringLiteral("内科\r\n1人"));
    ASSERT_EQ(panel->renYuanGoList.size(), 1);
    EXPECT_FALSE(panel->yanJiuYuanTiShiText->visible());
    Row(0)->OnButtonClick();
    EXPECT_TRUE(DialogText().startsWith(
        QStringLiteral("任命<color=#ca8f43>") + a->renYuanName +
        QStringLiteral("</color>医生为研究员后，其工作强度<color=#ca8f43>+2</color>")));
    Press(1);
    EXPECT_TRUE(a->isYanJiuYuan);
    EXPECT_FALSE(panel->IsOpen());
    // Confirming closes the panel and goes back to the centre exactly once.
    EXPECT_EQ(reopened, 1);

    panel->ShowPanel(enOpenRenYuanPanelType::RenMingYanJiuYuan, enKeShi::NeiKe);
    // Both internal medicine doctors are researchers now, so the hint takes the place of the list.
    EXPECT_TRUE(panel->renYuanGoList.isEmpty());
    EXPECT_TRUE(panel->yanJiuYuanTiShiText->visible());
    EXPECT_EQ(
        panel->yanJiuYuanTiShiText->text(),
        QStringLiteral("<color=#ff0000>无符合研究员条件的医生\r\n< 需要医生学历为本科及以上 ></color> "));
    // Leaving without a choice returns to the centre as well.
    panel->OnBackButtonClick();
    EXPECT_EQ(reopened, 2);
}

TEST_F(RenYuanTest, ChoosingATeacherListsTheDepartmentOnOrOffDutyAndStartsTheTeaching) {
    // Taken off duty to show that the teacher's list does not ask for duty: both doctors are still
    // listed.
    a->isZuoZhen = false;
    panel->ShowPanel(enOpenRenYuanPanelType::XuanZheJiaoXueYiSheng, enKeShi::NULL_);
    EXPECT_EQ(panel->keShiYeQianManager->keShiYeQianGoList.size(), 7);
    // In this mode the tab gives no head count, as it reads 无 while two doctors are listed under
    // it.
    EXPECT_EQ(Tab(enKeShi::NeiKe), QStringLiteral("内科\r\n无"));
    EXPECT_EQ(panel->renYuanGoList.size(), 2);
    for (PreRenYuanItem* row : panel->renYuanGoList)
        if (row->yiSheng == a) row->OnButtonClick();
    EXPECT_EQ(DialogText(), QStringLiteral("选择<color=#ca8f43>") + a->renYuanName +
                                QStringLiteral("</color>医生承担本次教学任务，在教学期间其工作强度"
                                               "<color=#ca8f43>+5</color>，是否确认选择？\r\n"));
    // The confirmation starts the teaching, closes the panel and brings up a second dialog, which
    // has to be answered before the next part.
    Press(1);
    EXPECT_TRUE(a->IsJiaoXue());
    EXPECT_EQ(DialogText(), QStringLiteral("成功安排该批医学生进入本院学习！"));
    EXPECT_FALSE(panel->IsOpen());
    Press(0);

    // A doctor who is teaching stays in the list; the refusal comes only when the row is clicked.
    panel->ShowPanel(enOpenRenYuanPanelType::XuanZheJiaoXueYiSheng, enKeShi::NeiKe);
    for (PreRenYuanItem* row : panel->renYuanGoList)
        if (row->yiSheng == a) row->OnButtonClick();
    EXPECT_EQ(DialogText(),
              QStringLiteral("<color=#ff0000>该医生当前正处于教学状态，无法重复承担任务！</color>"));
}

}  // namespace
}  // namespace jcyl
