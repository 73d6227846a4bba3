// The money of the month's start: the settlement of wages, maintenance, the loan instalment and the
// year-end bonus on the 1st, the loan offer and bankruptcy when it cannot be paid, the logistics budget on
// 1/10, and the monthly profit count that the grade evaluation needs.
#include <cmath>

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/TongJi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "store/CunDangValue.h"
#include "store/SaveKeys.h"

namespace jcyl {

namespace {

const QString kYuanEnd = QStringLiteral("元</color>");
const QString kEnd = QStringLiteral("</color>");

QString Money(std::int64_t amount) {
    return CommonDefine::NumberToString(amount);
}

// Without a group number the invitation is left out; the text reads whole without it.
QString QqLine() {
    if (CommonDefine::qq.isEmpty()) return QString();
    return QStringLiteral("\r\n我们邀请您加入") + GameDatas::TeShuXinXiColor +
           QStringLiteral("官方交流QQ群：") + CommonDefine::qq +
           QStringLiteral("</color>与其他玩家分享游戏攻略！");
}

// Stores which question is still open and saves at once, so that it is known after a restart.
// NULL_ means that none is waiting.
void SetDaiChuLiShiJian(enDaiChuLiShiJian daiChuLiShiJian) {
    GameDatas::yiYuan->daiChuLiShiJian = daiChuLiShiJian;
    GameDatas::SaveYiYuanData();
}

// Wages, maintenance, the running loan's instalment and, on 1/1 when approved, the year-end bonus:
// what the settlement asks, and what a loan has to cover.
std::int64_t YueFeiYong() {
    // The loan field holds the whole debt and does not shrink as instalments are paid, so each
    // month asks the same twelfth: a debt of 240000 costs 20000 a month. Without a loan the term
    // is 0. The division drops any remainder.
    const YiYuan& yiYuan = *GameDatas::yiYuan;
    std::int64_t total = yiYuan.GetGongZiZhiFuJinE() + yiYuan.GetAllWeiHuFeiYong() + yiYuan.daiKuanJinE / 12;
    if (GameDatas::IsZhiFuNianZhongJiang()) total += GameDatas::GetNianZhongJiang();
    return total;
}

}  // namespace

// ---- amounts by grade ----

std::int64_t GameDatas::GetDaiKuanJinE() {
    // The game computes in double from single-precision constants: 1.8f is 1.7999999523162842 here, which
    // is what makes grade 7 truncate to 4081199.
    const int dengJi = ToInt(yiYuan->yiYuanDengJi);
    // The factor is rounded to two decimals before it is multiplied, and the product is then cut
    // to a whole number. Grade 1 gives a factor of 1 and a loan of 120000; grade 2 gives 1.8 and
    // 216000.
    const double beiLv = RoundHalfEven(std::pow(static_cast<double>(1.8f), dengJi - 1), 2);
    return static_cast<std::int64_t>(beiLv * 120000);
}

// The grade is raised to about 2.6 and scaled by 10000, with the fraction cut off: grade 1 gives
// 10000 and grade 2 gives 60628.
std::int64_t GameDatas::GetYiNaoPeiChangJinE() {
    const int dengJi = ToInt(yiYuan->yiYuanDengJi);
    return static_cast<std::int64_t>(std::pow(static_cast<double>(dengJi), static_cast<double>(2.6f)) *
                                     10000);
}

int GameDatas::GetKaiFaZheZiJin() {
    static constexpr int kKaiFaZheZiJins[] = {100000,  150000,  200000,  400000,  700000,
                                              1000000, 2000000, 3000000, 4000000, 4000000};
    // Grades count from 1 and the table from 0, hence the minus one. A grade outside 1 to 10 gives
    // 0 instead of reading past the table.
    const int dengJi = ToInt(yiYuan->yiYuanDengJi);
    return dengJi >= 1 && dengJi <= 10 ? kKaiFaZheZiJins[dengJi - 1] : 0;
}

std::int64_t GameDatas::GetNianZhongJiang() {
    std::int64_t total = 0;
    for (const auto& entry : yiYuan->playerYiShengs) {
        const YiSheng& yiSheng = *entry.second;
        // The title's number serves as the multiplier, so a doctor whose title counts as 3 and
        // whose salary is 10000 adds 30000.
        total += ToInt(yiSheng.linChuangZhiCheng) * yiSheng.GetYiShengXinZi();
    }
    return total;
}

// Both conditions are read afresh at each call. The settlement text, the total and the effect
// after payment all ask here, so they agree as long as the date and the approval do not change
// between them.
bool GameDatas::IsZhiFuNianZhongJiang() {
    return yiYuan->GetDayString() == QStringLiteral("1/1") && yiYuan->isNianZhongJiang;
}

// ---- the monthly settlement ----

void YiYuanShiJianManager::ShowZhiFuGongZi() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    const YiYuan& yiYuan = *GameDatas::yiYuan;
    const QString& color = GameDatas::TeShuXinXiColor;
    QString text = QStringLiteral("院长大人，今天是财务结算日，其中:\r\n医护人员工资: ") + color +
                   Money(yiYuan.GetGongZiZhiFuJinE()) + kYuanEnd + QStringLiteral("\r\n医院维护费用: ") +
                   color + Money(yiYuan.GetAllWeiHuFeiYong()) + kYuanEnd;
    // The instalments left include the one being asked for now: with none paid it shows 12, and
    // with eleven paid it shows 1.
    if (yiYuan.daiKuanJinE != 0) {
        text += QStringLiteral("\r\n需偿还的贷款: ") + color + Money(yiYuan.daiKuanJinE / 12) + kYuanEnd +
                QStringLiteral("（剩余") + color + QString::number(12 - yiYuan.yiChangHuanQi) +
                QStringLiteral("期</color>）");
    }
    if (GameDatas::IsZhiFuNianZhongJiang())
        text +=
            QStringLiteral("\r\n发放的年终奖: ") + color + Money(GameDatas::GetNianZhongJiang()) + kYuanEnd;
    // The total comes from the same function that the loan check uses, and it is passed to the
    // dialog as the payload. DoGongZiZhiFuSelect therefore charges exactly the sum shown and does
    // not compute it again.
    const std::int64_t total = YueFeiYong();
    text += QStringLiteral("\r\n共计:") + color + Money(total) + kYuanEnd;
    Dialog().ShowPanel(
        {QStringLiteral("支  付")}, text,
        [this](const std::any& obj, int clickButtonId) { DoGongZiZhiFuSelect(obj, clickButtonId); }, total,
        1);
}

void YiYuanShiJianManager::DoGongZiZhiFuSelect(const std::any& obj, int /*clickButtonId*/) {
    YiYuan& yiYuan = *GameDatas::yiYuan;
    // The payload must be a std::int64_t, the exact type ShowZhiFuGongZi passes; any other number
    // type would make the cast throw.
    const std::int64_t total = std::any_cast<std::int64_t>(obj);
    // The payment, the settled decision and the year-end bonus's moods land together: a month is never
    // paid twice, nor lost, nor its bonus paid without its effect.
    GameDatas::SaveBatch batch;
    // The result tells whether the money could be paid. On failure no instalment is counted, and
    // the open question becomes the loan offer, which is shown further down.
    if (!GameManager::gameManagerInsta->DoChangeYiYuanZiJin(-total,
                                                            enTongGuanTongJiZiJinType::gongZiFeiYong)) {
        SetDaiChuLiShiJian(enDaiChuLiShiJian::PoChanSelect);
    } else {
        if (yiYuan.daiKuanJinE != 0) {
            ++yiYuan.yiChangHuanQi;
            // The count rises before the test, so the twelfth payment brings it to 12 and clears
            // both fields. Clearing the debt is what makes a new loan possible, and resetting the
            // count lets that loan start from its first instalment.
            if (yiYuan.yiChangHuanQi > 11) {
                yiYuan.yiChangHuanQi = 0;
                yiYuan.daiKuanJinE = 0;
            }
        }
        SetDaiChuLiShiJian(enDaiChuLiShiJian::NULL_);
        // The settled month is the backup's next generation, taken once the batch has committed.
        GameDatas::SaveBeiFen();
    }
    if (yiYuan.daiChuLiShiJian == enDaiChuLiShiJian::PoChanSelect) {
        ShowPoChanSelectPrompt();
        return;
    }
    // Reached only after a successful payment. The bonus was already part of the total, so this
    // step adds just its effect on the doctors and takes no money.
    if (GameDatas::IsZhiFuNianZhongJiang()) {
        for (const auto& entry : yiYuan.playerYiShengs)
            entry.second->AddQingXu(enYiShengQingXu::ZhiYuLvZengJia2);
        Dialog().ShowPanel({QStringLiteral("确  定")},
                           QStringLiteral("年终奖发放成功，本院所有医生获得<color=#00aa00>") +
                               CommonDefine::GetEnumDescription(enYiShengQingXu::ZhiYuLvZengJia2) + kEnd);
    }
}

// ---- the loan offer ----

void YiYuanShiJianManager::ShowPoChanSelectPrompt() {
    // The offer only quotes figures and stores nothing. DoDaiKuanSelect derives the loan and the
    // debt again with the same formulas, so a change to one place has to be made in the other.
    const std::int64_t daiKuan = GameDatas::GetDaiKuanJinE();
    const std::int64_t zhaiWu = daiKuan * GameDatas::DaiKuanBeiLv;
    const QString& color = GameDatas::TeShuXinXiColor;
    const QString text =
        QStringLiteral(
            "院长大人，我们已经<color=#ff0000>无力支付本月费用了</color>，医院可选择向银行申请贷款避免破产。"
            "当前可申请贷款金额为") +
        color + Money(daiKuan) + QStringLiteral("元</color>，贷款后需偿还本金和利息共计") + color +
        Money(zhaiWu) + QStringLiteral("元</color>，分") + color + QString::number(GameDatas::DaiKuanFenQi) +
        QStringLiteral("期</color>进行偿还，每期还款") + color + Money(zhaiWu / GameDatas::DaiKuanFenQi) +
        QStringLiteral("元</color>，是否选择贷款？") + QqLine();
    Dialog().ShowPanel(
        {QStringLiteral("宣布破产"), QStringLiteral("申请贷款")}, text,
        [this](const std::any& obj, int clickButtonId) { DoDaiKuanSelect(obj, clickButtonId); }, {}, 1);
}

void YiYuanShiJianManager::DoDaiKuanSelect(const std::any& /*obj*/, int clickButtonId) {
    YiYuan& yiYuan = *GameDatas::yiYuan;
    // The money, the debt and the next decision land together, so a restart can never offer the same loan
    // again for free.
    GameDatas::SaveBatch batch;
    // The refusals are tested in order: the player declares bankruptcy, an earlier loan is still
    // running, or the new loan would not be enough. Each ends in DoPoChan and returns before any
    // money or debt is touched.
    if (clickButtonId == 0) {
        DoPoChan(enPoChanType::XuanBuPoChan);
        return;
    }
    if (yiYuan.daiKuanJinE != 0) {
        DoPoChan(enPoChanType::WeiHuanQingDaiKuan);
        return;
    }
    const std::int64_t daiKuan = GameDatas::GetDaiKuanJinE();
    const std::int64_t zhaiWu = daiKuan * GameDatas::DaiKuanBeiLv;
    // The settlement asked after the loan includes the loan's first instalment; without it in this check
    // a granted loan could fail that settlement at once and end as "the bank refused the loan".
    if (daiKuan + yiYuan.yiYuanZiJin < YueFeiYong() + zhaiWu / 12) {
        DoPoChan(enPoChanType::DaiKuanBuZu);
        return;
    }
    GameManager::gameManagerInsta->DoChangeYiYuanZiJin(daiKuan, enTongGuanTongJiZiJinType::daiKuanShouRu);
    // The debt has to be set before the settlement is shown again, because the new total takes its
    // first instalment from this field. The stored question goes back to the settlement, so the
    // month still has to be paid after a restart.
    yiYuan.daiKuanJinE = zhaiWu;
    SetDaiChuLiShiJian(enDaiChuLiShiJian::ZhiFuGongZi);
    Dialog().ShowPanel(
        {QStringLiteral("确  定")},
        QStringLiteral("申请贷款成功，本金和利息将于<color=#ca8f43>每月1日</color>偿还，<color=#ff0000>"
                       "若在偿还期内再次出现无法支付医护人员的工资和医院的维护费用的情况，医院将直接宣布破产"
                       "</color>，请务必小心谨慎！"),
        [this](const std::any&, int) { ShowZhiFuGongZi(); }, {}, 1);
}

// ---- bankruptcy ----

void YiYuanShiJianManager::DoPoChan(enPoChanType poChanType) {
    // The open question is cleared along with setting the bankrupt flag, and both are saved before
    // anything is shown, so the end holds even if the game is closed on the dialog.
    YiYuan& yiYuan = *GameDatas::yiYuan;
    yiYuan.daiChuLiShiJian = enDaiChuLiShiJian::NULL_;
    yiYuan.isPoChan = true;
    GameDatas::SaveYiYuanData();
    GameManager::gameManagerInsta->MainPanel().RefrshYiYuanShiJian();
    QString text;
    // The cause only adds an opening clause to the announcement. A bankruptcy the player chose
    // needs none, so its text stays empty.
    switch (poChanType) {
        case enPoChanType::WeiHuanQingDaiKuan:
            text = QStringLiteral(
                "由于医院当前还有<color=#ca8f43>未偿还的贷款</color>，银行拒绝了本次贷款申请，");
            break;
        case enPoChanType::DaiKuanBuZu:
            text = QStringLiteral("贷款后依旧无法支付本月费用，");
            break;
        case enPoChanType::XuanBuPoChan:
            break;
    }
    ShowTuiChuCunDangPrompt(text + QStringLiteral("医院正式宣布破产！"));
}

void YiYuanShiJianManager::ShowTuiChuCunDangPrompt(const QString& promptString) {
    const QString text = promptString +
                         QStringLiteral(
                             "\r\n您可以点击<color=#ca8f43>返回存档</color>按钮返回到存档界面后"
                             "<color=#ca8f43>新建存档</color>开启新的游戏旅程。") +
                         QqLine();
    Dialog().ShowPanel(
        {QStringLiteral("留在此处"), QStringLiteral("返回存档")}, text,
        [](const std::any&, int clickButtonId) {
            // Only the second button leaves for the save screen; with the first this callback does
            // nothing and the player stays in the bankrupt hospital.
            if (clickButtonId == 1) GameManager::gameManagerInsta->MainPanel().DoTuiChuCunDang();
        },
        {}, 1);
}

// ---- the logistics budget ----

void YiYuanShiJianManager::ShowHouQinYuSuan() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    // The amount depends on the hospital's grade. The at lookup throws for a grade without an
    // entry, so each grade that can reach this question needs one.
    const std::int64_t yuSuan = GameDatas::HouQinYuSuans.at(GameDatas::yiYuan->yiYuanDengJi);
    Dialog().ShowPanel(
        {QStringLiteral("拒  绝"), QStringLiteral("批  准")},
        QStringLiteral("院长大人，后勤部提交了本年的年度预算，共计人民币") + GameDatas::TeShuXinXiColor +
            Money(yuSuan) + QStringLiteral("元</color>，是否批准？"),
        [this](const std::any& obj, int clickButtonId) { DoHouQinYuSuanSelect(obj, clickButtonId); }, {}, 1);
}

void YiYuanShiJianManager::DoHouQinYuSuanSelect(const std::any& /*obj*/, int clickButtonId) {
    YiYuan& yiYuan = *GameDatas::yiYuan;
    QString text;
    GameDatas::SaveBatch batch;
    if (clickButtonId == 1) {
        const std::int64_t yuSuan = GameDatas::HouQinYuSuans.at(yiYuan.yiYuanDengJi);
        // Approval alone is not enough: the department works only if the payment succeeds, so the
        // flag takes the payment's result. Approving without enough money ends in the same state
        // as refusing, with a different text.
        yiYuan.isHouQin = GameManager::gameManagerInsta->DoChangeYiYuanZiJin(
            -yuSuan, enTongGuanTongJiZiJinType::houQinFeiYong);
        text = yiYuan.isHouQin ? QStringLiteral("审核并批准了后勤部的年度预算，后勤部正常工作中！")
                               : QStringLiteral("医院资金不足，无法通过预算，后勤部停止正常工作！");
    } else {
        yiYuan.isHouQin = false;
        text = QStringLiteral("拒绝了后勤部的年度预算，后勤部停止正常工作！");
    }
    Dialog().ShowPanel({QStringLiteral("确  定")}, text);
    // Every answer closes the question, and this call also saves the flag set above.
    SetDaiChuLiShiJian(enDaiChuLiShiJian::NULL_);
}

// ---- the monthly profit ----

void YiYuanShiJianManager::DoYueLiRunCheck() {
    // Adds up the month's cure income over all departments and disease levels, then takes off
    // wages and maintenance. Loan instalments, the bonus and the logistics budget are left out.
    // Income of 500000 with wages of 200000 and maintenance of 50000 counts as 250000. It reads
    // the current month's figures, so it must run before they are reset for the new month.
    const YiYuan& yiYuan = *GameDatas::yiYuan;
    std::int64_t shouYi = 0;
    if (GameDatas::tongJi) {
        for (const auto& keShi : *GameDatas::tongJi->tongJi_Month) {
            auto zhiYuShouYi = keShi.second.find(enTongJiType::ZhiYuShouYi);
            // A department without cure income this month has no such entry and adds nothing.
            if (zhiYuShouYi == keShi.second.end()) continue;
            for (const auto& dengJi : zhiYuShouYi->second)
                shouYi += dengJi.second;
        }
    }
    GameDatas::CheckYueLiRun(shouYi - yiYuan.GetGongZiZhiFuJinE() - yiYuan.GetAllWeiHuFeiYong());
}

void GameDatas::CheckYueLiRun(std::int64_t liRun) {
    // The profit is measured against the target of the next grade, so the top grade has nothing to
    // count, nor does a grade whose successor is absent or has a target of 0.
    if (yiYuan->yiYuanDengJi == enYiYuanDengJi::SanJiTeDeng) return;
    auto next = yiYuanDengJiDatas.find(static_cast<enYiYuanDengJi>(ToInt(yiYuan->yiYuanDengJi) + 1));
    if (next == yiYuanDengJiDatas.end() || next->second.yueLiRun == 0) return;
    const int ciShu = GetYueLiRunDaBiaoCiShu();
    // The count rises by one for each month that reaches the target, and a month below it removes
    // the stored value, so the months must follow one another. Reaching the target exactly is
    // enough. Once the count stands at 4 it is left alone, and a later poor month no longer
    // removes it.
    if (ciShu > 3) return;
    if (liRun < next->second.yueLiRun)
        cundang::Remove(saveKeys->YueLiRunDaBiaoCiShuKey());
    else
        cundang::PutInt(saveKeys->YueLiRunDaBiaoCiShuKey(), ciShu + 1);
    cundang::Commit();
}

}  // namespace jcyl
