#include "screens/TongJiPanel.h"

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "model/TongJiValue.h"
#include "screens/KeShiYeQianManager.h"
#include "screens/MainPanel.h"
#include "screens/TongJiTuBiao.h"

namespace jcyl {

namespace {

constexpr double kFontSize = 30;
const QColor kCaptionColor(0xca, 0x8f, 0x43);

// A ratio of two counts in single precision, rounded to two decimals as the game rounds.
double LiangWeiBiLi(std::int64_t zhiYu, std::int64_t jieZhen) {
    return RoundHalfEven(static_cast<double>(static_cast<float>(zhiYu) / static_cast<float>(jieZhen)), 2);
}

}  // namespace

TongJiPanel::TongJiPanel(QObject* parent)
    : BasePanel(parent),
      titleText(new ui::Text(this)),
      keShiYeQianManager(new KeShiYeQianManager(this)),
      jieZhenValueText(new ui::Text(this)),
      zhiYuValueText(new ui::Text(this)),
      shouYiValueText(new ui::Text(this)),
      zhiYuLvValueText(new ui::Text(this)),
      jiBingDengJiText(new ui::Text(this)),
      jiBingDengJiBiaoTiText(new ui::Text(this)),
      jieZhenBiaoTiText(new ui::Text(this)),
      zhiYuBiaoTiText(new ui::Text(this)),
      shouYiBiaoTiText(new ui::Text(this)),
      zhiYuLvBiaoTiText(new ui::Text(this)),
      // The charts are the whole hospital's months, whichever department the table shows.
      shouYiTuBiao(new TongJiTuBiao(QStringLiteral("全院每月治疗收益"), this)),
      bingRenTuBiao(new TongJiTuBiao(QStringLiteral("全院每月接诊与治愈人数"), this)) {
    tongJiTypeTexts[enTongJiType::JieDaiBingRen] = jieZhenValueText;
    tongJiTypeTexts[enTongJiType::BingRenZhiYu] = zhiYuValueText;
    tongJiTypeTexts[enTongJiType::ZhiYuShouYi] = shouYiValueText;
    titleText->setFontSize(52);
    titleText->setColor(QColor(0xf6, 0xdc, 0x9c));
    // Short headings and level lines leave the figures room: at the largest text size every heading keeps
    // to one line ("治愈率" never breaks inside the word).
    QStringList dengJi;
    for (int level = 1; level <= GameDatas::maxJiBingDengJi; ++level)
        dengJi << QString::number(level) + QStringLiteral("级");
    dengJi << QStringLiteral("合计");
    jiBingDengJiText->setText(dengJi.join(GameDatas::lineChar));
    jiBingDengJiText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    jieZhenBiaoTiText->setText(QStringLiteral("接诊"));
    zhiYuBiaoTiText->setText(QStringLiteral("治愈"));
    shouYiBiaoTiText->setText(QStringLiteral("收益(元)"));
    zhiYuLvBiaoTiText->setText(QStringLiteral("治愈率"));
    jiBingDengJiBiaoTiText->setText(QStringLiteral("疾病"));
    for (ui::Text* t :
         {jiBingDengJiBiaoTiText, jieZhenBiaoTiText, zhiYuBiaoTiText, shouYiBiaoTiText, zhiYuLvBiaoTiText}) {
        t->setFontSize(kFontSize);
        t->setColor(kCaptionColor);
    }
    jiBingDengJiText->setFontSize(kFontSize);
    jiBingDengJiText->setColor(kCaptionColor);
    for (ui::Text* t : {jieZhenValueText, zhiYuValueText, shouYiValueText, zhiYuLvValueText}) {
        t->setFontSize(kFontSize);
        t->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
}

TongJiPanel::~TongJiPanel() = default;

void TongJiPanel::ShowPanel(std::shared_ptr<TongJiData> datas, bool gongNeng) {
    ShowPanel();
    tongJiDatas = std::move(datas);
    isGongNengPanel = gongNeng;
    titleText->setText(gongNeng ? QStringLiteral("上月统计报表") : QStringLiteral("本月统计报表"));
    RefreshTuBiao();
    std::vector<enKeShi> keShis;
    for (int k = ToInt(enKeShi::NeiKe); k <= ToInt(enKeShi::KouQiangKe); ++k)
        keShis.push_back(static_cast<enKeShi>(k));
    keShiYeQianManager->SetYeQianData(
        enKeShiYeQianType::TongJi, [this] { DoYeQianClick(); }, keShis);
    // The department chosen last time stays selected (NeiKe the first time).
    keShiYeQianManager->RefreshKeShiYeQian(enKeShi::NULL_);
}

void TongJiPanel::DoYeQianClick() {
    RefreshPanel(keShiYeQianManager->CurrentKeShi());
}

void TongJiPanel::RefreshPanel(enKeShi keShi) {
    static const TongJiData kKong;
    const TongJiData& month = tongJiDatas ? *tongJiDatas : kKong;
    // The columns are narrow: the units stand in the headings and large figures are written in 万 or 亿.
    for (const auto& [type, text] : tongJiTypeTexts) {
        QStringList lines;
        std::int64_t total = 0;
        for (int level = 1; level <= GameDatas::maxJiBingDengJi; ++level) {
            const std::int64_t value = TongJiValue(month, keShi, type, level);
            total += value;
            lines << CommonDefine::NumberToShortString(value);
        }
        lines << CommonDefine::NumberToShortString(total);
        text->setText(lines.join(GameDatas::lineChar));
    }
    QStringList lines;
    for (int level = 1; level <= GameDatas::maxJiBingDengJi; ++level)
        lines << ZhiYuLvLine(TongJiValue(month, keShi, enTongJiType::JieDaiBingRen, level),
                             TongJiValue(month, keShi, enTongJiType::BingRenZhiYu, level));
    lines << ZhiYuLvHeJiLine(TongJiSum(month, keShi, enTongJiType::JieDaiBingRen),
                             TongJiSum(month, keShi, enTongJiType::BingRenZhiYu));
    zhiYuLvValueText->setText(lines.join(GameDatas::lineChar));
}

QString TongJiPanel::ZhiYuLvLine(std::int64_t jieZhen, std::int64_t zhiYu) {
    if (jieZhen == 0) return QStringLiteral("-");
    // The percentage of the two-decimal ratio itself: 29 of 100 is 29%, not the 28 a truncated
    // floating-point product would give.
    return QString::number(RoundToInt64(LiangWeiBiLi(zhiYu, jieZhen) * 100)) + QStringLiteral("%");
}

QString TongJiPanel::ZhiYuLvHeJiLine(std::int64_t jieZhen, std::int64_t zhiYu) {
    if (jieZhen == 0) return QStringLiteral("-");
    return QString::number(100 * LiangWeiBiLi(zhiYu, jieZhen), 'g', 15) + QStringLiteral("%");
}

void TongJiPanel::RefreshTuBiao() {
    QStringList months;
    TongJiTuBiao::XianData shouYi{QStringLiteral("治疗收益"), QColor(0xf6, 0xdc, 0x9c), {}};
    TongJiTuBiao::XianData jieZhen{QStringLiteral("接诊人数"), QColor(0x5f, 0xb3, 0xff), {}};
    TongJiTuBiao::XianData zhiYu{QStringLiteral("治愈人数"), QColor(0x93, 0xf2, 0x79), {}};
    for (const TongJiLiShiData& m : GameDatas::ReadTongJiLiShi()) {
        months << QString::number(m.year) + QStringLiteral("年") + QString::number(m.month) +
                      QStringLiteral("月");
        shouYi.values.push_back(m.shouYi);
        jieZhen.values.push_back(m.jieZhenBingRen);
        zhiYu.values.push_back(m.zhiYuBingRen);
    }
    shouYiTuBiao->SetData(months, {shouYi});
    bingRenTuBiao->SetData(months, {jieZhen, zhiYu});
}

void TongJiPanel::OnBackButtonClick() {
    const bool wasOpen = IsOpen();
    BasePanel::OnBackButtonClick();
    if (wasOpen && isGongNengPanel)
        if (MainPanel* main = GameManager::gameManagerInsta->mainPanelView) main->OnGongNengButtonClick();
}

}  // namespace jcyl
