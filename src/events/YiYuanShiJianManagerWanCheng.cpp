// The completion reports of an ordinary day: research, training and teaching that ended, and a finished
// ultimate research project with its patent decision.
#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "model/ZhongJiYanFaData.h"

namespace jcyl {

namespace {

const QStringList kQueDing{QStringLiteral("确  定")};

// The report and both answers to it build the plan's name here, so the project is worded the same
// way in all three dialogs.
QString FangAn(const QString& name) {
    return QStringLiteral("<针对") + name + QStringLiteral("的新型治疗方案>");
}

// Three times the reward when the project's children's fund has all the donations it can take.
std::int64_t JiangLiBeiLv(const ZhongJiData& project) {
    // The larger reward is for the ErKe department alone, and only once the donation data exists.
    // Every other project is paid once.
    if (project.eKeShi != enKeShi::ErKe || !GameDatas::erTongGuanAiJiJinDatas) return 1;
    auto juanXian = GameDatas::erTongGuanAiJiJinDatas->find(project.zhongJiId);
    // Two keys are needed: donations are counted per project id, while the maximum is set per
    // disease level. If either entry is absent the multiplier stays 1. With a maximum of 5, four
    // donations still give 1 and the fifth gives the larger multiplier.
    auto config = GameDatas::erTongGuanAiJiJinConfigDatas.find(project.jiBingDengJi);
    if (juanXian == GameDatas::erTongGuanAiJiJinDatas->end() ||
        config == GameDatas::erTongGuanAiJiJinConfigDatas.end() ||
        juanXian->second < config->second.maxJuanXianCiShu)
        return 1;
    return GameDatas::ErTongGuanAi_ZhongJiYanJiuBeiLv;
}

// Free sharing is settled when its reward is claimed: choice, payment and save together, so a game left
// with the result open asks the question again instead of losing the reward.
void LingQuGongXiangJiangLi(const std::shared_ptr<ZhongJiYanFaData>& data, std::int64_t jiangLi) {
    // Once a decision is stored the project no longer passes this test, so a second click on an
    // old dialog cannot pay the reward twice.
    if (!data || data->shouQuanType != enZhongJiShouQuanType::NULL_) return;
    GameDatas::SaveBatch batch;
    data->shouQuanType = enZhongJiShouQuanType::MianFeiGongXiang;
    GameManager::gameManagerInsta->DoChangeYiYuanZiJin(jiangLi,
                                                       enTongGuanTongJiZiJinType::zhongJiZhuanLiShouYi);
    GameDatas::SaveZhongJiYanFaData();
    GameManager::gameManagerInsta->MainPanel().RefreshRenWuJiangLi();
}

}  // namespace

// Returns true only when a dialog was opened, and the three checks below follow the same rule. A
// department answers with an empty line when it has nothing to report, and the numbering counts
// only the lines kept: if the second and fifth departments report, they appear as 1 and 2.
bool YiYuanShiJianManager::DoKeYanOverCheck() {
    QStringList lines;
    for (const auto& [eKeShi, keShi] : GameDatas::yiYuan->playerkeShis) {
        const QString line = keShi->DoKeYanOverCheck();
        if (!line.isEmpty()) lines << QString::number(lines.size() + 1) + QStringLiteral("、") + line;
    }
    if (lines.isEmpty()) return false;
    GameManager::gameManagerInsta->PlayButtonAudio();
    Dialog().ShowPanel(kQueDing, lines.join(GameDatas::lineChar));
    return true;
}

// All doctors whose training ended are gathered into one dialog. The doctors are saved only when
// at least one of them reported an end, so a day without results writes nothing.
bool YiYuanShiJianManager::DoPeiYangOverCheck() {
    QStringList lines;
    for (const auto& [id, y] : GameDatas::yiYuan->playerYiShengs) {
        if (!y->DoPeiYangOverCheck()) continue;
        lines << QString::number(lines.size() + 1) + QStringLiteral("、医院完成了对") +
                     GameDatas::TeShuXinXi(CommonDefine::GetEnumDescription(y->ekeShi) + y->renYuanName) +
                     QStringLiteral("医生的培养，") + GameDatas::TeShuXinXi(y->renYuanName) +
                     QStringLiteral("医生感受到了医院对他的重视并表示自己一定要发奋图强！");
    }
    if (lines.isEmpty()) return false;
    GameManager::gameManagerInsta->PlayButtonAudio();
    Dialog().ShowPanel(kQueDing, lines.join(GameDatas::lineChar));
    GameDatas::SavePlayerYiShengData();
    return true;
}

// The walk stops at the first doctor who returns a text, so the doctors after him are not even
// asked that day and their state is left as it was.
bool YiYuanShiJianManager::DoJiaoXueOverCheck() {
    for (const auto& [id, y] : GameDatas::yiYuan->playerYiShengs) {
        // One teaching a day; another that ended too waits for a later ordinary day.
        const QString text = y->DoJiaoXueOverCheck();
        if (text.isEmpty()) continue;
        GameManager::gameManagerInsta->PlayButtonAudio();
        Dialog().ShowPanel(kQueDing, text);
        return true;
    }
    return false;
}

// Looks for a project that is finished, with progress of at least 1, and still has no decision.
// The first one found opens the question and ends the walk, so several finished projects are asked
// about one at a time. The project itself travels with the dialog and comes back to
// DoZhongJiYanJiuOverSelect.
bool YiYuanShiJianManager::DoZhongJiYanJiuOverCheck() {
    if (!GameDatas::zhongJiYanJiuDatas) return false;
    for (const auto& [id, data] : *GameDatas::zhongJiYanJiuDatas) {
        if (data->GetYanFaJinDu() < 1 || data->shouQuanType != enZhongJiShouQuanType::NULL_) continue;
        const ZhongJiData& z = *data->zhongJiData;
        GameManager::gameManagerInsta->PlayButtonAudio();
        // No pending decision: a game left with this open asks again on the next ordinary day.
        Dialog().ShowPanel(
            {QStringLiteral("免费共享"), QStringLiteral("专利授权")},
            GameDatas::TeShuXinXi(CommonDefine::GetEnumDescription(z.eKeShi)) + QStringLiteral("的") +
                GameDatas::TeShuXinXi(z.zhongJiName) + QStringLiteral("研究小组发来喜报，研究小组成果") +
                GameDatas::TeShuXinXi(FangAn(z.zhongJiName) + QStringLiteral("（") +
                                      QString::number(z.jiBingDengJi) + QStringLiteral("级）")) +
                QStringLiteral("获得了国家专利。该研究成果大幅提升了") +
                GameDatas::TeShuXinXi(z.zhongJiName) +
                QStringLiteral("的治愈率并降低了治疗费用，请您选择：\r\n1、将该专利") +
                GameDatas::TeShuXinXi(QStringLiteral("免费共享")) +
                QStringLiteral("给医学界使用，在该新型治疗方案下，很多贫困家庭的病人终于可以获得及时且有效的"
                               "医治了。\r\n2、"
                               "采用") +
                GameDatas::TeShuXinXi(QStringLiteral("专利授权")) +
                QStringLiteral("的方式授权给其它医院，每年可获得一笔专利授权费用，授权期限") +
                GameDatas::TeShuXinXi(QString::number(z.zhuanLiShiJian) + QStringLiteral("年")) +
                QStringLiteral("。"),
            [this](const std::any& obj, int clickButtonId) { DoZhongJiYanJiuOverSelect(obj, clickButtonId); },
            data, 1);
        return true;
    }
    return false;
}

void YiYuanShiJianManager::DoZhongJiYanJiuOverSelect(const std::any& obj, int clickButtonId) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so an
    // unexpected payload simply ends the call. A project that already has a decision is ignored
    // too.
    const auto* found = std::any_cast<std::shared_ptr<ZhongJiYanFaData>>(&obj);
    if (!found || !*found || (*found)->shouQuanType != enZhongJiShouQuanType::NULL_) return;
    // The copy of the shared pointer keeps the project alive for the rest of the call, and z
    // refers into it.
    const std::shared_ptr<ZhongJiYanFaData> data = *found;
    const ZhongJiData& z = *data->zhongJiData;
    // Buttons count from 0 in the order the question lists them: 1 is the patent licence, and any
    // other value is taken as free sharing. Licensing needs no further click, so its decision is
    // stored and saved here. The payout day is held as month/day and reworded for the text, so a
    // value of 6/1 would read 6月1日.
    if (clickButtonId == 1) {
        GameDatas::SaveBatch batch;
        data->shouQuanType = enZhongJiShouQuanType::ZhuanLiShouQuan;
        Dialog().ShowPanel(
            kQueDing,
            QStringLiteral("您决定将本院专利") + GameDatas::TeShuXinXi(FangAn(z.zhongJiName)) +
                QStringLiteral("进行专利授权使用，本院每年") +
                GameDatas::TeShuXinXi(QString(GameDatas::ZhuanLiHuoLiRi).replace(u'/', QStringLiteral("月")) +
                                      QStringLiteral("日")) +
                QStringLiteral("可获得专利授权收益") +
                GameDatas::TeShuXinXi(CommonDefine::NumberToString(z.zhuanLiZiJin) + QStringLiteral("元")) +
                QStringLiteral("，持续") +
                GameDatas::TeShuXinXi(QString::number(z.zhuanLiShiJian) + QStringLiteral("年")) +
                QStringLiteral("。"));
        GameManager::gameManagerInsta->MainPanel().RefreshRenWuJiangLi();
        GameDatas::SaveZhongJiYanFaData();
        return;
    }
    // Nothing is stored on this path yet: the project stays undecided until the player claims the
    // reward. The sum is worked out now and handed to the claim, so the amount paid is the amount
    // shown. A reward of 1000000 with a multiplier of 3 pays 3000000.
    const std::int64_t beiLv = JiangLiBeiLv(z);
    const std::int64_t jiangLi = z.jiangLiZiJin * beiLv;
    QString text =
        QStringLiteral("您决定将本院专利") + GameDatas::TeShuXinXi(FangAn(z.zhongJiName)) +
        QStringLiteral("免费共享给医学界使用，") + GameDatas::TeShuXinXi(QStringLiteral("国家卫生计生委")) +
        QStringLiteral("听闻您的举动，") + GameDatas::TeShuXinXi(QStringLiteral("特批")) +
        QStringLiteral("发放人民币") +
        GameDatas::TeShuXinXi(CommonDefine::NumberToString(z.jiangLiZiJin) + QStringLiteral("元")) +
        QStringLiteral("以资鼓励！");
    // The main text names the plain reward, so this extra line is what explains a larger payment,
    // giving both the multiplier and the total.
    if (beiLv == GameDatas::ErTongGuanAi_ZhongJiYanJiuBeiLv)
        text += QStringLiteral("\r\n<color=#ff0000>（特殊事件：") + z.zhongJiName +
                QStringLiteral("专项基金规模已达最大值，奖励金额x") + QString::number(beiLv) +
                QStringLiteral("，合计：") + CommonDefine::NumberToString(jiangLi) +
                QStringLiteral("元）</color>");
    // The callback holds the shared pointer and the finished sum by value because it runs after
    // this function has returned, when the local names are gone.
    Dialog().ShowPanel({QStringLiteral("领  取")}, text,
                       [data, jiangLi](const std::any&, int) { LingQuGongXiangJiangLi(data, jiangLi); });
}

}  // namespace jcyl
