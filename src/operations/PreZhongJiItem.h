#pragma once
// One ultimate research project: the disease, its description and its state (not started, the progress
// of its research, or its patent). A tap asks what the state allows: founding the research group, selling
// a licensed patent, or only tells where it stands.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <QPointer>
#include <any>
#include <cstdint>
#include <memory>

#include "core/Records.h"
#include "ui/Text.h"

namespace jcyl {

class ZhongJiYanFaData;
class ZhongJiYanFaPanel;

class PreZhongJiItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(jcyl::ui::Text* zhongJiNameText MEMBER zhongJiNameText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* zhongJiMiaoShuText MEMBER zhongJiMiaoShuText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* yanFaJinDuText MEMBER yanFaJinDuText CONSTANT)
    Q_PROPERTY(int zhongJiId READ ZhongJiId CONSTANT)

  public:
    static constexpr double kTextWidth = 690;

    PreZhongJiItem(ZhongJiYanFaPanel* zhongJiYanFaPanel, QObject* parent = nullptr);
    ~PreZhongJiItem() override;

    void SetZhongJiData(const std::shared_ptr<ZhongJiData>& data);
    Q_INVOKABLE void OnZhongJiClick();
    // The answer of the start question; obj is the project asked about.
    void DoZhongJiYanFaSelect(const std::any& obj, int clickButtonId);

    // What selling the licensed patent brings: 30% of the licence income of the years left.
    static std::int64_t GetChuShouShouYi(const ZhongJiYanFaData& data);
    // Last month's cure rate of the department for the project's disease level, "-" when it received
    // no such patient.
    static QString GetShangYueZhiYuLv(const ZhongJiData& data);

    int ZhongJiId() const { return zhongJiData ? zhongJiData->zhongJiId : -1; }

    ui::Text* zhongJiNameText;
    ui::Text* zhongJiMiaoShuText;
    ui::Text* yanFaJinDuText;
    std::shared_ptr<ZhongJiData> zhongJiData;
    // The project's record; none while it has not been started.
    std::shared_ptr<ZhongJiYanFaData> zhongJiYanFaData;

  private:
    void OnChuShouSelect(const std::any& obj, int clickButtonId);
    QPointer<ZhongJiYanFaPanel> zhongJiYanFaPanel_;
};

}  // namespace jcyl
