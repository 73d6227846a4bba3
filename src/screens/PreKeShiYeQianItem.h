#pragma once
// One tab of a department tab bar: the department's name with a count or level under it, and the
// highlight that marks the selected tab.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>

#include "core/Enums.h"
#include "ui/Group.h"
#include "ui/Text.h"

namespace jcyl {

class KeShiYeQianManager;

class PreKeShiYeQianItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(jcyl::ui::Text* keShiNameText MEMBER keShiNameText CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* yeQianImageGo MEMBER yeQianImageGo CONSTANT)
    Q_PROPERTY(int ekeShi READ EKeShi CONSTANT)

  public:
    static constexpr double kFontSize = 34;

    PreKeShiYeQianItem(KeShiYeQianManager* manager, enKeShi ekeShi, QObject* parent = nullptr);

    // The tab's own button: the button sound, the manager's selection, then its own highlight.
    Q_INVOKABLE void OnYeQianClick();

    int EKeShi() const { return static_cast<int>(ekeShi); }

    ui::Text* keShiNameText;
    ui::Group* yeQianImageGo;
    const enKeShi ekeShi;
    KeShiYeQianManager* const keShiYeQianManager;
};

}  // namespace jcyl
