pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The record screen: the hospital's whole-life ledger, each value beside its caption, the title (the grade
// and running time, or the completion), the frozen mark once completed, and the way back to the slots.
StaffFrame {
    id: root

    readonly property TongGuanPanel screen: GameManager.screens.tongGuanPanel

    objectName: "TongGuanPanel"
    panel: screen
    title: screen.titleText
    frameWidth: 1000
    frameHeight: 1680
    frameTop: 190

    BorderImage {
        id: box
        width: parent.width
        height: parent.height - 160
        border { left: 32; right: 32; top: 32; bottom: 32 }
        source: "qrc:/images/ui/text_box.svg"

        // The ledger scrolls when its lines outgrow the box (a large text size).
        Flickable {
            anchors.fill: parent
            anchors.topMargin: 12
            anchors.bottomMargin: 12
            clip: true
            contentWidth: width
            contentHeight: values.y + values.height + 18
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height

            CaptionedValues {
                id: values
                element: root.screen.tongJiValueText
                x: 50
                y: 18
                // The values end at the box's right edge; the longest is about 340 wide.
                valueX: box.width - 100 - 340 * GameManager.textScale
                lineStep: 38
            }
        }
    }

    // The frozen mark, stamped left of the title: on its right the close button would cover it.
    Rectangle {
        visible: root.screen.dongJieFlg.visible
        anchors.left: box.left
        anchors.leftMargin: -16
        y: -100
        width: stamp.implicitWidth + 36
        height: stamp.implicitHeight + 16
        rotation: -12
        color: "transparent"
        border.color: root.screen.dongJieFlg.color
        border.width: 4
        radius: 12
        GameText {
            id: stamp
            element: root.screen.dongJieFlg
            anchors.centerIn: parent
            font.bold: true
            font.letterSpacing: 4
        }
    }

    GameButton {
        objectName: "tuiChuCunDangButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 320
        height: 124
        label: root.screen.tuiChuCunDangButton.label
        visible: root.screen.tuiChuCunDangButton.visible
        onClicked: root.screen.OnTuiChuCunDangButtonClick()
    }
}
