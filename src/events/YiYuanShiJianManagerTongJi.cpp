// The monthly report on the 15th: the month's profit is counted, the statistics screen shows the month
// (speed-up off), the month rolls over into last month and is added to the charted history, and the
// running ultimate research projects whose department missed their cure rate last month fail.
#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/TongJi.h"
#include "model/TongJiValue.h"
#include "model/YiYuan.h"
#include "model/ZhongJiYanFaData.h"
#include "screens/TongJiPanel.h"

namespace jcyl {

namespace {

const QString kHl = QStringLiteral("<color=#ca8f43>");
const QString kEnd = QStringLiteral("</color>");

// Last month's cure rate of a department at one level, to two decimals; 1 when nobody was received.
float ShangYueZhiYuLv(const TongJiData& month, enKeShi eKeShi, int jiBingDengJi) {
    const std::int64_t jieDai = TongJiValue(month, eKeShi, enTongJiType::JieDaiBingRen, jiBingDengJi);
    if (jieDai == 0) return 1.0f;
    const std::int64_t zhiYu = TongJiValue(month, eKeShi, enTongJiType::BingRenZhiYu, jiBingDengJi);
    return RoundHalfEvenF(static_cast<float>(zhiYu) / static_cast<float>(jieDai), 2);
}

// The failure lines of the review; the failed projects' ids in *failed.
QString ZhongJiYanJiuShenHe(const TongJiData& shangYue, std::vector<int>* failed) {
    QStringList lines;
    for (const auto& [id, record] : *GameDatas::zhongJiYanJiuDatas) {
        if (record->GetYanFaJinDu() >= 1) continue;
        const ZhongJiData& data = *record->zhongJiData;
        if (ShangYueZhiYuLv(shangYue, data.eKeShi, data.jiBingDengJi) >= data.zhiYuLv) continue;
        const QString keShi = CommonDefine::GetEnumDescription(data.eKeShi);
        lines << QString::number(lines.size() + 1) + QStringLiteral("、由于本月") + kHl + keShi + kEnd +
                     QStringLiteral("对") + kHl + QString::number(data.jiBingDengJi) +
                     QStringLiteral("级</color>疾病的治愈率<color=#ff0000>未达标</color>，") + kHl + keShi +
                     kEnd + QStringLiteral("的") + kHl + data.zhongJiName +
                     QStringLiteral("专项研究小组</color>宣布<color=#ff0000>研究项目失败</color>！");
        failed->push_back(id);
    }
    return lines.join(GameDatas::lineChar);
}

}  // namespace

void YiYuanShiJianManager::DoTongJiBaoBiao() {
    // The roll-over, the month's history and the review's removals are one save.
    GameDatas::SaveBatch batch;
    DoYueLiRunCheck();
    TongJi& tongJi = *GameDatas::tongJi;
    const std::shared_ptr<TongJiData> month = tongJi.tongJi_Month;

    tongJi.tongJi_Month2 = month;
    GameDatas::SaveTongJi(true);
    tongJi.InitTongJiMonth();
    GameDatas::SaveTongJi(false);
    GameDatas::SaveTongJiLiShi(
        {GameDatas::yiYuan->GetYiYuanCunHuoShiJian().year, GameDatas::yiYuan->yiYuanDateTimeNow.month(),
         TongJiSum(*month, enTongJiType::ZhiYuShouYi), TongJiSum(*month, enTongJiType::JieDaiBingRen),
         TongJiSum(*month, enTongJiType::BingRenZhiYu)});

    // The screen keeps the month it opens with, which is now last month; opened after the roll-over so
    // that its charts already hold this month.
    if (!isJiaSu)
        if (TongJiPanel* panel = GameManager::gameManagerInsta->tongJiPanel) panel->ShowPanel(month, false);

    if (!GameDatas::zhongJiYanJiuDatas) return;
    std::vector<int> failed;
    const QString text = ZhongJiYanJiuShenHe(*month, &failed);
    if (failed.empty()) return;
    GameManager::gameManagerInsta->selectPanel->ShowPanel({QStringLiteral("确  定")}, text);
    for (int id : failed)
        GameDatas::zhongJiYanJiuDatas->erase(id);
    GameDatas::SaveZhongJiYanFaData();
}

}  // namespace jcyl
