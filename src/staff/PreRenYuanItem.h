#pragma once
// One doctor of the personnel list: name and age, titles, salary and training count on the left;
// department, years, workload and exam index on the right; his state flags and mood icons.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QList>
#include <QObject>
#include <memory>

#include "ui/CaptionedText.h"
#include "ui/Group.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace jcyl {

class YiSheng;
class RenYuanPanel;

class PreRenYuanItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    // The mood icons pass the mood they show (driver/EnumArguments.h).
    Q_CLASSINFO("enum:OnQingXuClick", "enYiShengQingXu")
    // A tap on the row's background looks at the doctor.
    Q_CLASSINFO("OnButtonClick", "renYuanBkGo")
    Q_PROPERTY(jcyl::ui::Group* renYuanBkGo MEMBER renYuanBkGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* renYuanNameText MEMBER renYuanNameText CONSTANT)
    Q_PROPERTY(jcyl::ui::CaptionedText* leftValueText MEMBER leftValueText CONSTANT)
    Q_PROPERTY(jcyl::ui::CaptionedText* rightValueText MEMBER rightValueText CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* beiKaoFlgGo MEMBER beiKaoFlgGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* daiDingFlgGo MEMBER daiDingFlgGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* peiYangFlgGo MEMBER peiYangFlgGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* yanJiuFlgGo MEMBER yanJiuFlgGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* jiaoXueFlgGo MEMBER jiaoXueFlgGo CONSTANT)
    Q_PROPERTY(QList<QObject*> rightFlgList READ RightFlgList CONSTANT)
    Q_PROPERTY(QStringList flagNames READ FlagNames CONSTANT)
    // The moods' names, one per icon of rightFlgList: what each icon is called to a screen reader.
    Q_PROPERTY(QStringList qingXuNames READ QingXuNames CONSTANT)
    Q_PROPERTY(int ysId READ YsId NOTIFY yiShengChanged)

  public:
    static constexpr int kQingXuShu = 9;

    explicit PreRenYuanItem(RenYuanPanel* renYuanPanel, QObject* parent = nullptr);
    ~PreRenYuanItem() override;

    void SetYiShengData(const std::shared_ptr<YiSheng>& yiSheng);
    void RefreshYiShengName();

    Q_INVOKABLE void OnButtonClick();
    // p is the mood's value, 1 to 9.
    Q_INVOKABLE void OnQingXuClick(int p);
    Q_INVOKABLE void OnRenYuanNameClick();

    int YsId() const;
    // The words on the five state flags, in field order: preparing, waiting, training, researcher, teaching.
    static QStringList FlagNames();
    static QStringList QingXuNames();

    std::shared_ptr<YiSheng> yiSheng;
    ui::Group* renYuanBkGo;
    ui::Text* renYuanNameText;
    // Each value with its caption.
    ui::CaptionedText* leftValueText;
    ui::CaptionedText* rightValueText;
    ui::Group* beiKaoFlgGo;
    ui::Group* daiDingFlgGo;
    ui::Group* peiYangFlgGo;
    ui::Group* yanJiuFlgGo;
    ui::Group* jiaoXueFlgGo;
    // Icon n - 1 stands for the mood of value n.
    QList<ui::Image*> rightFlgList;

  signals:
    void yiShengChanged();

  private:
    QList<QObject*> RightFlgList() const;
    RenYuanPanel* renYuanPanel_;
};

}  // namespace jcyl
