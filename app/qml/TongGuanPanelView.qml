import QtQuick
import Jcyl

// The record screen: the hospital's whole-life ledger, each value beside its caption, the title (the grade
// and running time, or the completion), the frozen mark once completed, and the way back to the slots.
StaffFrame {
    id: root

    readonly property TongGuanPanel screen: GameManager.screens.tongGuanPanel
    readonly property real lineStep: 40

    panel: screen
    title: screen.titleText
    frameWidth: 1000
    frameHeight: 1740
    frameTop: 150

    GameText {
        element: root.screen.dongJieFlg
        anchors.right: parent.right
        y: -30
        rotation: -12
        font.bold: true
    }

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
