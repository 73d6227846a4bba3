import QtQuick
import Jcyl

// The choice of a recruitment kind: one card per kind with what it lasts and costs.
StaffFrame {
    id: root

    readonly property ZhaoPinTypePanel screen: GameManager.staff.zhaoPinTypePanel

    panel: screen
    title: screen.titleText
    frameHeight: 1040
    frameTop: 380

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        spacing: 40
        Repeater {
            model: root.screen.zhaoPinTypeButtonList
            BorderImage {
                id: card
                required property UiButton modelData
                required property int index
                width: 860
                height: 230
                border { left: 32; right: 32; top: 32; bottom: 32 }
                source: "qrc:/images/ui/text_box.svg"

                GameButton {
                    x: 30
                    anchors.verticalCenter: parent.verticalCenter
                    width: 320
                    height: 130
                    label: card.modelData.label
                    fontSize: 46
                    onClicked: root.screen.OnZhaoPinButtonClick(card.index + 1)
                }
                GameText {
                    element: root.screen.zhaoPinTypeTextList[card.index]
                    x: 390
                    width: 440
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignLeft
                    lineHeight: 1.2
                }
            }
        }
    }
}
