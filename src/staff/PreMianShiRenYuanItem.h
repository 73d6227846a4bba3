#pragma once
// One candidate of the interview list: name and age, titles and salary, education and department, with
// "(高)" where he would outrank every doctor of his department.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <memory>

#include "ui/CaptionedText.h"
#include "ui/Element.h"
#include "ui/Text.h"

namespace jcyl {

class YiSheng;
class MianShiPanel;

// The row itself is the element a tap on it presses.
class PreMianShiRenYuanItem : public jcyl::ui::Element {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(jcyl::ui::Text* renYuanNameText MEMBER renYuanNameText CONSTANT)
    Q_PROPERTY(jcyl::ui::CaptionedText* leftValueText MEMBER leftValueText CONSTANT)
    Q_PROPERTY(jcyl::ui::CaptionedText* rightValueText MEMBER rightValueText CONSTANT)
    Q_PROPERTY(int ysId READ YsId CONSTANT)

  public:
    explicit PreMianShiRenYuanItem(MianShiPanel* mianShiPanel, QObject* parent = nullptr);
    ~PreMianShiRenYuanItem() override;

    void SetYiShengData(const std::shared_ptr<YiSheng>& yiSheng);
    Q_INVOKABLE void OnItemClick();

    int YsId() const;

    ui::Text* renYuanNameText;
    QString AccessibleName() const override { return renYuanNameText->plainText(); }
    // Each value with its caption.
    ui::CaptionedText* leftValueText;
    ui::CaptionedText* rightValueText;
    std::shared_ptr<YiSheng> yiSheng;

  private:
    MianShiPanel* mianShiPanel_;
};

}  // namespace jcyl
