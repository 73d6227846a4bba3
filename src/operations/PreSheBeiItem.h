#pragma once
// One item of equipment: its picture, full name, price (on the department screen its scrap progress), the
// band of disease levels it helps and, on the purchasing screen, whether its department has one already.
// A tap on the purchasing screen asks whether to buy it.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <QPointer>
#include <any>
#include <memory>

#include "core/Records.h"
#include "ui/Group.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace jcyl {

class CaiGouPanel;

class PreSheBeiItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(jcyl::ui::Image* sheBeiFlgImage MEMBER sheBeiFlgImage CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* yiPeiBeiFlg MEMBER yiPeiBeiFlg CONSTANT)
    // Beside the installed mark: how many the department has ("已配备2台").
    Q_PROPERTY(jcyl::ui::Text* yiPeiBeiText MEMBER yiPeiBeiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* sheBeiNameText MEMBER sheBeiNameText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* sheBeiJiaGeText MEMBER sheBeiJiaGeText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* zhiYuLvTiShengText MEMBER zhiYuLvTiShengText CONSTANT)
    Q_PROPERTY(int sheBeiId READ SheBeiId CONSTANT)
    Q_PROPERTY(bool isBuy MEMBER isBuy CONSTANT)

  public:
    // caiGouPanel is the purchasing screen that lists the item; none on the department screen.
    explicit PreSheBeiItem(CaiGouPanel* caiGouPanel, QObject* parent = nullptr);
    ~PreSheBeiItem() override;

    void SetSheBeiData(const std::shared_ptr<SheBeiData>& data, bool buy);
    Q_INVOKABLE void OnSheBeiClick();
    // The answer of the purchase question; obj is the item asked about.
    void DoBuySheBeiSelect(const std::any& obj, int clickButtonId);

    int SheBeiId() const { return sheBeiData ? sheBeiData->sheBeiId : 0; }

    ui::Image* sheBeiFlgImage;
    ui::Group* yiPeiBeiFlg;
    ui::Text* yiPeiBeiText;
    ui::Text* sheBeiNameText;
    ui::Text* sheBeiJiaGeText;
    ui::Text* zhiYuLvTiShengText;
    std::shared_ptr<SheBeiData> sheBeiData;
    bool isBuy = false;

  private:
    QPointer<CaiGouPanel> caiGouPanel_;
};

}  // namespace jcyl
