pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The sliding notice line: the text slides through the strip's clipping mask.
Item {
    id: root

    readonly property PromptPanel panel: GameManager.promptPanel
    readonly property UiGroup mask: panel.maskTransfrom
    readonly property UiText text: panel.promptText

    width: mask.width
    height: mask.height
    visible: panel.visible

    BorderImage {
        anchors.fill: parent
        anchors.leftMargin: -80
        anchors.rightMargin: -80
        border { left: 80; right: 80; top: 8; bottom: 8 }
        source: "qrc:/images/ui/notice_strip.svg"
    }

    Item {
        objectName: "promptStrip"
        anchors.fill: parent
        clip: true
        GameText {
            element: root.text
            x: root.width / 2 + root.text.x
            y: (root.height - height) / 2 - root.text.y
        }
    }
}
