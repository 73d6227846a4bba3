pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The toast: its background is scaled and moved by the view-model, the text rides on it.
Item {
    id: root

    readonly property MovePromptPanel panel: GameManager.movePromptPanel
    readonly property UiGroup bk: panel.promptBkTransform

    objectName: "MovePromptPanel"
    anchors.fill: parent
    visible: panel.visible

    BorderImage {
        width: root.bk.width
        height: root.bk.height
        x: (root.width - width) / 2 + root.bk.x
        y: (root.height - height) / 2 - root.bk.y
        scale: root.bk.scale
        border { left: 56; right: 56; top: 56; bottom: 56 }
        source: "qrc:/images/ui/toast.svg"

        GameText {
            element: root.panel.promptText
            anchors.centerIn: parent
        }
    }
}
