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
constexpr int kLineCount = 29;

// Each group's lines, by ledger property; a leading "-" shows the counter negated (an expense as a cost),
// "=" the monthly result. Line 1 (the completion date) comes before them.
struct TongJiLine {
    const char* property;
    const char* unit;
    bool negated;
};
const std::vector<std::vector<TongJiLine>> kGroups{
    {{"jieZhenBingRenShu", "人", false}, {"zhiYuBingRenShu", "人", false}},
    {{"zhiYuShouYi", "元", false},
     {"lianHeHuiZhenShouYi", "元", false},
     {"kaiFaZheZiJin", "元", false},
     {"zhongJiZhuanLiShouYi", "元", false},
     {"daiKuanCiShu", "次", false}},
    {{"gongZiFeiYong", "元", true},
     {"zhaoPinFeiYong", "元", true},
     {"keYanFeiYong", "元", true},
     {"kuoJianFeiYong", "元", true},
     {"weiHuZongFeiYong", "元", true},
     {"ceLueFeiYong", "元", true},
     {"houQinFeiYong", "元", true},
     {"peiYangFeiYong", "元", true},
     {"jieGuFeiYong", "元", true},
     {"shiGuPeiChangJin", "元", true},
     {"yiLaoPeiChangJin", "元", true},
     {"zhongJiYanFa", "元", true},
     {"erTongGuanAiJiJin", "元", true}},
    {{"gongZiZhiChu", "元/月", false}, {"weiHuFeiYong", "元/月", false}, {"shouYiZhiShu", "元/月", false}},
    {{"zhuYuanYiShi", "人", false},
     {"zhuZhiYiShi", "人", false},
     {"fuZhuRenYiShi", "人", false},
     {"zhuRenYiShi", "人", false}},
};

// The groups' lines joined as the game joins them: "\r\n" between lines, an empty line between groups.
QString JoinGroups(const QList<QStringList>& groups) {
    QStringList lines;
    for (const QStringList& group : groups) {
        if (!lines.isEmpty()) lines << QString();
        lines << group;
    }
    return lines.join(GameDatas::lineChar);
}

}  // namespace

TongGuanPanel::TongGuanPanel(QObject* parent)
    : BasePanel(parent),
      titleText(new ui::Text(this)),
      tongJiValueText(new ui::Text(this)),
      tongJiCaptionText(new ui::Text(this)),
      dongJieFlg(new ui::Text(this)),
      tuiChuCunDangButton(new ui::Button(this)) {
    titleText->setFontSize(52);
    titleText->setColor(QColor(0xf6, 0xdc, 0x9c));
    tongJiValueText->setFontSize(kFontSize);
    tongJiValueText->setAlignment(Qt::AlignRight | Qt::AlignTop);
    tongJiCaptionText->setFontSize(kFontSize);
    tongJiCaptionText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tongJiCaptionText->setColor(QColor(0xca, 0x8f, 0x43));
    const QStringList& c = Captions();
    tongJiCaptionText->setText(
        JoinGroups({c.mid(0, 3), c.mid(3, 5), c.mid(8, 13), c.mid(21, 4), c.mid(25, 4)}));
    dongJieFlg->setText(QStringLiteral("数据已冻结"));
    dongJieFlg->setFontSize(36);
    dongJieFlg->setColor(QColor(0xff, 0x5a, 0x4e));
    dongJieFlg->setVisible(false);
    tuiChuCunDangButton->setLabel(QStringLiteral("返回存档"));
}

TongGuanPanel::~TongGuanPanel() = default;

const QStringList& TongGuanPanel::Captions() {
    static const QStringList captions{
        QStringLiteral("达成三级特等"), QStringLiteral("接诊人数"), QStringLiteral("治愈人数"),
        QStringLiteral("治疗收益"),     QStringLiteral("会诊收益"), QStringLiteral("开发者资金"),
        QStringLiteral("专利收益"),     QStringLiteral("贷款次数"), QStringLiteral("工资支出"),
        QStringLiteral("招聘费用"),     QStringLiteral("科研费用"), QStringLiteral("扩建费用"),
        QStringLiteral("维护费用"),     QStringLiteral("策略费用"), QStringLiteral("后勤费用"),
        QStringLiteral("培养费用"),     QStringLiteral("解雇费用"), QStringLiteral("事故赔偿"),
        QStringLiteral("医闹赔偿"),     QStringLiteral("重疾研发"), QStringLiteral("关爱儿童"),
        QStringLiteral("月工资"),       QStringLiteral("月维护费"), QStringLiteral("收益指数"),
        QStringLiteral("利润指数"),     QStringLiteral("住院医师"), QStringLiteral("主治医师"),
        QStringLiteral("副主任医师"),   QStringLiteral("主任医师")};
    Q_ASSERT(captions.size() == kLineCount);
    return captions;
}

QString TongGuanPanel::GetTongJiValueText() {
    static const TongGuanTongJi kKong;
    const TongGuanTongJi& ledger = GameDatas::tongGuanTongJi ? *GameDatas::tongGuanTongJi : kKong;
    QList<QStringList> groups;
    for (const auto& group : kGroups) {
        QStringList lines;
        for (const TongJiLine& line : group) {
            const std::int64_t value = ledger.GetValue(QLatin1String(line.property));
            lines << CommonDefine::NumberToString(line.negated ? -value : value) +
                         QString::fromUtf8(line.unit);
        }
        groups << lines;
    }
    groups[0].prepend(GameDatas::GetYiYuanShiJianXian(GameDatas::kOpenCunDang).value(9));
    const std::int64_t liRun = ledger.GetValue(QStringLiteral("shouYiZhiShu")) -
                               ledger.GetValue(QStringLiteral("gongZiZhiChu")) -
                               ledger.GetValue(QStringLiteral("weiHuFeiYong"));
    groups[3] << CommonDefine::NumberToString(liRun) + QStringLiteral("元/月");
    return JoinGroups(groups);
}

void TongGuanPanel::ShowPanel() {
    const YiYuan* yiYuan = GameDatas::yiYuan.get();
    const bool isTongGuan = yiYuan && yiYuan->yiYuanDengJi == enYiYuanDengJi::SanJiTeDeng;
    if (yiYuan && !isTongGuan && GameDatas::tongGuanTongJi) {
        GameDatas::SaveBatch batch;
        GameDatas::tongGuanTongJi->SaveTongGuanData();
    }
    BasePanel::ShowPanel();
    tongJiValueText->setText(GetTongJiValueText());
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
