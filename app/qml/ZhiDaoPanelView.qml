pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The beginner's guide over every screen and dialog: the screen dimmed except the step's target (and the
// panel the step asks the player to read), a ring around the target, the finger pointing at it and the
// step's caption clear of both. Only the overlay takes a tap, lying on the target (a step with a button)
// or on the whole screen (a tap-anywhere step); the rest swallows every other tap.
Item {
    id: root

    readonly property ZhiDaoPanel screen: GameManager.screens.zhiDaoPanel
    readonly property PreZhiDaoItem item: screen.currentItem
    readonly property UiGroup overlay: screen.zhiDaoButton
    readonly property UiGroup target: item !== null ? item.clickButtonTransform : overlay
    readonly property UiGroup hole: item !== null ? item.yueDuTransform : overlay
    // Room between the target and the ring's inner edge.
    readonly property real ringRoom: 10
    readonly property real ringWidth: 5
    readonly property real margin: 16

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
            // Above, below, left and right of the target, or of the panel the step asks to be read.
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
            }
        }
        // Swallows every tap but the overlay's; nothing to press.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }
    }

    Rectangle {
        id: ring
        objectName: "zhiDaoRing"
        readonly property real outset: root.ringRoom + root.ringWidth
        x: root.leftOf(root.target) - outset
        y: root.topOf(root.target) - outset
        width: root.target.width + 2 * outset
        height: root.target.height + 2 * outset
        radius: 24
        color: "transparent"
        border.color: "#f6dc9c"
        border.width: root.ringWidth
    }

    MouseArea {
        objectName: "zhiDaoButton"
        x: root.leftOf(root.overlay)
        y: root.topOf(root.overlay)
        width: root.overlay.width
        height: root.overlay.height
        // On a question, a tap counts once the question takes taps, as on the dialog itself.
        onClicked: if (!root.screen.onDialog || GameManager.selectPanel.tapsArmed) root.screen.OnZhiDaoButtonClick()
        // It presses the step's target, or goes on from a step shown over everything.
        Accessible.role: Accessible.Button
        Accessible.name: root.screen.zhiDaoButtonName
        Accessible.onPressAction: root.screen.OnZhiDaoButtonClick()
    }

    Image {
        id: finger
        objectName: "shouZhiTransfrom"
        readonly property UiGroup tip: root.item !== null ? root.item.shouZhiTransfrom : root.overlay
        // Pointing up from below the target, or down from above it (turned half round).
        readonly property bool fromBelow: root.item === null || root.item.shouZhiRotation < 90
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

    // The caption, clear of the ring and the finger's whole travel: above (or below) the panel the step
    // asks to be read and all the rest it shows, so that nothing to be read is covered; where that leaves
    // no room, above or below the ring and finger, then beside the ring.
    Rectangle {
        id: caption
        objectName: "shuoMingBox"
        // The finger rests 20 to 60 short of the target's centre and reaches 160 beyond that.
        readonly property real centreX: root.leftOf(root.target) + root.target.width / 2
        readonly property real centreY: root.height / 2 - root.target.y
        readonly property real blockTop: Math.min(ring.y, finger.fromBelow ? ring.y : centreY - 220)
        readonly property real blockBottom: Math.max(ring.y + ring.height, finger.fromBelow ? centreY + 220 : 0)
        readonly property real focusTop: Math.min(blockTop, mask.holeTop)
        readonly property real focusBottom: Math.max(blockBottom, mask.holeBottom)
        readonly property real gap: 16
        readonly property real besideY: centreY - height / 2
        readonly property real middleX: centreX - width / 2
        // Each place as its left and top edge.
        readonly property var places: [Qt.point(middleX, focusTop - gap - height), Qt.point(middleX, focusBottom + gap),
                                       Qt.point(middleX, blockTop - gap - height), Qt.point(middleX, blockBottom + gap),
                                       Qt.point(ring.x - gap - width, besideY),
                                       Qt.point(ring.x + ring.width + gap, besideY)]
        readonly property point spot: place()
        function fits(p: point): bool {
            return p.x >= root.margin && p.x + width <= root.width - root.margin && p.y >= root.margin
                && p.y + height <= root.height - root.margin
        }
        function clamped(p: point): point {
            return Qt.point(Math.max(root.margin, Math.min(p.x, root.width - root.margin - width)),
                            Math.max(root.margin, Math.min(p.y, root.height - root.margin - height)))
        }
        // A place centred on the target may be moved sideways into the window; one beside it may not.
        function place(): point {
            for (let i = 0; i < places.length; ++i) {
                const p = places[i].x === middleX ? Qt.point(clamped(places[i]).x, places[i].y) : places[i]
                if (fits(p)) return p
            }
            return clamped(places[2])
        }

        visible: root.item !== null
        width: Math.min(shuoMing.implicitWidth + 56, root.width - 2 * root.margin)
        height: shuoMing.implicitHeight + 32
        x: spot.x
        y: spot.y
        radius: 20
        color: "#e60b1a2e"
        border.color: "#ca8f43"
        border.width: 3

        GameText {
            id: shuoMing
            objectName: "shuoMingText"
            element: root.item !== null ? root.item.shuoMingText : null
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
