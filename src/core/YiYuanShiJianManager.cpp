#include "core/YiYuanShiJianManager.h"

#include "core/CommonDefine.h"
#include "core/GameDate.h"
#include "core/GameManager.h"
#include "core/PromptPanel.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "platform/Platform.h"

namespace jcyl {

YiYuanShiJianManager::~YiYuanShiJianManager() {
    StopShiJianIe();
}

void YiYuanShiJianManager::StartShiJianIe() {
    StopShiJianIe();
    handle_ = platform::Platform::scheduler->Start(ShiJianIe());
}

void YiYuanShiJianManager::StopShiJianIe() {
    if (handle_ != 0 && platform::Platform::scheduler) platform::Platform::scheduler->Stop(handle_);
    handle_ = 0;
}

bool YiYuanShiJianManager::IsRunning() const {
    return handle_ != 0 && platform::Platform::scheduler->IsRunning(handle_);
}

platform::Task YiYuanShiJianManager::ShiJianIe() {
    bool first = true;
    while (true) {
        if (!first) {
            if (!GameDatas::yiYuan || GameDatas::yiYuan->isPoChan) {
                handle_ = 0;
                co_return;
            }
            if (isYanChi) {
                isYanChi = false;
            } else if (!isZanTingShiJian) {
                // The whole day reaches the disk as one commit, or not at all.
                GameDatas::SaveBatch batch;
                GameDatas::yiYuan->AddYiYuanDay();
                GameManager::gameManagerInsta->MainPanel().RefrshYiYuanShiJian();
                DoNewDay();
            }
        }
        first = false;
        if (!GameDatas::yiYuan || GameDatas::yiYuan->isPoChan) {
            GameManager::gameManagerInsta->MainPanel().RefrshYiYuanShiJian();
            handle_ = 0;
            co_return;
        }
        if (!isZanTingShiJian) DoDaiChuLiShiJian();
        co_await platform::WaitForSeconds{isJiaSu ? kDaySecondsJiaSu : kDaySeconds};
    }
}

void YiYuanShiJianManager::DoNewDay() {
    YiYuan& yiYuan = *GameDatas::yiYuan;
    const YiYuanShiJian today = yiYuan.GetYiYuanCunHuoShiJian();
    const QString day = DayString(today.month, today.day);

    CheckBingRenChuRuYuan();
    RefreshZhaoPinXinXi();
    DoPromptTextCheck();
    GameManager::gameManagerInsta->MainPanel().YiShengYanLunCheck();
    // The black-market renewal does not take the day's place in the dispatch below.
    if (GameDatas::HeiShiRefreshRi.contains(day)) GameDatas::RefreshHeiShiLieBiao();

    auto dispatched = [&](char row) {
        if (onDayDispatch) onDayDispatch(row, day);
    };
    auto setPending = [&](enDaiChuLiShiJian pending) {
        yiYuan.daiChuLiShiJian = pending;
        GameDatas::SaveYiYuanData();
    };

    if (today.day == GameDatas::GongZiJieSuanRi) {
        dispatched('a');
        setPending(enDaiChuLiShiJian::ZhiFuGongZi);
        // Once a month everything saved is made safe against power loss.
        GameDatas::FullSyncCunDang();
        ShowZhiFuGongZi();
    } else if (day == GameDatas::HouQinYuSuanRi) {
        dispatched('b');
        setPending(enDaiChuLiShiJian::HouQinYuSuan);
        ShowHouQinYuSuan();
    } else if (day == GameDatas::ZhiChengKaoShiBaoMingRi) {
        dispatched('c');
        DoZhiChengKaoShiBaoMing();
    } else if (day == GameDatas::ZhiChengKaoShiRi) {
        dispatched('d');
        DoZhiChengKaoShi();
    } else if (day == GameDatas::ZhiChengKaoShiJieGuoRi) {
        dispatched('e');
        DoZhiChengKaoShiJieGuo();
    } else if (day == GameDatas::SheBeiBaoFeiRi) {
        dispatched('f');
        DoSheBeiBaoFeiCheck();
    } else if (today.day == GameDatas::TongJiRi) {
        dispatched('g');
        DoTongJiBaoBiao();
    } else if (day == GameDatas::YiYuanDengJiPingDingRi) {
        dispatched('h');
        DoCheckYiYuanShengJi();
    } else if (day == GameDatas::NianZhongJiangRi) {
        dispatched('i');
        DoNianZhongJiang();
    } else if (day == GameDatas::ZhuanLiHuoLiRi) {
        dispatched('j');
        DoZhuanLiHuoLi();
    } else if (GameDatas::KaiFaZheZiJinRi.contains(day)) {
        dispatched('k');
        GameManager::gameManagerInsta->PlayButtonAudio();
        ShowKaiFaZheZiJin();
    } else {
        dispatched('l');
        if (DoKeYanOverCheck()) return;
        if (DoMianShiCheck()) return;
        if (DoPeiYangOverCheck()) return;
        if (DoJiaoXueOverCheck()) return;
        if (DoZhongJiYanJiuOverCheck()) return;
        RandomShiJian();
    }
}

void YiYuanShiJianManager::DoDaiChuLiShiJian() {
    switch (GameDatas::yiYuan->daiChuLiShiJian) {
        case enDaiChuLiShiJian::NULL_:
        case enDaiChuLiShiJian::FuHuoSelect:
            break;
        case enDaiChuLiShiJian::ZhiFuGongZi:
            ShowZhiFuGongZi();
            break;
        case enDaiChuLiShiJian::ZhiYuLvDiYiNao:
            ShowYiNaoPeiChang();
            break;
        case enDaiChuLiShiJian::PoChanSelect:
            ShowPoChanSelectPrompt();
            break;
        case enDaiChuLiShiJian::HouQinYuSuan:
            ShowHouQinYuSuan();
            break;
        case enDaiChuLiShiJian::BaoFeiSelect:
            DoSheBeiBaoFeiCheck();
            break;
        case enDaiChuLiShiJian::NianZhongJiangSelect:
            DoNianZhongJiang();
            break;
        case enDaiChuLiShiJian::HongBaoSelect:
            DoYiShengShouHongBao();
            break;
        case enDaiChuLiShiJian::FuHuoLingQuLiBao:
            DoGetLiBaoZiJin(true);
            break;
        case enDaiChuLiShiJian::CaiDanLingQuLiBao:
            DoGetLiBaoZiJin(false);
            break;
    }
}

void YiYuanShiJianManager::DoPromptTextCheck() {
    const QDate today = GameDatas::yiYuan->yiYuanDateTimeNow;
    if (GameDatas::lastPromptTextDate.daysTo(today) < 10) return;
    if (!GameDatas::promptTextList.isEmpty()) {
        int i = CommonDefine::RandomInt(0, static_cast<int>(GameDatas::promptTextList.size()) - 1);
        if (PromptPanel* prompt = GameManager::gameManagerInsta->promptPanel)
            prompt->ShowPromptText(GameDatas::promptTextList[i], false);
    }
    GameDatas::lastPromptTextDate = today;
}

}  // namespace jcyl
