pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The choice of a recruitment kind: one card per kind with what it lasts and costs.
StaffFrame {
    id: root

    readonly property ZhaoPinTypePanel screen: GameManager.staff.zhaoPinTypePanel

    objectName: "ZhaoPinTypePanel"
    panel: screen
    title: screen.titleText
    frameHeight: 1040
    frameTop: 380

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        spacing: 40
        Repeater {
            // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each button.
            model: root.screen.zhaoPinTypeButtonList // qmllint disable type
            BorderImage {
                id: card
                required property UiButton modelData
                required property int index
                width: 860
                height: 230
                border { left: 32; right: 32; top: 32; bottom: 32 }
                source: "qrc:/images/ui/text_box.svg"

                GameButton {
                    objectName: "zhaoPinTypeButtonList" + card.index
                    x: 30
                    anchors.verticalCenter: parent.verticalCenter
                    width: 320
                    height: 130
                    label: card.modelData.label
                    fontSize: 46
                    onClicked: root.screen.OnZhaoPinButtonClick(card.index + 1)
                    ElementAnchor { element: card.modelData }
                }
                GameText {
                    // Qt 6.4's tooling describes no QList<QObject*>; the texts are UiText, one a kind.
                    element: root.screen.zhaoPinTypeTextList[card.index] // qmllint disable type
                    x: 390
                    width: 440
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignLeft
                    lineHeight: 1.2
                    // Qt 6.4's tooling describes no QList<QObject*>; the texts are UiText, one a kind.
                    ElementAnchor { element: root.screen.zhaoPinTypeTextList[card.index] } // qmllint disable type
                }
            }
        }
    }
}
