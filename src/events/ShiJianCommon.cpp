/*
 * Helpers the random events use to word their texts, test the hospital's condition and leave
 * states behind. They keep nothing themselves: durations come from the event configuration, and
 * states go into the hospital's shared state list, which is also what the suspension test reads.
 * An event typically prints a drop's duration and adds the drop under the same kind, so that text
 * and state agree.
 */
#include "events/ShiJianCommon.h"

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"

namespace jcyl::shijian {

QString ChiXu(enShiJianType kind) {
    const auto data = GameDatas::RandomShiJianDatas.find(kind);
    return QString::number(data != GameDatas::RandomShiJianDatas.end() ? data->second.zhuangTaiChiXuShiJian
                                                                       : 0);
}

QString BaiFenBi(float rate) {
    return CommonDefine::FloatToString(rate * 100.0f);
}

bool MeiYouYiSheng() {
    return GameDatas::yiYuan->playerYiShengs.empty();
}

bool TingYeZhengDun() {
    for (const auto& z : GameDatas::yiYuan->yiYuanZhuangTaiList) {
        // The empty check must come before front() below, which needs at least one element.
        if (z->yiYuanZhuangTai != enYiYuanZhuangTai::ShengWangJiangDi || z->canShuList.isEmpty()) continue;
        bool ok = false;
        const float x = z->canShuList.front().toFloat(&ok);
        // toFloat gives 0 for text it cannot parse, which would pass as a suspension, so ok is
        // tested too. An ordinary drop stores "0.5" and stays above the limit.
        if (ok && x <= 0.01f) return true;
    }
    return false;
}

void AppendZhuangTai(enYiYuanZhuangTai zhuangTai, enShiJianType kind, const QStringList& canShu) {
    auto z = std::make_shared<YiYuanZhuangTaiData>();
    z->yiYuanZhuangTai = zhuangTai;
    z->shiJianType = kind;
    z->zhuangTaiStartDateTime = GameDatas::yiYuan->yiYuanDateTimeNow;
    z->canShuList = canShu;
    GameDatas::yiYuan->yiYuanZhuangTaiList.push_back(std::move(z));
    GameDatas::SaveYiYuanZhuangTaiData();
}

void ShengWangJiangDi(enShiJianType kind) {
    GameDatas::yiYuan->AddYiYuanZhuangTai(enYiYuanZhuangTai::ShengWangJiangDi, kind, {QStringLiteral("0.5")});
}

QString ShengWangJiangDiText(enShiJianType kind) {
    return QStringLiteral("\r\n<color=#ff0000>特殊事件：医院声望降低，持续时间") + ChiXu(kind) +
           QStringLiteral("天。</color>");
}

void ShowLingQu(const QString& text, std::int64_t amount, enTongGuanTongJiZiJinType ziJinType) {
    // The amount and ledger kind are captured by value, as the button may be pressed after this
    // function has returned.
    Dialog().ShowPanel(
        {kLingQu}, text,
        [amount, ziJinType](const std::any&, int) {
            // Nothing to pay shows no change of the funds.
            if (amount > 0) GameManager::gameManagerInsta->DoChangeYiYuanZiJin(amount, ziJinType);
        },
        {}, kHang);
}

}  // namespace jcyl::shijian
