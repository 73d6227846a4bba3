#pragma once
// One researcher of the research centre: name and age; clinical title, education and salary on the left;
// years of service, years in his title and his teaching title on the right. A tap shows him in detail.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <memory>

#include "ui/CaptionedText.h"
#include "ui/Text.h"

namespace jcyl {

class YiSheng;
class JiShuYanJiuPanel;

class PreYanJiuYuanItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(jcyl::ui::Text* renYuanNameText MEMBER renYuanNameText CONSTANT)
    Q_PROPERTY(jcyl::ui::CaptionedText* leftValueText MEMBER leftValueText CONSTANT)
    Q_PROPERTY(jcyl::ui::CaptionedText* rightValueText MEMBER rightValueText CONSTANT)
    Q_PROPERTY(int ysId READ YsId CONSTANT)

  public:
    PreYanJiuYuanItem(JiShuYanJiuPanel* jiShuYanJiuPanel, const std::shared_ptr<YiSheng>& yiSheng,
                      QObject* parent = nullptr);
    ~PreYanJiuYuanItem() override;

    void SetYiShengData(const std::shared_ptr<YiSheng>& yiSheng);
    void RefreshYiShengName();
    Q_INVOKABLE void OnYiShengClick();

    int YsId() const;

    std::shared_ptr<YiSheng> yiSheng;
    ui::Text* renYuanNameText;
    ui::CaptionedText* leftValueText;
    ui::CaptionedText* rightValueText;

  private:
    JiShuYanJiuPanel* jiShuYanJiuPanel_;
};

}  // namespace jcyl
