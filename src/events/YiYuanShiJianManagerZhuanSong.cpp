// A severe patient transferred from another hospital: his treatment is watched for the event's days, an
// overworked doctor fails it (the workload warning), and a cure pays by the grade the hospital has then.
#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "events/ShiJianCommon.h"
#include "model/YiYuan.h"

namespace jcyl {

using namespace shijian;

bool YiYuanShiJianManager::DoWaiYuanZhuanSong() {
    if (MeiYouYiSheng()) return false;
    Dialog().ShowPanel(
        {QStringLiteral("1、我院医生都太忙了，完全没有治疗这位重症病人的条件，让他去其它医院看看吧。"),
         QStringLiteral("2、这位重症病人申请转移到我院治疗说明我院是他很重要的一个希望，我们不能让他失望。")},
        QStringLiteral(
            "院长大人，一<color=#ca8f43>重症病人</color>申请转移到我院治疗，是否接收？\r\n<color=#ff0000>特殊"
            "事件：治疗持续期") +
            ChiXu(enShiJianType::WaiYuanZhuanSong) +
            QStringLiteral(
                "天，若在治疗持续期内出现医生压力过大则立即导致治疗失败，治疗失败将会导致医院声望降低，治疗成"
                "功则可获得") +
            CommonDefine::NumberToString(GameDatas::GetWaiYuanJiZhenShouYi()) +
            QStringLiteral("元收益。</color>"),
        [this](const std::any& obj, int clickButtonId) { DoWaiYuanZhuanSongSelect(obj, clickButtonId); }, {},
        kLie);
    return true;
}

void YiYuanShiJianManager::DoWaiYuanZhuanSongSelect(const std::any& /*obj*/, int clickButtonId) {
    if (clickButtonId != 1) return;
    GameDatas::SaveBatch batch;
    GameDatas::yiYuan->AddYiYuanZhuangTai(enYiYuanZhuangTai::CheckYaLiGuoDa, enShiJianType::WaiYuanZhuanSong,
                                          {});
    Dialog().ShowPanel({kQueDing}, QStringLiteral("成功接收入院！"));
}

void YiYuanShiJianManager::WaiYuanZhuanSongJieShu(const YiYuanZhuangTaiData& /*zhuangTai*/) {
    // What the cure pays is read at the cure, for the grade reached since.
    const std::int64_t shouYi = GameDatas::GetWaiYuanJiZhenShouYi();
    GameManager::gameManagerInsta->PlayButtonAudio();
    ShowLingQu(
        QStringLiteral(
            "我院成功治愈了外院转移过来的<color=#ca8f43>重症病人</color>，获得治愈收益<color=#ca8f43>") +
            CommonDefine::NumberToString(shouYi) + QStringLiteral("元</color>。"),
        shouYi, enTongGuanTongJiZiJinType::zhiYuShouYi);
}

}  // namespace jcyl
