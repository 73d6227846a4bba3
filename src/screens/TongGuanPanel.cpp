#include "screens/TongGuanPanel.h"

#include <vector>

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "store/TongGuanTongJi.h"

namespace jcyl {

namespace {

constexpr double kFontSize = 32;

// Each group's lines: the ledger property, its unit, whether it is shown negated (an expense as a cost)
// and our caption. Line 1 (the completion date) comes before them, the monthly result after the fourth group.
struct TongJiLine {
    const char* property;
    const char* unit;
    bool negated;
    const char* caption;
};
const std::vector<std::vector<TongJiLine>> kGroups{
    {{"jieZhenBingRenShu", "人", false, "接诊人数"}, {"zhiYuBingRenShu", "人", false, "治愈人数"}},
    {{"zhiYuShouYi", "元", false, "治疗收益"},
     {"lianHeHuiZhenShouYi", "元", false, "会诊收益"},
     {"kaiFaZheZiJin", "元", false, "开发者资金"},
     {"zhongJiZhuanLiShouYi", "元", false, "专利收益"},
     {"daiKuanCiShu", "次", false, "贷款次数"}},
    {{"gongZiFeiYong", "元", true, "工资支出"},
     {"zhaoPinFeiYong", "元", true, "招聘费用"},
     {"keYanFeiYong", "元", true, "科研费用"},
     {"kuoJianFeiYong", "元", true, "扩建费用"},
     {"weiHuZongFeiYong", "元", true, "维护费用"},
     {"ceLueFeiYong", "元", true, "策略费用"},
     {"houQinFeiYong", "元", true, "后勤费用"},
     {"peiYangFeiYong", "元", true, "培养费用"},
     {"jieGuFeiYong", "元", true, "解雇费用"},
     {"shiGuPeiChangJin", "元", true, "事故赔偿"},
     {"yiLaoPeiChangJin", "元", true, "医闹赔偿"},
     {"zhongJiYanFa", "元", true, "重疾研发"},
     {"erTongGuanAiJiJin", "元", true, "关爱儿童"}},
    {{"gongZiZhiChu", "元/月", false, "月工资"},
     {"weiHuFeiYong", "元/月", false, "月维护费"},
     {"shouYiZhiShu", "元/月", false, "收益指数"}},
    {{"zhuYuanYiShi", "人", false, "住院医师"},
     {"zhuZhiYiShi", "人", false, "主治医师"},
     {"fuZhuRenYiShi", "人", false, "副主任医师"},
     {"zhuRenYiShi", "人", false, "主任医师"}},
};

}  // namespace

TongGuanPanel::TongGuanPanel(QObject* parent)
    : BasePanel(parent),
      titleText(new ui::Text(this)),
      tongJiValueText(new ui::CaptionedText(this)),
      dongJieFlg(new ui::Text(this)),
      tuiChuCunDangButton(new ui::Button(this)) {
    titleText->setFontSize(52);
    // The grade and the date: a long title wraps between the two, never inside the date.
    titleText->setKeepsWords(true);
    titleText->setColor(QColor(0xf6, 0xdc, 0x9c));
    tongJiValueText->setFontSize(kFontSize);
    tongJiValueText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    dongJieFlg->setText(QStringLiteral("数据已冻结"));
    dongJieFlg->setFontSize(36);
    dongJieFlg->setColor(QColor(0xff, 0x5a, 0x4e));
    dongJieFlg->setVisible(false);
    tuiChuCunDangButton->setLabel(QStringLiteral("返回存档"));
}

TongGuanPanel::~TongGuanPanel() = default;

QList<ui::CaptionedText::Line> TongGuanPanel::GetTongJiLines() {
    static const TongGuanTongJi kKong;
    const TongGuanTongJi& ledger = GameDatas::tongGuanTongJi ? *GameDatas::tongGuanTongJi : kKong;
    QList<ui::CaptionedText::Line> lines{
        {QStringLiteral("达成三级特等"), GameDatas::GetYiYuanShiJianXian(GameDatas::kOpenCunDang).value(9)}};
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        if (g > 0) lines.append({QString(), QString()});
        for (const TongJiLine& line : kGroups[g]) {
            const std::int64_t value = ledger.GetValue(QLatin1String(line.property));
            lines.append(
                {QString::fromUtf8(line.caption),
                 CommonDefine::NumberToString(line.negated ? -value : value) + QString::fromUtf8(line.unit)});
        }
        // The monthly result closes the group of the monthly figures.
        if (g == 3) {
            const std::int64_t liRun = ledger.GetValue(QStringLiteral("shouYiZhiShu")) -
                                       ledger.GetValue(QStringLiteral("gongZiZhiChu")) -
                                       ledger.GetValue(QStringLiteral("weiHuFeiYong"));
            lines.append(
                {QStringLiteral("利润指数"), CommonDefine::NumberToString(liRun) + QStringLiteral("元/月")});
        }
    }
    return lines;
}

void TongGuanPanel::ShowPanel() {
    const YiYuan* yiYuan = GameDatas::yiYuan.get();
    const bool isTongGuan = yiYuan && yiYuan->yiYuanDengJi == enYiYuanDengJi::SanJiTeDeng;
    if (yiYuan && !isTongGuan && GameDatas::tongGuanTongJi) {
        GameDatas::SaveBatch batch;
        GameDatas::tongGuanTongJi->SaveTongGuanData();
    }
    BasePanel::ShowPanel();
    tongJiValueText->SetLines(GetTongJiLines());
    dongJieFlg->setVisible(isTongGuan);
    if (isTongGuan)
        titleText->setText(QStringLiteral("恭喜通关"));
    else if (yiYuan)
        titleText->setText(CommonDefine::GetEnumDescription(yiYuan->yiYuanDengJi) + QStringLiteral("-") +
                           yiYuan->GetYiYuanCunHuoShiJian().ShiJianToString());
}

void TongGuanPanel::OnTuiChuCunDangButtonClick() {
    GameManager& gm = *GameManager::gameManagerInsta;
    gm.PlayButtonAudio();
    if (!IsOpen()) return;
    OnBackButtonClick();
    gm.MainPanel().DoTuiChuCunDang();
}

}  // namespace jcyl
