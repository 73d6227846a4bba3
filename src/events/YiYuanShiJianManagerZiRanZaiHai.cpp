// A disaster in the city: taken in, its injured add a workload to every department, by the disaster's
// size, and curing them all earns goodwill.
#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "events/ShiJianCommon.h"
#include "model/YiYuan.h"

namespace jcyl {

using namespace shijian;

namespace {

enZiRanZaiHaiJiBie JiBie(enYiYuanDengJi dengJi) {
    const int g = ToInt(dengJi);
    if (g <= 4) return enZiRanZaiHaiJiBie::Xiao;
    if (g <= 6) return enZiRanZaiHaiJiBie::Zhong;
    if (g <= 8) return enZiRanZaiHaiJiBie::Da;
    return enZiRanZaiHaiJiBie::TeDa;
}

}  // namespace

bool YiYuanShiJianManager::DoZiRanZaiHai() {
    if (MeiYouYiSheng()) return false;
    const auto type = EnumFromInt<enZiRanZaiHaiType>(CommonDefine::RandomInt(1, 6));
    const enZiRanZaiHaiJiBie size = JiBie(GameDatas::yiYuan->yiYuanDengJi);
    const int w = GameDatas::GetZiRanZaiHaiAddGongZuoQiangDu(size);
    Dialog().ShowPanel(
        {QStringLiteral(
             "1、这么多重伤患者，我们医院根本承担不下来，要是因此又造成医疗事故，那岂不是得不偿失？"),
         QStringLiteral("2、救人是第一要务，所有后果我来承担，让所有伤者分科入院治疗！")},
        QStringLiteral("灾情：本市发生<color=#ca8f43>") + CommonDefine::GetEnumDescription(size) +
            CommonDefine::GetEnumDescription(type) +
            QStringLiteral(
                "</color>，现有一批患者欲入院治疗，是否全部接收？\r\n<color=#ff0000>特殊事件：接收该批患者"
                "后医院每个科室每天增加") +
            QString::number(w) + QStringLiteral("点工作强度，持续") + ChiXu(enShiJianType::ZiRanZaiHai) +
            QStringLiteral("天。</color>"),
        [this](const std::any& obj, int clickButtonId) { DoZiRanZaiHaiSelect(obj, clickButtonId); },
        EnumName(type) + GameDatas::splitChar + EnumName(size), kLie);
    return true;
}

void YiYuanShiJianManager::DoZiRanZaiHaiSelect(const std::any& obj, int clickButtonId) {
    if (clickButtonId != 1) return;
    // The dialog carries "type,size"; the workload is worked out again from the size.
    const QStringList zaiHai = std::any_cast<const QString&>(obj).split(GameDatas::splitChar);
    enZiRanZaiHaiJiBie size = enZiRanZaiHaiJiBie::Xiao;
    if (zaiHai.size() != 2 || !ParseEnum(zaiHai[1], &size)) return;
    GameDatas::SaveBatch batch;
    AppendZhuangTai(
        enYiYuanZhuangTai::AddGongZuoQiangDu, enShiJianType::ZiRanZaiHai,
        {QString::number(GameDatas::GetZiRanZaiHaiAddGongZuoQiangDu(size)), zaiHai[0], zaiHai[1]});
    Dialog().ShowPanel({kQueDing}, QStringLiteral("成功接收入院！"));
}

void YiYuanShiJianManager::ZiRanZaiHaiJieShu(const YiYuanZhuangTaiData& zhuangTai) {
    enZiRanZaiHaiType type = enZiRanZaiHaiType::NULL_;
    enZiRanZaiHaiJiBie size = enZiRanZaiHaiJiBie::Xiao;
    const QStringList& canShu = zhuangTai.canShuList;
    // A state whose disaster cannot be named ends without a word.
    if (canShu.size() < 3 || !ParseEnum(canShu[1], &type) || !ParseEnum(canShu[2], &size)) return;
    GameDatas::yiYuan->ChangeShanLiangDianShu(ToInt(size) + 1);
    GameManager::gameManagerInsta->PlayButtonAudio();
    Dialog().ShowPanel({kQueDing},
                       QStringLiteral("经过全院医护人员不分昼夜的努力，终于治愈了所有在本次") +
                           CommonDefine::GetEnumDescription(size) + CommonDefine::GetEnumDescription(type) +
                           QStringLiteral("中受伤的患者！\r\n<color=#ff0000>特殊事件：善意指数增加。</"
                                          "color>"));
}

}  // namespace jcyl
