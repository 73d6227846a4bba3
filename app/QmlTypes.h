#pragma once
// How the views know the game's view-models: the types live in jcyl_core, which knows nothing of QML,
// so they are declared here as foreign types of the QML module "Jcyl". GameManager is the one singleton;
// every screen is reached through its properties.

#include <QtQml/qqml.h>
#include <QJSEngine>

#include "core/GameManager.h"
#include "core/MovePromptPanel.h"
#include "core/PromptPanel.h"
#include "core/SelectPanel.h"
#include "core/WaitPanel.h"
#include "ui/Button.h"
#include "ui/Element.h"
#include "ui/Grid.h"
#include "ui/Group.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

class QQmlEngine;

namespace jcyl::qml {

struct GameManagerForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::GameManager)
    QML_NAMED_ELEMENT(GameManager)
    QML_SINGLETON

  public:
    // The composition owns the root object; the engine only borrows it.
    static jcyl::GameManager* create(QQmlEngine*, QJSEngine*) {
        jcyl::GameManager* gm = jcyl::GameManager::gameManagerInsta;
        QJSEngine::setObjectOwnership(gm, QJSEngine::CppOwnership);
        return gm;
    }
};

// Screens and elements are made by the game; the views only read them and call their handlers.
struct BasePanelForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::BasePanel)
    QML_NAMED_ELEMENT(BasePanel)
    QML_UNCREATABLE("made by the game")
};
struct SelectPanelForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::SelectPanel)
    QML_NAMED_ELEMENT(SelectPanel)
    QML_UNCREATABLE("made by the game")
};
struct PromptPanelForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::PromptPanel)
    QML_NAMED_ELEMENT(PromptPanel)
    QML_UNCREATABLE("made by the game")
};
struct MovePromptPanelForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::MovePromptPanel)
    QML_NAMED_ELEMENT(MovePromptPanel)
    QML_UNCREATABLE("made by the game")
};
struct WaitPanelForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::WaitPanel)
    QML_NAMED_ELEMENT(WaitPanel)
    QML_UNCREATABLE("made by the game")
};
struct UiElementForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::ui::Element)
    QML_NAMED_ELEMENT(UiElement)
    QML_UNCREATABLE("made by the game")
};
struct UiTextForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::ui::Text)
    QML_NAMED_ELEMENT(UiText)
    QML_UNCREATABLE("made by the game")
};
struct UiImageForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::ui::Image)
    QML_NAMED_ELEMENT(UiImage)
    QML_UNCREATABLE("made by the game")
};
struct UiButtonForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::ui::Button)
    QML_NAMED_ELEMENT(UiButton)
    QML_UNCREATABLE("made by the game")
};
struct UiInputFieldForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::ui::InputField)
    QML_NAMED_ELEMENT(UiInputField)
    QML_UNCREATABLE("made by the game")
};
struct UiGroupForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::ui::Group)
    QML_NAMED_ELEMENT(UiGroup)
    QML_UNCREATABLE("made by the game")
};
struct UiGridForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::ui::Grid)
    QML_NAMED_ELEMENT(UiGrid)
    QML_UNCREATABLE("made by the game")
};
struct UiScrollViewForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::ui::ScrollView)
    QML_NAMED_ELEMENT(UiScrollView)
    QML_UNCREATABLE("made by the game")
};

}  // namespace jcyl::qml
