/*
 * Offers the kinds of recruitment with their length, batch size and cost, and starts the one
 * chosen. A click closes this screen and asks for confirmation; the answer comes back to
 * DoZhaoPinTypeSelect with the kind as its payload. Confirming a head-hunter leads on to the
 * department chooser, which stores the recruitment itself, while the other kinds are paid for and
 * stored here. Kind n sits at index n - 1 in both the button and the text list.
 */
#include "staff/ZhaoPinTypePanel.h"

#include "core/CommonDefine.h"
#include "core/GameDate.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "staff/MianShiPanel.h"
#include "staff/SelectKeShiPanel.h"

namespace jcyl {

namespace {

// The order matters: confirm is entry 1, the id that DoZhaoPinTypeSelect acts on.
const QStringList kQueRen{QStringLiteral("取  消"), QStringLiteral("确  定")};
const QStringList kQueDing{QStringLiteral("确  定")};

// Gives nullptr for a kind without data, so callers check before use. The pointer leads into the
// map itself and holds only while that entry stays there.
const ZhaoPinTypeData* TypeData(enZhaoPinType type) {
    auto it = GameDatas::zhaoPinTypeDatas.find(type);
    return it != GameDatas::zhaoPinTypeDatas.end() ? &it->second : nullptr;
}

QString LieTouBeiShu() {
    return CommonDefine::FloatToString(GameDatas::LieTouZhaoPinHuaFei);
}

}  // namespace

ZhaoPinTypePanel::ZhaoPinTypePanel(QObject* parent) : BasePanel(parent), titleText(new ui::Text(this)) {
    titleText->setText(QStringLiteral("选择招聘方式"));
    titleText->setFontSize(52);
    titleText->setBold(true);
    for (int i = 0; i < 3; ++i) {
        auto* button = new ui::Button(this);
        button->setLabel(CommonDefine::GetEnumDescription(static_cast<enZhaoPinType>(i + 1)));
        button->setParentElement(panelGo);
        // The handler is given by name, so renaming OnZhaoPinButtonClick means changing this
        // string. The bound argument is the kind's number, not the list index.
        button->onClick().SetHandler(this, "OnZhaoPinButtonClick", i + 1);
        zhaoPinTypeButtonList.append(button);
        auto* text = new ui::Text(this);
        text->setFontSize(34);
        text->setParentElement(panelGo);
        zhaoPinTypeTextList.append(text);
    }
}

ZhaoPinTypePanel::~ZhaoPinTypePanel() = default;

// Writes the texts anew at each opening, so they follow the current data. A kind without data
// keeps the text it had.
void ZhaoPinTypePanel::ShowPanel() {
    BasePanel::ShowPanel();
    for (int i = 0; i < zhaoPinTypeTextList.size(); ++i) {
        const auto type = static_cast<enZhaoPinType>(i + 1);
        const ZhaoPinTypeData* data = TypeData(type);
        if (!data) continue;
        // The head-hunter is paid per hire as a multiple of the monthly salary, so its text shows
        // a factor; the other kinds show the fixed fee taken on confirming.
        QString cost = type == enZhaoPinType::LieTouZhaoPin
                           ? QStringLiteral("聘用时支付月薪") + GameDatas::TeShuXinXiColor + LieTouBeiShu() +
                                 QStringLiteral("倍</color>")
                           : QStringLiteral("花费") + GameDatas::TeShuXinXiColor +
                                 CommonDefine::NumberToString(data->GetHuaFei()) +
                                 QStringLiteral("元</color>");
        zhaoPinTypeTextList[i]->setText(
            QStringLiteral("持续") + GameDatas::TeShuXinXiColor + QString::number(data->chiXuShiJian) +
            QStringLiteral("天</color>，每批") + QString::number(data->mianShiRenShu) +
            QStringLiteral("人\r\n") + cost);
    }
}

void ZhaoPinTypePanel::OnZhaoPinButtonClick(int zpType) {
    // value() yields nullptr for a number outside the list, where operator[] would be out of
    // bounds; the kind itself is checked further down.
    ui::ClickScope click(zhaoPinTypeButtonList.value(zpType - 1));
    GameManager* gm = GameManager::gameManagerInsta;
    gm->PlayButtonAudio();
    // Only a kind shown on the open screen starts anything: a second tap, or a late one, finds it closed
    // behind the first kind's question.
    if (!IsOpen()) return;
    const auto type = static_cast<enZhaoPinType>(zpType);
    const ZhaoPinTypeData* data = TypeData(type);
    if (!data || type == enZhaoPinType::NULL_) return;
    // Closes before the question appears, so cancelling does not lead back to this screen. An
    // unknown kind has already returned and leaves it open.
    OnBackButtonClick();
    QString text;
    if (type == enZhaoPinType::LieTouZhaoPin) {
        text = QStringLiteral("委托知名猎头进行招聘，可指定招聘科室，持续时间<color=#ca8f43>") +
               QString::number(data->chiXuShiJian) +
               QStringLiteral("天</color>，每聘用一位员工，需要支付该员工月薪<color=#ca8f43>") +
               LieTouBeiShu() + QStringLiteral("倍</color>的猎头费用！");
    } else {
        text = QStringLiteral("组织一次") + CommonDefine::GetEnumDescription(type) +
               QStringLiteral("，持续时间<color=#ca8f43>") + QString::number(data->chiXuShiJian) +
               QStringLiteral("天</color>，需要花费<color=#ca8f43>") +
               CommonDefine::NumberToString(data->GetHuaFei()) + QStringLiteral("元</color>人民币！");
    }
    // The kind travels as a std::any and must be passed as enZhaoPinType itself, since
    // DoZhaoPinTypeSelect casts to exactly that type.
    gm->selectPanel->ShowPanel(
        kQueRen, text, [this](const std::any& obj, int id) { DoZhaoPinTypeSelect(obj, id); }, type);
}

void ZhaoPinTypePanel::DoZhaoPinTypeSelect(const std::any& obj, int clickButtonId) {
    if (clickButtonId != 1) return;
    // The pointer form of any_cast returns nullptr on an empty or different payload instead of
    // throwing, and the check below then drops the call.
    const auto* type = std::any_cast<enZhaoPinType>(&obj);
    const ZhaoPinTypeData* data = type ? TypeData(*type) : nullptr;
    if (!data) return;
    GameManager* gm = GameManager::gameManagerInsta;
    // Nothing is charged or stored yet: the recruitment starts only when
    // SelectKeShiPanel::OnKeShiButtonClick receives a department.
    if (*type == enZhaoPinType::LieTouZhaoPin) {
        gm->selectKeShiPanel->ShowPanel(enSelectKeShiPanelType::LieTouZhaoPin);
        return;
    }
    // The fee and the stored recruitment are one save: a paid recruitment that never started is lost money.
    GameDatas::SaveBatch batch;
    // The fee goes in as a negative change. If it is refused, the method returns before a start
    // date is stored, so no recruitment runs unpaid.
    if (!gm->DoChangeYiYuanZiJin(-data->GetHuaFei(), enTongGuanTongJiZiJinType::zhaoPinFeiYong)) {
        gm->selectPanel->ShowPanel(kQueDing, QStringLiteral("资金不足，无法进行招聘！"));
        return;
    }
    gm->selectPanel->ShowPanel(kQueDing, QStringLiteral("成功发布") +
                                             CommonDefine::GetEnumDescription(*type) +
                                             QStringLiteral("信息，请注意面试人员信息！"));
    // NULL_ means no chosen department; DoMianShiCheck later passes the stored department on when
    // it draws the candidates.
    GameDatas::SaveZhaoPinStartDateTime(*type, enKeShi::NULL_);
    gm->MainPanel().RefreshZhaoPinTiShiText(QStringLiteral("招聘中\r\n剩余") +
                                            QString::number(data->chiXuShiJian) + QStringLiteral("天"));
}

// Opens the interviews if a recruitment runs or candidates still wait, otherwise the choice of
// kind. Candidates left over from an ended recruitment therefore have to be dealt with before a
// new one can be chosen here.
void ZhaoPinTypePanel::DoZhaoPinClick() {
    GameManager* gm = GameManager::gameManagerInsta;
    if (GameDatas::GetZhaoPinStartDateTime() != kMinDate ||
        !GameDatas::GetCurrentMianShiYiShengList().empty())
        gm->mianShiPanel->ShowPanel();
    else
        gm->zhaoPinTypePanel->ShowPanel();
}

// The property needs a list of QObject pointers, and a QList of buttons does not convert to one,
// so the pointers are copied one by one.
QList<QObject*> ZhaoPinTypePanel::ZhaoPinTypeButtonList() const {
    QList<QObject*> list;
    for (ui::Button* b : zhaoPinTypeButtonList)
        list.append(b);
    return list;
}

QList<QObject*> ZhaoPinTypePanel::ZhaoPinTypeTextList() const {
    QList<QObject*> list;
    for (ui::Text* t : zhaoPinTypeTextList)
        list.append(t);
    return list;
}

}  // namespace jcyl
