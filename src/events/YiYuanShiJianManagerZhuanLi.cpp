// The patent income on 7/10: every licensed ultimate research project pays its licence fee when the
// director collects it; a licence whose years are used up becomes free sharing.
#include <vector>

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "events/NumberedLines.h"
#include "model/ZhongJiYanFaData.h"

namespace jcyl {

namespace {

using ZhuanLiList = std::vector<std::shared_ptr<ZhongJiYanFaData>>;

// "领  取": the year of each licence is counted, and the total paid, in one save.
void LingQuZhuanLiZiJin(const ZhuanLiList& zhuanLis, std::int64_t heJi) {
    GameDatas::SaveBatch batch;
    for (const auto& zhuanLi : zhuanLis) {
        ++zhuanLi->zhuanLiHuoLiCiShu;
        if (zhuanLi->zhuanLiHuoLiCiShu >= zhuanLi->zhongJiData->zhuanLiShiJian)
            zhuanLi->shouQuanType = enZhongJiShouQuanType::MianFeiGongXiang;
    }
    GameDatas::SaveZhongJiYanFaData();
    GameManager::gameManagerInsta->DoChangeYiYuanZiJin(heJi, enTongGuanTongJiZiJinType::zhongJiZhuanLiShouYi);
}

}  // namespace

void YiYuanShiJianManager::DoZhuanLiHuoLi() {
    if (!GameDatas::zhongJiYanJiuDatas) return;
    NumberedLines lines;
    ZhuanLiList zhuanLis;
    std::int64_t heJi = 0;
    for (const auto& [id, record] : *GameDatas::zhongJiYanJiuDatas) {
        if (record->shouQuanType != enZhongJiShouQuanType::ZhuanLiShouQuan) continue;
        const ZhongJiData& data = *record->zhongJiData;
        lines.Add(QStringLiteral("本院<color=#ca8f43><针对") + data.zhongJiName +
                  QStringLiteral("的新型治疗方案>（") + QString::number(data.jiBingDengJi) +
                  QStringLiteral("级）</color>专利获得授权费用<color=#ca8f43>") +
                  CommonDefine::NumberToString(data.zhuanLiZiJin) + QStringLiteral("元</color>。"));
        heJi += data.zhuanLiZiJin;
        zhuanLis.push_back(record);
    }
    if (lines.IsEmpty()) return;
    GameManager::gameManagerInsta->PlayButtonAudio();
    GameManager::gameManagerInsta->selectPanel->ShowPanel(
        {QStringLiteral("领  取")},
        lines.Text() + QStringLiteral("\r\n合计: <color=#ca8f43>") + CommonDefine::NumberToString(heJi) +
            QStringLiteral("元</color>"),
        [zhuanLis, heJi](const std::any&, int) { LingQuZhuanLiZiJin(zhuanLis, heJi); }, {}, 1);
}

}  // namespace jcyl
