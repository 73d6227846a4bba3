#pragma once
// One step of the beginner's guide: the element of the real screens it points at (clickButtonGo), where
// that element lies on the canvas, the finger that moves between its rest position and 40 units along
// its own up direction, the step's one-line caption and the panel it asks the player to read, which the
// mask leaves undimmed. The item is visible while its step is shown.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include "core/Enums.h"
#include "ui/Element.h"
#include "ui/Group.h"
#include "ui/Text.h"

namespace jcyl {

class ZhiDaoPanel;

class PreZhiDaoItem : public jcyl::ui::Element {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(int zhiDao READ ZhiDaoValue CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* clickButtonTransform MEMBER clickButtonTransform CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* shouZhiTransfrom MEMBER shouZhiTransfrom CONSTANT)
    Q_PROPERTY(double shouZhiRotation MEMBER shouZhiRotation CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* yueDuTransform MEMBER yueDuTransform CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* shuoMingText MEMBER shuoMingText CONSTANT)

  public:
    static constexpr double kShouZhiMoveSpeed = 80;
    // How far the finger's tip rests short of the target's centre, against its up direction.
    static constexpr double kShouZhiJuLi = 60;
    static constexpr double kShouZhiXingCheng = 40;

    static constexpr double kShuoMingFontSize = 38;

    // rotation: the finger's turn on screen in degrees, clockwise; 0 points it up from below the target.
    // shuoMing: the caption, one short line.
    PreZhiDaoItem(ZhiDaoPanel* zhiDaoPanel, enZhiDao zhiDao, double rotation, const QString& shuoMing,
                  QObject* parent = nullptr);
    ~PreZhiDaoItem() override;

    int ZhiDaoValue() const { return static_cast<int>(zhiDao); }

    // The finger at its rest position, heading for the far one.
    void OnEnable();
    // One frame of the finger: straight toward its target, never past it; on arrival it turns back.
    void MoveShouZhi(float dt);
    // The step's completion, heard after the target's own handler of the same press.
    void OnButtonClick();

    const enZhiDao zhiDao;
    const QString shuoMing;
    // The target: an element of the real screens, set by the screen that draws it. A step whose target
    // carries no handler (a text, a marker) is a tap-anywhere step.
    QPointer<ui::Element> clickButtonGo;
    // Where the target lies on the canvas (the centre relative to the canvas centre, y up), as the window
    // reports it; the mask leaves it undimmed.
    ui::Group* clickButtonTransform;
    // The panel the step asks the player to read (a question, a screen), set by the screen that draws
    // it, and where it lies on the canvas; without one, where the target lies.
    QPointer<ui::Element> yueDuGo;
    ui::Group* yueDuTransform;
    // The step's caption; a tap-anywhere step says how to go on under it.
    ui::Text* shuoMingText;
    // The finger's tip on the canvas, and its turn.
    ui::Group* shouZhiTransfrom;
    const double shouZhiRotation;
    // The finger's rest and far positions and the one it heads for, relative to the target's centre.
    QPointF shouZhiPosition1;
    QPointF shouZhiPosition2;
    QPointF currentTargetPosition;
    double shouZhiMoveSpeed = kShouZhiMoveSpeed;

  private:
    ZhiDaoPanel* zhiDaoPanel_;
    QPointF shouZhiPosition_;
};

}  // namespace jcyl
