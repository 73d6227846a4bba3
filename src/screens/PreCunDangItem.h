#pragma once
// One save slot on the save slot screen: the hospital it holds (name, grade, running time, extreme and
// bankrupt marks), the empty look of a slot that holds none, or the damaged look of one that cannot be read;
// the last two with the restoring of its backup when it has one that reads cleanly.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <QString>

#include "ui/Button.h"
#include "ui/Group.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace jcyl {

class CunDangPanel;

class PreCunDangItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    // Restoring is tapped on the damaged or the empty look, which show its button only for a backup that
    // reads cleanly.
    Q_CLASSINFO("OnHuiFuBeiFenClick", "huiFuBeiFenButton")
    Q_PROPERTY(int cunDangIndex READ CunDangIndex NOTIFY cunDangIndexChanged)
    Q_PROPERTY(jcyl::ui::Group* youCunDangGo MEMBER youCunDangGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* wuCunDangGo MEMBER wuCunDangGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* sunHuaiCunDangGo MEMBER sunHuaiCunDangGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* yiYuanNameText MEMBER yiYuanNameText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* yiYuanDengJiText MEMBER yiYuanDengJiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* jingYingShiChangText MEMBER jingYingShiChangText CONSTANT)
    Q_PROPERTY(jcyl::ui::Image* jiXianFlgGo MEMBER jiXianFlgGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Image* poChanFlgGo MEMBER poChanFlgGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* wuCunDangText MEMBER wuCunDangText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* sunHuaiText MEMBER sunHuaiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* huiFuBeiFenButton MEMBER huiFuBeiFenButton CONSTANT)

  public:
    // layoutIndex is the item's place on the screen; it becomes the item's name, which is its slot.
    PreCunDangItem(CunDangPanel& cunDangPanel, int layoutIndex, QObject* parent = nullptr);

    // Sets the slot index from the item's name, makes it the current slot and reads its hospital record.
    void GetCunDangYiYuanData();
    // Shows the look of what the slot holds; true when it holds a hospital (readable or damaged).
    bool RefreshCunDangItem();

    Q_INVOKABLE void OnCunDangClick();
    // "恢复备份" on a damaged slot, or on an empty one whose backup is left: asks, then replaces the slot by
    // its backup.
    Q_INVOKABLE void OnHuiFuBeiFenClick();

    int CunDangIndex() const { return cunDangIndex_; }
    bool IsSunHuai() const { return sunHuaiCunDangGo->visible(); }
    bool IsKong() const { return wuCunDangGo->visible(); }

    ui::Group* youCunDangGo;
    ui::Group* wuCunDangGo;
    ui::Group* sunHuaiCunDangGo;
    ui::Text* yiYuanNameText;
    ui::Text* yiYuanDengJiText;
    ui::Text* jingYingShiChangText;
    ui::Image* jiXianFlgGo;
    ui::Image* poChanFlgGo;
    ui::Text* wuCunDangText;
    ui::Text* sunHuaiText;
    ui::Button* huiFuBeiFenButton;

  signals:
    void cunDangIndexChanged();

  private:
    // The slot named by the item's name becomes the current one.
    void UseOwnCunDang();
    void ShowLook(ui::Group* look);

    CunDangPanel& cunDangPanel_;
    int cunDangIndex_ = -1;
    bool isJiXianMoShi_ = false;
};

}  // namespace jcyl
