import QtQuick
import Jcyl

// The record screen: the hospital's whole-life ledger, each value beside its caption, the title (the grade
// and running time, or the completion), the frozen mark once completed, and the way back to the slots.
StaffFrame {
    id: root

    readonly property TongGuanPanel screen: GameManager.screens.tongGuanPanel
    readonly property real lineStep: 38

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

        Flickable {
            anchors.fill: parent
            anchors.margins: 30
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            contentHeight: values.height

            GameText {
                element: root.screen.tongJiCaptionText
                x: 20
                lineHeightMode: Text.FixedHeight
                lineHeight: root.lineStep
            }
            GameText {
                id: values
                element: root.screen.tongJiValueText
                anchors.right: parent.right
                anchors.rightMargin: 20
                lineHeightMode: Text.FixedHeight
                lineHeight: root.lineStep
            }
        }
    }

    // The frozen mark, stamped beside the title.
    Rectangle {
        visible: root.screen.dongJieFlg.visible
        anchors.right: box.right
        anchors.rightMargin: 10
        y: -100
        z: 2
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
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 320
        height: 124
        label: root.screen.tuiChuCunDangButton.label
        visible: root.screen.tuiChuCunDangButton.visible
        onClicked: root.screen.OnTuiChuCunDangButtonClick()
    }
}
