#pragma once
// The calls that the game's lower layers make on the main screen. The main screen implements them;
// without one (tests of the model, the headless spine) a silent default serves.

#include <QString>
#include <cstdint>

namespace jcyl {

namespace ui {
class Text;
}

class MainPanelHooks {
  public:
    virtual ~MainPanelHooks() = default;
    // The date text at the top of the main screen.
    virtual ui::Text* ShiJianText() = 0;
    // The screen itself: shown when a hospital opens, hidden when the director leaves it.
    virtual void SetActive(bool /*isActive*/) {}
    virtual void RefrshYiYuanShiJian() {}
    // The bottom bar, hidden under modal screens.
    virtual void HidePanel() {}
    virtual void ShowPanel() {}
    virtual void ShowZiJinChange(std::int64_t /*changeValue*/) {}
    // The top bar: grade emblem, grade name, funds.
    virtual void RefreshTop() {}
    virtual void RefreshYiYuanZhuangTai() {}
    virtual void RefreshRenWuJiangLi() {}
    virtual void RefreshDaiKaiFangXiTong() {}
    virtual void RefreshZhaoPinTiShiText(const QString& /*text*/) {}
    virtual void GongZuoQiangDuDaTiShi() {}
    virtual void YiShengYanLunCheck() {}
    // Starts the beginner's guide (ZhiDaoPanel.CheckZhiDao as a timed task).
    virtual void CheckZhiDao() {}
    // Leaves the hospital for the save slot screen.
    virtual void DoTuiChuCunDang() {}
};

}  // namespace jcyl
