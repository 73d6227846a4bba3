#include "operations/PreZhongJiItem.h"

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/TongJi.h"
#include "model/YiYuan.h"
#include "model/ZhongJiYanFaData.h"
#include "operations/ZhongJiTexts.h"
#include "operations/ZhongJiYanFaPanel.h"

namespace jcyl {

namespace {

const QStringList kQueDing{QStringLiteral("确  定")};

QString FangAn(const QString& name) {
    return QStringLiteral("<针对") + name + QStringLiteral("的新型治疗方案>");
}

std::shared_ptr<ZhongJiYanFaData> FindRecord(int zhongJiId) {
    if (!GameDatas::zhongJiYanJiuDatas) return nullptr;
    auto it = GameDatas::zhongJiYanJiuDatas->find(zhongJiId);
    return it != GameDatas::zhongJiYanJiuDatas->end() ? it->second : nullptr;
}

int KeYanDengJi(enKeShi eKeShi) {
    const KeShi* keShi = GameDatas::FindKeShi(eKeShi);
    return keShi ? keShi->keYanDengJi : 0;
}

std::int64_t ShangYueTongJi(const TongJiLeiXing& keShi, enTongJiType type, int dengJi) {
    auto levels = keShi.find(type);
    if (levels == keShi.end()) return 0;
    auto value = levels->second.find(dengJi);
    return value != levels->second.end() ? value->second : 0;
}

// What a sale offer was asked about: the licence with the incomes it had then, and the price.
struct ChuShou {
    std::shared_ptr<ZhongJiYanFaData> record;
    int zhuanLiHuoLiCiShu = 0;
    std::int64_t shouYi = 0;

    // Still licensed and still as many years left as when it was priced.
    bool KeChuShou() const {
        return record && record->shouQuanType == enZhongJiShouQuanType::ZhuanLiShouQuan &&
               record->zhuanLiHuoLiCiShu == zhuanLiHuoLiCiShu;
    }
};

}  // namespace

PreZhongJiItem::PreZhongJiItem(ZhongJiYanFaPanel* zhongJiYanFaPanel, QObject* parent)
    : QObject(parent),
      zhongJiNameText(new ui::Text(this)),
      zhongJiMiaoShuText(new ui::Text(this)),
      yanFaJinDuText(new ui::Text(this)),
      zhongJiYanFaPanel_(zhongJiYanFaPanel) {
    InitZhongJiTexts(*zhongJiNameText, *zhongJiMiaoShuText, *yanFaJinDuText, kTextWidth);
}

PreZhongJiItem::~PreZhongJiItem() = default;

std::int64_t PreZhongJiItem::GetChuShouShouYi(const ZhongJiYanFaData& data) {
    const float shouYi =
        static_cast<float>(data.zhongJiData->zhuanLiZiJin * data.GetZhuanLiShengYuShiJian()) * 0.3f;
    return static_cast<std::int64_t>(shouYi);
}

QString PreZhongJiItem::GetShangYueZhiYuLv(const ZhongJiData& data) {
    if (!GameDatas::tongJi || !GameDatas::tongJi->tongJi_Month2) return QStringLiteral("-");
    const TongJiData& shangYue = *GameDatas::tongJi->tongJi_Month2;
    auto keShi = shangYue.find(data.eKeShi);
    if (keShi == shangYue.end()) return QStringLiteral("-");
    const std::int64_t zhiYu = ShangYueTongJi(keShi->second, enTongJiType::BingRenZhiYu, data.jiBingDengJi);
    const std::int64_t jieDai = ShangYueTongJi(keShi->second, enTongJiType::JieDaiBingRen, data.jiBingDengJi);
    if (jieDai == 0) return QStringLiteral("-");
    return CommonDefine::DoubleToString(
               RoundHalfEven(static_cast<double>(zhiYu) / static_cast<double>(jieDai), 2) * 100) +
           QStringLiteral("%");
}

void PreZhongJiItem::SetZhongJiData(const std::shared_ptr<ZhongJiData>& data) {
    zhongJiData = data;
    if (!data) return;
    zhongJiYanFaData = FindRecord(data->zhongJiId);
    zhongJiNameText->setText(data->zhongJiName);
    zhongJiMiaoShuText->setText(data->zhongJiMiaoShu);
    const QString dengJi = QStringLiteral("（") + QString::number(data->keYanDengJi) + QStringLiteral("级）");
    if (!zhongJiYanFaData) {
        yanFaJinDuText->setText(GameDatas::RedColor + QStringLiteral("未开启研究") + dengJi +
                                QStringLiteral("</color>"));
        return;
    }
    const ZhongJiYanFaData& r = *zhongJiYanFaData;
    if (r.shouQuanType == enZhongJiShouQuanType::NULL_) {
        yanFaJinDuText->setText(GameDatas::WhiteColor + QStringLiteral("研究进度: ") +
                                CommonDefine::DoubleToString(r.GetYanFaJinDu() * 100) +
                                QStringLiteral("%</color>"));
        return;
    }
    QString text =
        GameDatas::GreenColor + CommonDefine::GetEnumDescription(r.shouQuanType) + QStringLiteral("中");
    if (r.shouQuanType == enZhongJiShouQuanType::ZhuanLiShouQuan)
        text +=
            QStringLiteral("（余") + QString::number(r.GetZhuanLiShengYuShiJian()) + QStringLiteral("年）");
    yanFaJinDuText->setText(text + dengJi + QStringLiteral("</color>"));
}

void PreZhongJiItem::OnZhongJiClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    if (!zhongJiData || !zhongJiYanFaPanel_ || !zhongJiYanFaPanel_->IsOpen()) return;
    const ZhongJiData& z = *zhongJiData;
    if (KeYanDengJi(z.eKeShi) < z.keYanDengJi) {
        Dialog().ShowPanel(kQueDing,
                           GameDatas::TeShuXinXi(CommonDefine::GetEnumDescription(z.eKeShi)) +
                               QStringLiteral("科研等级达到") +
                               GameDatas::TeShuXinXi(QString::number(z.keYanDengJi) + QStringLiteral("级")) +
                               QStringLiteral("或以上才可开启对") + GameDatas::TeShuXinXi(z.zhongJiName) +
                               QStringLiteral("的专项研究！"));
        return;
    }
    QPointer<PreZhongJiItem> self(this);
    const std::shared_ptr<ZhongJiYanFaData> record = FindRecord(z.zhongJiId);
    if (record) {
        const QString huoDe = GameDatas::TeShuXinXi(FangAn(z.zhongJiName)) +
                              QStringLiteral("获得了国家专利，目前该专利处于") + GameDatas::TeShuXinXiColor +
                              CommonDefine::GetEnumDescription(record->shouQuanType);
        switch (record->shouQuanType) {
            case enZhongJiShouQuanType::MianFeiGongXiang:
                Dialog().ShowPanel(kQueDing, huoDe + QStringLiteral("中</color>。"));
                return;
            case enZhongJiShouQuanType::ZhuanLiShouQuan: {
                const std::int64_t shouYi = GetChuShouShouYi(*record);
                Dialog().ShowPanel(
                    {QStringLiteral("取  消"), QStringLiteral("出  售")},
                    huoDe + QStringLiteral("中</color>。该专利可") +
                        GameDatas::TeShuXinXi(QStringLiteral("立即出售")) +
                        QStringLiteral("，根据该专利当前剩余期限，出售后可获得收益") +
                        GameDatas::TeShuXinXi(CommonDefine::NumberToString(shouYi) + QStringLiteral("元")) +
                        QStringLiteral("，是否") + GameDatas::TeShuXinXi(QStringLiteral("立即出售")) +
                        QStringLiteral("？"),
                    [self](const std::any& obj, int id) {
                        if (self) self->OnChuShouSelect(obj, id);
                    },
                    ChuShou{record, record->zhuanLiHuoLiCiShu, shouYi});
                return;
            }
            case enZhongJiShouQuanType::NULL_:
                Dialog().ShowPanel(kQueDing,
                                   GameDatas::TeShuXinXi(z.zhongJiName) +
                                       QStringLiteral("专项研究小组已经成立，研究小组正在积极研究该疾病"
                                                      "的最佳治疗方案！"));
                return;
        }
        return;
    }
    const QString jinDu = CommonDefine::FloatToString(
        z.zhiYuBingRenShuLiang > 0
            ? RoundHalfEvenF(1.0f / static_cast<float>(z.zhiYuBingRenShuLiang) * 100.0f, 2)
            : 0.0f);
    const QString dengJi = QString::number(z.jiBingDengJi);
    Dialog().ShowPanel(
        {QStringLiteral("取  消"), QStringLiteral("开  始")},
        QStringLiteral("拨款") +
            GameDatas::TeShuXinXi(CommonDefine::NumberToString(z.yanFaZiJin) + QStringLiteral("元")) +
            QStringLiteral("成立") + GameDatas::TeShuXinXi(z.zhongJiName) +
            QStringLiteral("专项研究小组，科室每治愈") +
            GameDatas::TeShuXinXi(QStringLiteral("1名") + dengJi + QStringLiteral("级疾病病人")) +
            QStringLiteral("研究进度增加") + GameDatas::TeShuXinXi(jinDu + QStringLiteral("%")) +
            QStringLiteral("，在研究过程中若科室对") +
            GameDatas::TeShuXinXi(dengJi + QStringLiteral("级疾病")) + QStringLiteral("的治愈率小于") +
            GameDatas::TeShuXinXiColor + CommonDefine::FloatToString(z.zhiYuLv * 100.0f) +
            QStringLiteral("%（上月：") + GetShangYueZhiYuLv(z) + QStringLiteral("）</color>") +
            GameDatas::RedColor + QStringLiteral("将直接导致研究失败</color>，是否立即开始专项研究？"),
        [self](const std::any& obj, int id) {
            if (self) self->DoZhongJiYanFaSelect(obj, id);
        },
        zhongJiData);
}

void PreZhongJiItem::DoZhongJiYanFaSelect(const std::any& obj, int clickButtonId) {
    const auto* data = std::any_cast<std::shared_ptr<ZhongJiData>>(&obj);
    // A group is founded once: an answer given again finds its record and pays nothing.
    if (clickButtonId != 1 || !data || !*data || !zhongJiYanFaPanel_ || !zhongJiYanFaPanel_->IsOpen() ||
        !GameDatas::zhongJiYanJiuDatas || FindRecord((*data)->zhongJiId) ||
        KeYanDengJi((*data)->eKeShi) < (*data)->keYanDengJi)
        return;
    const ZhongJiData& z = **data;
    GameDatas::SaveBatch batch;
    if (!GameManager::gameManagerInsta->DoChangeYiYuanZiJin(-z.yanFaZiJin,
                                                            enTongGuanTongJiZiJinType::zhongJiYanFa)) {
        Dialog().ShowPanel(kQueDing, QStringLiteral("医院资金不足，无法成立专项研究小组！"));
        return;
    }
    (*GameDatas::zhongJiYanJiuDatas)[z.zhongJiId] = std::make_shared<ZhongJiYanFaData>(*data);
    GameDatas::SaveZhongJiYanFaData();
    // The entry keeps its place until the list is drawn again.
    SetZhongJiData(*data);
    Dialog().ShowPanel(kQueDing, QStringLiteral("对") + GameDatas::TeShuXinXi(z.zhongJiName) +
                                     QStringLiteral("的专项研究小组正式成立！"));
}

void PreZhongJiItem::OnChuShouSelect(const std::any& obj, int clickButtonId) {
    const auto* chuShou = std::any_cast<ChuShou>(&obj);
    if (clickButtonId != 1 || !chuShou || !chuShou->KeChuShou() || !zhongJiYanFaPanel_ ||
        !zhongJiYanFaPanel_->IsOpen())
        return;
    const ZhongJiData& z = *chuShou->record->zhongJiData;
    QPointer<PreZhongJiItem> self(this);
    QPointer<ZhongJiYanFaPanel> panel = zhongJiYanFaPanel_;
    // The patent stays licensed until the money is claimed: the change, its save and the payment are one
    // step, so a game left with this open keeps both the licence and the offer.
    Dialog().ShowPanel(
        {QStringLiteral("领  取")},
        QStringLiteral("成功出售专利") + GameDatas::TeShuXinXi(FangAn(z.zhongJiName)) +
            QStringLiteral("，获得收益") +
            GameDatas::TeShuXinXi(QString::number(chuShou->shouYi) + QStringLiteral("元")) +
            QStringLiteral("。"),
        [self, panel](const std::any& o, int) {
            const auto* c = std::any_cast<ChuShou>(&o);
            if (!c || !c->KeChuShou() || !panel || !panel->IsOpen()) return;
            GameDatas::SaveBatch batch;
            c->record->shouQuanType = enZhongJiShouQuanType::MianFeiGongXiang;
            GameDatas::SaveZhongJiYanFaData();
            GameManager::gameManagerInsta->DoChangeYiYuanZiJin(
                c->shouYi, enTongGuanTongJiZiJinType::zhongJiZhuanLiShouYi);
            if (self) self->SetZhongJiData(self->zhongJiData);
        },
        *chuShou);
}

}  // namespace jcyl
