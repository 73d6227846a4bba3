#pragma once
// The floating figure of one change of the hospital's funds: it shows the change in red or green above the
// top bar and rises out of sight.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <cstdint>
#include <functional>

#include "platform/Scheduler.h"
#include "ui/Text.h"

namespace jcyl {

class PreZiJinChangeItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(jcyl::ui::Text* changeValueText MEMBER changeValueText CONSTANT)
    Q_PROPERTY(int lane READ Lane CONSTANT)

  public:
    static constexpr float kRiseDistance = 50;
    static constexpr float kRiseSpeed = 100;
    static constexpr double kFontSize = 36;

    // lane: where the view puts it beside the figures still in flight, so that no two overlap.
    explicit PreZiJinChangeItem(int lane = 0, QObject* parent = nullptr);
    ~PreZiJinChangeItem() override;

    // False for a change of 0: such a figure is removed at once and never shown.
    bool SetChangeValue(std::int64_t changeValue);
    // Rises from the anchor, moved at the end of every frame; arrived runs once it is at the top.
    void StartRise(std::function<void(PreZiJinChangeItem*)> arrived);
    bool IsRising() const { return handle_ != 0; }
    int Lane() const { return lane_; }

    // Its position is the text's: x the left edge, y the height above the anchor.
    ui::Text* changeValueText;

  private:
    platform::Task Rise();

    int lane_;
    std::function<void(PreZiJinChangeItem*)> arrived_;
    platform::Scheduler::Handle handle_ = 0;
};

}  // namespace jcyl
