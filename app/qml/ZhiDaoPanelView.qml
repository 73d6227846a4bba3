pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The beginner's guide over every screen and dialog: the screen dimmed except the step's target, a ring
// around it and the finger pointing at it. Only the overlay takes a tap, lying on the target (a step with
// a button) or on the whole screen (a tap-anywhere step); the dimmed rest swallows every other tap.
Item {
    id: root

    readonly property ZhiDaoPanel screen: GameManager.screens.zhiDaoPanel
    readonly property PreZhiDaoItem item: screen.currentItem
    readonly property UiGroup overlay: screen.zhiDaoButton
    readonly property UiGroup hole: item !== null ? item.clickButtonTransform : overlay

    // The centre of a group relative to the canvas centre, y up, as the top-left corner of its rectangle.
    function leftOf(g: UiGroup): real { return width / 2 + g.x - g.width / 2 }
    function topOf(g: UiGroup): real { return height / 2 - g.y - g.height / 2 }

    objectName: "ZhiDaoPanel"
    anchors.fill: parent
    // Above the dialog and the notices too: the guide points at dialog buttons as well.
    z: 2147483647
    visible: screen.isOpen && item !== null

    Item {
        id: mask
        readonly property real holeLeft: Math.max(0, root.leftOf(root.hole))
        readonly property real holeTop: Math.max(0, root.topOf(root.hole))
        readonly property real holeRight: Math.min(root.width, holeLeft + root.hole.width)
        readonly property real holeBottom: Math.min(root.height, holeTop + root.hole.height)
        anchors.fill: parent

        Repeater {
            // Above, below, left and right of the target.
            model: [Qt.rect(0, 0, root.width, mask.holeTop),
                    Qt.rect(0, mask.holeBottom, root.width, root.height - mask.holeBottom),
                    Qt.rect(0, mask.holeTop, mask.holeLeft, mask.holeBottom - mask.holeTop),
                    Qt.rect(mask.holeRight, mask.holeTop, root.width - mask.holeRight,
                            mask.holeBottom - mask.holeTop)]
            Rectangle {
                required property rect modelData
                x: modelData.x
                y: modelData.y
                width: Math.max(0, modelData.width)
                height: Math.max(0, modelData.height)
                color: "#b3050a14"
                // Swallows every tap beside the target; nothing to press.
                MouseArea {
                    anchors.fill: parent
                    Accessible.ignored: true
                }
            }
        }
    }

    Rectangle {
        x: mask.holeLeft - 8
        y: mask.holeTop - 8
        width: mask.holeRight - mask.holeLeft + 16
        height: mask.holeBottom - mask.holeTop + 16
        radius: 24
        color: "transparent"
        border.color: "#f6dc9c"
        border.width: 5
    }

    MouseArea {
        objectName: "zhiDaoButton"
        x: root.leftOf(root.overlay)
        y: root.topOf(root.overlay)
        width: root.overlay.width
        height: root.overlay.height
        onClicked: root.screen.OnZhiDaoButtonClick()
        // It presses the step's target, or goes on from a step shown over everything.
        Accessible.role: Accessible.Button
        Accessible.name: root.screen.zhiDaoButtonName
        Accessible.onPressAction: root.screen.OnZhiDaoButtonClick()
    }

    Image {
        readonly property UiGroup tip: root.item !== null ? root.item.shouZhiTransfrom : root.overlay
        // The finger's tip is at the top of the picture.
        x: root.width / 2 + tip.x - width / 2
        y: root.height / 2 - tip.y
        width: 120
        height: 160
        transformOrigin: Item.Top
        rotation: root.item !== null ? root.item.shouZhiRotation : 0
        source: "qrc:/images/ui/finger.svg"
        sourceSize.width: 120
        sourceSize.height: 160
    }
}
