// A patient caught leaving without paying: the police bring the money back at some cost to the
// hospital's name, a talk may, and letting him go earns goodwill.
#include "core/CommonDefine.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "events/ShiJianCommon.h"
#include "model/YiYuan.h"

namespace jcyl {

using namespace shijian;

namespace {

constexpr float kBaoJingGaiLv = 0.3f;
constexpr float kTanHuaGaiLv = 0.5f;

std::int64_t QianFei() {
    return static_cast<std::int64_t>(ToInt(GameDatas::yiYuan->yiYuanDengJi)) * 50000;
}

QString Yuan(std::int64_t amount) {
    return QStringLiteral("<color=#ca8f43>") + CommonDefine::NumberToString(amount) +
           QStringLiteral("元</color>");
}

QString GaiLv(float rate) {
    return QStringLiteral("<color=#ca8f43>（") + BaiFenBi(rate) + QStringLiteral("%概率触发）</color>");
}

}  // namespace

bool YiYuanShiJianManager::DoBingRenTaoFei() {
    if (MeiYouYiSheng() || TingYeZhengDun()) return false;
    Dialog().ShowPanel(
        {QStringLiteral("1、治好了病却想不给钱，真当医院是慈善机构了？直接报警处理。"),
         QStringLiteral("2、虽说逃费是不对的，不过对待病人还是要心怀怜惜，让我去和他谈谈。"),
         QStringLiteral("3、病人逃费肯定也有他的难处，我们推己及人，大家都不容易，让他走吧。")},
        QStringLiteral("院长大人，本院有一名患者想要逃费被医院保安抓住了，这名患者共欠费") + Yuan(QianFei()) +
            QStringLiteral("，请示该如何处理？"),
        [this](const std::any& obj, int clickButtonId) { DoBingRenTaoFeiSelect(obj, clickButtonId); }, {},
        kLie);
    return true;
}

void YiYuanShiJianManager::DoBingRenTaoFeiSelect(const std::any& /*obj*/, int clickButtonId) {
    const std::int64_t f = QianFei();
    GameDatas::SaveBatch batch;
    switch (clickButtonId) {
        case 0: {
            QString text =
                QStringLiteral("医院选择了报警，成功向逃费患者追回") + Yuan(f) + QStringLiteral("治疗费用。");
            if (CommonDefine::RandomHit(kBaoJingGaiLv)) {
                ShengWangJiangDi(enShiJianType::BingRenTaoFei);
                text +=
                    QStringLiteral(
                        "本地媒体对本次事件进行了报道，不少人指责医院对待患者过于冷血，医院声望受到影响") +
                    GaiLv(kBaoJingGaiLv) + QStringLiteral("。") +
                    ShengWangJiangDiText(enShiJianType::BingRenTaoFei);
            }
            ShowLingQu(text, f, enTongGuanTongJiZiJinType::zhiYuShouYi);
            return;
        }
        case 1: {
            const QString text =
                QStringLiteral("您将逃费患者请到了院长办公室，苦口婆心的和他讲了一个多小时的道理，");
            if (CommonDefine::RandomHit(kTanHuaGaiLv)) {
                ShowLingQu(text + QStringLiteral("逃费患者为之所动，主动提出补交所欠的") + Yuan(f) +
                               QStringLiteral("治疗费用") + GaiLv(kTanHuaGaiLv) + QStringLiteral("。"),
                           f, enTongGuanTongJiZiJinType::zhiYuShouYi);
            } else {
                Dialog().ShowPanel({kQueDing},
                                   text +
                                       QStringLiteral("但逃费患者非常固执，一直强调自己没钱，趁你上厕所的空"
                                                      "隙，逃费患者<color=#ca8f43>偷偷的溜走</color>了") +
                                       GaiLv(kTanHuaGaiLv) + QStringLiteral("。"));
            }
            return;
        }
        default:
            GameDatas::yiYuan->ChangeShanLiangDianShu(1);
            Dialog().ShowPanel(
                {kQueDing},
                QStringLiteral("保安部遵从您的决定<color=#ca8f43>让逃费患者离去</color>，逃费患者在离去之际"
                               "向您表示了诚挚的感谢！\r\n<color=#ff0000>特殊事件：善意指数增加。</color>"));
            return;
    }
}

}  // namespace jcyl
