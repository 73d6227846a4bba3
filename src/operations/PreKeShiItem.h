#pragma once
// One department of the department screen: its emblems, its money figures and research level, its doctors per
// clinical title and its busyness, and the flags of a bought strategy and a running research.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <QStringList>

#include "core/Enums.h"
#include "ui/CaptionedText.h"
#include "ui/Element.h"
#include "ui/Group.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace jcyl {

class KeShi;
class KeShiPanel;

// The row itself is the element a tap on it presses.
class PreKeShiItem : public jcyl::ui::Element {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(jcyl::ui::Text* keShiNameText MEMBER keShiNameText CONSTANT)
    Q_PROPERTY(jcyl::ui::Image* keShiFlgImage MEMBER keShiFlgImage CONSTANT)
    Q_PROPERTY(jcyl::ui::Image* keShiDengJiImage MEMBER keShiDengJiImage CONSTANT)
    Q_PROPERTY(jcyl::ui::CaptionedText* leftValueText MEMBER leftValueText CONSTANT)
    Q_PROPERTY(jcyl::ui::CaptionedText* rightValueText MEMBER rightValueText CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* ceLueFlg MEMBER ceLueFlg CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* keYanFlg MEMBER keYanFlg CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* keShiFanMangDuZhiDao MEMBER keShiFanMangDuZhiDao CONSTANT)
    Q_PROPERTY(QStringList flagNames READ FlagNames CONSTANT)
    Q_PROPERTY(int keShi READ KeShiValue CONSTANT)

  public:
    static constexpr double kFontSize = 32;

    PreKeShiItem(KeShiPanel* keShiPanel, const KeShi& keShi, QObject* parent = nullptr);
    ~PreKeShiItem() override;

    void SetKeShi(const KeShi& keShi);
    Q_INVOKABLE void OnKeShiButtonClick();

    int KeShiValue() const { return static_cast<int>(keShi); }
    // The words on the two flags, in field order: strategy bought, research running.
    static QStringList FlagNames();

    const enKeShi keShi;
    ui::Text* keShiNameText;
    QString AccessibleName() const override { return keShiNameText->plainText(); }
    ui::Image* keShiFlgImage;
    ui::Image* keShiDengJiImage;
    // Money and research level; doctors per clinical title and the busyness. Each value with its caption.
    ui::CaptionedText* leftValueText;
    ui::CaptionedText* rightValueText;
    ui::Group* ceLueFlg;
    ui::Group* keYanFlg;
    // Where the beginner's guide points at the busyness: nothing is drawn for it; the view anchors it on
    // the busyness line.
    ui::Group* keShiFanMangDuZhiDao;

  private:
    KeShiPanel* keShiPanel_;
};

}  // namespace jcyl
