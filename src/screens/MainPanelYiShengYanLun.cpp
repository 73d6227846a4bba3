// The main screen's two bubbles of the day: a doctor's remark, which often gives him a mood, with the
// daily pass that lets moods run out; and the workload warning that names the most overloaded doctor,
// under whom a watched treatment fails.
#include <algorithm>
#include <vector>

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "platform/Platform.h"
#include "screens/MainPanel.h"

namespace jcyl {

namespace {

// Counted in seconds during which the hospital's time runs, so a remark can stay on screen longer
// than this.
constexpr double kYanLunShowSeconds = 20;

// Groups the three exam moods, which YiShengYanLunCheck withholds from doctors of rank
// ZhuRenYiShi.
bool IsKaoShiQingXu(enYiShengQingXu qingXu) {
    return qingXu == enYiShengQingXu::BuCanJiaKaoShi || qingXu == enYiShengQingXu::KaoShiLvJiangDi ||
           qingXu == enYiShengQingXu::KaoShiLvZengJia;
}

// A doctor still open to a new mood.
bool KeYanLun(const YiSheng& yiSheng) {
    // With at most two moods now, one more from a remark brings a doctor to three at the most.
    return yiSheng.qingXus.size() <= 2;
}

// Removes each mood whose age in hospital days has reached its listed duration: one begun on day
// 10 with a duration of 3 goes in the pass of day 13. A mood without an entry in the duration
// table is left alone here.
void QingXuGuoQi(YiYuan& yiYuan) {
    std::vector<std::pair<YiSheng*, enYiShengQingXu>> guoQi;
    for (const auto& entry : yiYuan.playerYiShengs) {
        for (const auto& [qingXu, data] : entry.second->qingXus) {
            const auto chiXu = GameDatas::yiShengQingXuChiXuShiJians.find(qingXu);
            if (chiXu != GameDatas::yiShengQingXuChiXuShiJians.end() &&
                yiYuan.yiYuanCunHuoDay - data.startDateTime >= chiXu->second)
                guoQi.emplace_back(entry.second.get(), qingXu);
        }
    }
    // Collected first: removing a mood changes the map being walked.
    for (const auto& [yiSheng, qingXu] : guoQi)
        yiSheng->RemoveQingXu(qingXu);
}

}  // namespace

// Does nothing while the guide is still running or no hospital is open. Moods expire before the
// remark is drawn, so a doctor who loses one in this pass can already be chosen to speak again.
void MainPanel::YiShengYanLunCheck() {
    if (GameDatas::currentZhiDao != enZhiDao::End || !GameDatas::yiYuan) return;
    YiYuan& yiYuan = *GameDatas::yiYuan;
    QingXuGuoQi(yiYuan);

    const bool isJiaSu = GameManager::gameManagerInsta->yiYuanShiJianManager->isJiaSu;
    // A hit means silence: a chance of 0.98 lets about 2 passes in 100 go on to a remark, and 0.99
    // about 1 in 100 while speeded up. A remark still on screen is never replaced from here.
    if (yiShengYanLunText->visible() || yiYuan.playerYiShengs.empty() ||
        CommonDefine::RandomHit(isJiaSu ? 0.99f : 0.98f))
        return;

    // First draw: the remarks that someone could make. One tied to a department needs a doctor
    // there with room for a mood; one without a department is kept unconditionally.
    std::vector<const YiShengYanLunData*> yanLuns;
    for (const auto& yanLun : GameDatas::yiShengYanLunDataList) {
        if (yanLun->keShi != enKeShi::NULL_) {
            const bool keShiKeYanLun = std::any_of(
                yiYuan.playerYiShengs.begin(), yiYuan.playerYiShengs.end(),
                [&](const auto& e) { return e.second->ekeShi == yanLun->keShi && KeYanLun(*e.second); });
            if (!keShiKeYanLun) continue;
        }
        yanLuns.push_back(yanLun.get());
    }
    // The index below is drawn from 0 to size - 1, so an empty list must leave before it.
    if (yanLuns.empty()) return;
    const YiShengYanLunData& yanLun =
        *yanLuns[static_cast<std::size_t>(CommonDefine::RandomInt(0, static_cast<int>(yanLuns.size()) - 1))];

    // Second draw: the doctors who fit the chosen remark. The rank rule for exam moods is applied
    // only here, so the list can end up empty even though the first draw found a remark, and the
    // pass then stays silent.
    std::vector<YiSheng*> yiShengs;
    for (const auto& entry : yiYuan.playerYiShengs) {
        YiSheng& yiSheng = *entry.second;
        if (!KeYanLun(yiSheng)) continue;
        if (IsKaoShiQingXu(yanLun.qingXu) && yiSheng.linChuangZhiCheng == enLinChuangZhiCheng::ZhuRenYiShi)
            continue;
        if (yanLun.keShi != enKeShi::NULL_ && yiSheng.ekeShi != yanLun.keShi) continue;
        yiShengs.push_back(&yiSheng);
    }
    if (yiShengs.empty()) return;
    YiSheng& yiSheng = *yiShengs[static_cast<std::size_t>(
        CommonDefine::RandomInt(0, static_cast<int>(yiShengs.size()) - 1))];
    ShowYiShengYanLun(yiSheng, yanLun);
    // A remark with the mood NULL_ is only text and leaves the doctor's moods as they were.
    if (yanLun.qingXu != enYiShengQingXu::NULL_) yiSheng.AddQingXu(yanLun.qingXu);
}

// Replaces whatever remark is showing and starts its display time afresh. The text has to be set
// before the bubble is measured, and the bubble placed before the workload bubble is stacked on
// it.
void MainPanel::ShowYiShengYanLun(const YiSheng& yiSheng, const YiShengYanLunData& yanLunData) {
    QString text = GameDatas::TeShuXinXiColor + QStringLiteral("[") +
                   CommonDefine::GetEnumDescription(yiSheng.ekeShi) + QStringLiteral("]") +
                   yiSheng.renYuanName + QStringLiteral("</color>\r\n") + yanLunData.yanLunText;
    if (yanLunData.qingXu != enYiShengQingXu::NULL_) {
        // The mood's enum value picks its colour: below 5 is red, 5 and above is green.
        text += ToInt(yanLunData.qingXu) < 5 ? QStringLiteral("\r\n<color=#ff0000>")
                                             : QStringLiteral("\r\n<color=#00aa00>");
        text += CommonDefine::GetEnumDescription(yanLunData.qingXu) + QStringLiteral("</color>");
    }
    yiShengYanLunText->setText(text);
    yiShengYanLunText->setVisible(true);
    // A preferred height of 60 gives a bubble 100 high with its centre at 115, so its bottom edge
    // is at 65.
    const double height = yiShengYanLunText->preferredHeight() + 40;
    yiShengYanLunTransform->setHeight(height);
    // Its bottom edge stays 65 above the anchor, however many lines it has.
    yiShengYanLunTransform->setY(height / 2 + 65);
    RefreshYaLiTiShiPosition();
    // The earlier timer must go first, or it would hide the new remark when its own time ran out.
    StopYiShengYanLunTimer();
    yanLunTimer_ = platform::Platform::scheduler->Start(YiShengYanLunTimer());
}

platform::Task MainPanel::YiShengYanLunTimer() {
    platform::FrameClock clock(*platform::Platform::scheduler);
    double shown = 0;
    while (shown < kYanLunShowSeconds) {
        co_await platform::WaitForEndOfFrame{};
        const float dt = clock.Tick();
        // A remark shown just before a dialog is still there after it.
        if (!GameManager::gameManagerInsta->yiYuanShiJianManager->IsShiJianDongJie()) shown += dt;
    }
    yanLunTimer_ = 0;
    yiShengYanLunText->setVisible(false);
    RefreshYaLiTiShiPosition();
}

// A handle of 0 means that no timer is running, so a repeated call has nothing to stop.
void MainPanel::StopYiShengYanLunTimer() {
    if (yanLunTimer_ != 0 && platform::Platform::scheduler) platform::Platform::scheduler->Stop(yanLunTimer_);
    yanLunTimer_ = 0;
}

// Reads the remark's current position and height, so call it after changing either or its
// visibility. A remark centred at 115 and 100 high puts the workload bubble at 115 + 50 + 80 =
// 245.
void MainPanel::RefreshYaLiTiShiPosition() {
    if (yiShengYanLunText->visible()) {
        yaLiTiShiTransform->setPosition(
            yiShengYanLunTransform->x(),
            yiShengYanLunTransform->y() + yiShengYanLunTransform->height() * 0.5 + 80);
    } else {
        yaLiTiShiTransform->setPosition(yaLiTiShiPosition1->x(), yaLiTiShiPosition1->y());
    }
}

void MainPanel::GongZuoQiangDuDaTiShi() {
    // Hidden up front, so the early returns below leave no warning from an earlier call on screen.
    yaLiTiShiText->setVisible(false);
    if (!GameDatas::yiYuan) return;
    YiYuan& yiYuan = *GameDatas::yiYuan;

    struct GuoZai {
        YiSheng* yiSheng;
        int man;
        float yaLi;
    };
    std::vector<GuoZai> guoZais;
    for (const auto& entry : yiYuan.playerYiShengs) {
        YiSheng& yiSheng = *entry.second;
        const int man = yiSheng.GetManGongZuoQiangDu();
        // A load equal to the limit doesn't count as overload.
        if (yiSheng.gongZuoQiangDu <= man) continue;
        // Overload is compared as load over limit, so 12 against 10 (1.2) outranks 105 against 100
        // (1.05). A limit of 0 would divide by zero, so the load itself stands in.
        const float yaLi = man > 0 ? static_cast<float>(yiSheng.gongZuoQiangDu) / static_cast<float>(man)
                                   : static_cast<float>(yiSheng.gongZuoQiangDu);
        guoZais.push_back({&yiSheng, man, yaLi});
    }
    if (guoZais.empty()) return;
    // Between equal ratios the doctor met first in the hospital's map is named.
    const GuoZai& zuiDa = *std::max_element(guoZais.begin(), guoZais.end(),
                                            [](const GuoZai& a, const GuoZai& b) { return a.yaLi < b.yaLi; });
    const YiSheng& yiSheng = *zuiDa.yiSheng;
    const float man = static_cast<float>(zuiDa.man);
    const float gongZuo = static_cast<float>(yiSheng.gongZuoQiangDu);
    // For a limit of 100, a load of 105 is level 1, 120 is level 2 and 140 is level 3. With a
    // limit of 0 it is level 3.
    const std::uint8_t level = man * 1.1f >= gongZuo ? 1 : man * 1.3f >= gongZuo ? 2 : 3;

    yaLiTiShiText->setColor(GameDatas::promptLevelColors.at(level));
    yaLiTiShiText->setText(CommonDefine::GetEnumDescription(yiSheng.ekeShi) + QStringLiteral("的") +
                           yiSheng.renYuanName + QStringLiteral("\r\n工作强度过大"));
    yaLiTiShiText->setVisible(true);
    RefreshYaLiTiShiPosition();

    // Only the first watched treatment is looked at.
    const auto jianKong =
        std::find_if(yiYuan.yiYuanZhuangTaiList.begin(), yiYuan.yiYuanZhuangTaiList.end(),
                     [](const auto& z) { return z->yiYuanZhuangTai == enYiYuanZhuangTai::CheckYaLiGuoDa; });
    if (jianKong == yiYuan.yiYuanZhuangTaiList.end() ||
        (*jianKong)->shiJianType != enShiJianType::WaiYuanZhuanSong)
        return;
    {
        // The failed treatment and the reputation drop it brings land together.
        GameDatas::SaveBatch batch;
        // Passes its own copy of the pointer, as the list element behind the iterator goes away
        // during the removal.
        yiYuan.RemoveYiYuanZhuangTai(std::shared_ptr<YiYuanZhuangTaiData>(*jianKong));
        yiYuan.AddYiYuanZhuangTai(enYiYuanZhuangTai::ShengWangJiangDi, enShiJianType::WaiYuanZhuanSong,
                                  {QStringLiteral("0.5")});
    }
    // Opened once the batch has closed, and names the same doctor as the bubble. The number of
    // days comes from the event table's entry for this event type.
    GameManager::gameManagerInsta->selectPanel->ShowPanel(
        {QStringLiteral("确  定")},
        QStringLiteral("由于") + yiSheng.GetYiShengQuanMing() +
            QStringLiteral(
                "工作压力过大导致外院转移过来的<color=#ca8f43>重症病人</color>治疗失败，"
                "病人家属认定这属于<color=#ca8f43>医疗事故</color>并直接向人民法院递交了起诉书，"
                "该事件引发了社会的诸多关注。\r\n<color=#ff0000>特殊事件：医院声望降低，持续时间") +
            QString::number(
                GameDatas::RandomShiJianDatas.at(enShiJianType::WaiYuanZhuanSong).zhuangTaiChiXuShiJian) +
            QStringLiteral("天。</color>"));
}

}  // namespace jcyl
