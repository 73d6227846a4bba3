// An emergency operation without a relative's signature: operated on, the patient lives when today's
// surgery cured at least the reference rate of the grade's level, and a grateful family donates.
#include "core/CommonDefine.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "events/ShiJianCommon.h"
#include "model/TongJi.h"
#include "model/YiYuan.h"

namespace jcyl {

using namespace shijian;

namespace {

// What the dialog carries: the level and both rates as they were when it was asked.
struct ShouShu {
    int level = 0;
    float shiJi = 0;   // today's cure rate
    float canKao = 0;  // the rate the operation needs
};

std::int64_t JinRi(enTongJiType type, int level) {
    if (!GameDatas::tongJi || !GameDatas::tongJi->tongJi_Day) return 0;
    const TongJiData& day = *GameDatas::tongJi->tongJi_Day;
    const auto keShi = day.find(enKeShi::WaiKe);
    if (keShi == day.end()) return 0;
    const auto leiXing = keShi->second.find(type);
    if (leiXing == keShi->second.end()) return 0;
    const auto n = leiXing->second.find(level);
    return n != leiXing->second.end() ? n->second : 0;
}

// The clinical title whose base rate the grade's reference is taken from.
enLinChuangZhiCheng CanKaoZhiCheng(int grade) {
    if (grade <= 3) return enLinChuangZhiCheng::ZhuYuanYiShi;
    if (grade <= 6) return enLinChuangZhiCheng::ZhuZhiYiShi;
    if (grade <= 8) return enLinChuangZhiCheng::FuZhuRenYiShi;
    return enLinChuangZhiCheng::ZhuRenYiShi;
}

float JiChuZhiYuLv(enLinChuangZhiCheng zhiCheng, int level) {
    const auto rates = GameDatas::jiBingZhiYuLvs.find(zhiCheng);
    if (rates == GameDatas::jiBingZhiYuLvs.end()) return 0.0f;
    const auto rate = rates->second.find(level);
    return rate != rates->second.end() ? rate->second : 0.0f;
}

QString JinRiWaiKe(int level) {
    return QStringLiteral("今日") + CommonDefine::GetEnumDescription(enKeShi::WaiKe) + QStringLiteral("对") +
           QString::number(level) + QStringLiteral("级疾病的治愈率");
}

}  // namespace

bool YiYuanShiJianManager::DoShouShuWuQianZi() {
    if (MeiYouYiSheng() || TingYeZhengDun()) return false;
    ShouShu s;
    s.level = ToInt(GameDatas::yiYuan->yiYuanDengJi);
    const std::int64_t a = JinRi(enTongJiType::JieDaiBingRen, s.level);
    if (a == 0) return false;
    const std::int64_t c = JinRi(enTongJiType::BingRenZhiYu, s.level);
    s.shiJi = RoundHalfEvenF(static_cast<float>(c) / static_cast<float>(a), 2);
    s.canKao = RoundHalfEvenF(JiChuZhiYuLv(CanKaoZhiCheng(s.level), s.level) * 1.2f, 2);
    Dialog().ShowPanel(
        {QStringLiteral("1、人命关天，抢救手术先安排进行，另外联系家属的工作也不要停止，出了事我负责。"),
         QStringLiteral(
             "2、隔壁医院就在没得到家属签字的情况下给急诊患者做了手术，后来没治好，现在还在闹呢，你们继续联"
             "系家属吧。")},
        QStringLiteral(
            "院长大人，我院一急诊病人需要<color=#ca8f43>马上动手术进行抢救，否则有生命危险</color>，但我们联"
            "系不上他的家属。根据医院规定，手术必须要<color=#ca8f43>病人家属签字才能进行</color>，科主任特让"
            "我向您请示该如何处理。\r\n<color=#ff0000>特殊事件：安排手术后若") +
            JinRiWaiKe(s.level) + QStringLiteral("小于") + BaiFenBi(s.canKao) +
            QStringLiteral("%则将直接导致抢救失败。</color>"),
        [this](const std::any& obj, int clickButtonId) { DoShouShuWuQianZiSelect(obj, clickButtonId); }, s,
        kLie);
    return true;
}

void YiYuanShiJianManager::DoShouShuWuQianZiSelect(const std::any& obj, int clickButtonId) {
    if (clickButtonId != 0) return;
    const ShouShu s = std::any_cast<ShouShu>(obj);
    const QString jieGuo = QStringLiteral("<color=#ff0000>特殊事件：") + JinRiWaiKe(s.level) +
                           QStringLiteral("为") + BaiFenBi(s.shiJi) + QStringLiteral("%，");
    GameDatas::SaveBatch batch;
    if (s.shiJi < s.canKao) {
        Dialog().ShowPanel(
            {kQueDing},
            QStringLiteral("本次抢救失败！病人家属也闻讯赶来了医院并在医院大吵大闹，誓要医院负责到底！"
                           "\r\n") +
                jieGuo + QStringLiteral("小于治愈条件的") + BaiFenBi(s.canKao) +
                QStringLiteral("%。医院声望降低，持续时间") + ChiXu(enShiJianType::ShouShuWuQianZi) +
                QStringLiteral("天。</color>"));
        ShengWangJiangDi(enShiJianType::ShouShuWuQianZi);
        return;
    }
    const std::int64_t g = 2 * GameDatas::GetWaiYuanJiZhenShouYi();
    ShowLingQu(QStringLiteral(
                   "本次抢救手术<color=#ca8f43>非常成功，病人脱离了生命危险</color>。病人家属也闻讯赶来了医"
                   "院，听护士说，这次救治的病人是本地一个非常成功的企业家。病人家属对您的果敢与承担大加赞"
                   "赏并向医院捐款<color=#ca8f43>") +
                   CommonDefine::NumberToString(g) + QStringLiteral("元</color>用于救治更多的病人。\r\n") +
                   jieGuo + QStringLiteral("大于治愈条件的") + BaiFenBi(s.canKao) +
                   QStringLiteral("%。</color>"),
               g, enTongGuanTongJiZiJinType::zhiYuShouYi);
}

}  // namespace jcyl
