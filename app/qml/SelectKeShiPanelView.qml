pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The department chooser: seven buttons, each with the department's doctors on duty.
StaffFrame {
    id: root

    readonly property SelectKeShiPanel screen: GameManager.staff.selectKeShiPanel

    objectName: "SelectKeShiPanel"
    panel: screen
    title: screen.titleText
    frameWidth: 760
    frameHeight: 1320
    frameTop: 300

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        spacing: 26
        Repeater {
            // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each label.
            model: root.screen.keShiButtonTextList // qmllint disable type
            GameButton {
                id: button
                required property UiText modelData
                required property int index
                objectName: "keShiButtonTextList" + index
                width: 560
                height: 130
                faceInset: 4
                onClicked: root.screen.OnKeShiButtonClick(index + 1)
                GameText {
                    element: button.modelData
                    anchors.centerIn: parent
                }
            }
        }
    }
}
