#pragma once
// The game's root object: it adapts the layout, reaches every shared screen and service, opens a hospital,
// and is the single entry through which the hospital's funds change.

#include <QObject>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/Enums.h"
#include "core/MainPanelHooks.h"

namespace jcyl {

class YiYuanShiJianManager;
class SelectPanel;
class PromptPanel;
class MovePromptPanel;
class WaitPanel;

class GameManager : public QObject {
    Q_OBJECT

public:
    explicit GameManager(QObject* parent = nullptr);
    ~GameManager() override;

    static GameManager* gameManagerInsta;

    // Layout match: 1 fits the height (screen relatively wider than 1080 x 1920), 0 fits the width.
    int canvasScalerMatch = 0;
    void AdaptLayout(const QSize& screenSize);

    // Shared screens and services; the program's composition sets them up.
    YiYuanShiJianManager* yiYuanShiJianManager = nullptr;
    SelectPanel* selectPanel = nullptr;
    PromptPanel* promptPanel = nullptr;
    MovePromptPanel* movePromptPanel = nullptr;
    WaitPanel* waitPanel = nullptr;
    MainPanelHooks* mainPanel = nullptr;
    // The button sound of every handler; silent until the sound service is set.
    std::function<void()> playButtonAudio;

    // The main screen, or a silent stand-in when no main screen exists.
    MainPanelHooks& MainPanel();
    void PlayButtonAudio();

    // Opens the hospital of a save slot and starts its day loop.
    void StartGame(int currentCunDangIndex);
    // Opens the hospital already held in GameDatas::yiYuan (the headless spine before slots exist).
    void StartOpenHospital();

    // Changes the funds; refuses (false, no side effect) a change that would make them negative.
    bool DoChangeYiYuanZiJin(std::int64_t changeValue, enTongGuanTongJiZiJinType ziJinType);

private:
    std::unique_ptr<MainPanelHooks> headlessMainPanel_;
};

}  // namespace jcyl
