// The program's start after its data is loaded, and the two online calls of the root object: the group
// number and the survey's answer.
#include <QRandomGenerator>

#include "core/CommonDefine.h"
#include "core/EnumUtil.h"
#include "core/GameManager.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "services/InterfaceManager.h"
#include "services/PreWenJuanXuanXiangItem.h"
#include "services/QqList.h"
#include "services/YinSiZhengCeSelectPanel.h"
#include "store/CunDangValue.h"
#include "ui/InputField.h"

namespace jcyl {

using Server = platform::Settings::Server;

// The remaining start-up work is packed into one action. With a consent screen, that action is
// handed to the screen and nothing in it runs here; without one it runs at once.
void GameManager::Start() {
    auto action = [this] {
        if (showCunDangPanel) showCunDangPanel();
        // The check gets an empty success callback, so admission has no follow-up of its own here.
        // LoadQQ does not wait for the check's result.
        InterfaceManager::interfaceManagerInsta->DoAntiAddiction([] {});
        LoadQQ();
    };
    if (yinSiZhengCeSelectPanel)
        yinSiZhengCeSelectPanel->ShowPanel(action);
    else
        action();
}

void GameManager::LoadQQ() {
    // A stored number wins and no request is sent, so a device keeps the number it once drew.
    if (cundang::Has(CommonDefine::qqKey)) {
        CommonDefine::qq = cundang::Get(CommonDefine::qqKey);
        return;
    }
    platform::Platform::http->GetText(
        Server::GroupNumber, QStringLiteral("jcylqq.txt"), [](const platform::Http::Reply& reply) {
            // A failed request and a list without a usable line both end as an empty list.
            // CommonDefine::qq then keeps its present value and nothing is stored, so the next
            // start asks again.
            const QStringList candidates = reply.ok ? QqList::Candidates(reply.text) : QStringList();
            if (candidates.isEmpty()) {
                qInfo().noquote() << QStringLiteral("无法获取QQ群信息")
                                  << (reply.ok ? QStringLiteral("(no number in the list)") : reply.error);
                return;
            }
            // The device's own draw: an answer arriving whenever it does must not
            // move the seeded game.
            const QString qq = candidates[QRandomGenerator::global()->bounded(candidates.size())];
            CommonDefine::qq = qq;
            cundang::PutKeepEmpty(CommonDefine::qqKey, qq);
            cundang::Commit();
        });
}

// The fields are copied out of the option before the request, and the reply handler captures
// nothing, so the option need not outlive the call. The index counts from zero: the third option
// is sent as 2.
void GameManager::SendDiaoChaWenJuan(const PreWenJuanXuanXiangItem& selectXuanXiang) {
    const platform::Http::Fields fields{
        {QStringLiteral("TongJiType"), EnumName(enGameTongJiType::DiaoChaWenJuan)},
        {QStringLiteral("GameName"), CommonDefine::GameName},
        {QStringLiteral("idfa"), platform::Platform::device->UniqueId()},
        {QStringLiteral("SelectIndex"), QString::number(selectXuanXiang.Index())},
        {QStringLiteral("SelectText"), selectXuanXiang.inputField->text()},
    };
    platform::Platform::http->PostForm(Server::Survey, QStringLiteral("SaveGameDatas/SaveGameDatas.aspx"),
                                       fields, [](const platform::Http::Reply& reply) {
                                           // A failed submission is only logged; it is not
                                           // repeated.
                                           if (!reply.ok)
                                               qInfo().noquote()
                                                   << QStringLiteral("调查问卷提交失败：") + reply.error;
                                       });
}

}  // namespace jcyl
