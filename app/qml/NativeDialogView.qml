pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The phone's native two-button dialog, as the system draws it over the whole window: plain, light and
// unscaled by the game's canvas, so that it is never taken for one of the game's own dialogs. Its buttons
// answer the receiver with their index, as the native layer does.
Item {
    id: root

    readonly property DialogController dialog: GameManager.services.dialogController
    // One density-independent unit of a 360-unit-wide phone screen.
    readonly property real unit: Math.min(width, height * 9 / 16) / 360

    objectName: "DialogController"
    anchors.fill: parent
    visible: root.dialog.isOpen

    Rectangle {
        anchors.fill: parent
        color: "#8c000000"
        // Nothing under the dialog can be pressed.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }
    }

    Rectangle {
        id: box
        anchors.centerIn: parent
        width: 300 * root.unit
        height: content.height + 24 * root.unit
        radius: 4 * root.unit
        color: "#fafafa"

        Column {
            id: content
            x: 24 * root.unit
            y: 24 * root.unit
            width: box.width - 48 * root.unit
            spacing: 16 * root.unit

            Text {
                width: parent.width
                text: root.dialog.title
                textFormat: Text.PlainText
                font.pixelSize: 20 * root.unit
                font.weight: Font.Medium
                color: "#202124"
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                text: root.dialog.message
                textFormat: Text.PlainText
                font.pixelSize: 15 * root.unit
                lineHeight: 1.25
                color: "#5f6368"
                wrapMode: Text.Wrap
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: -16 * root.unit
                spacing: 8 * root.unit
                Repeater {
                    model: [root.dialog.leftButton, root.dialog.rightButton]
                    Rectangle {
                        id: button
                        required property string modelData
                        required property int index
                        objectName: index === 0 ? "leftButton" : "rightButton"
                        width: label.implicitWidth + 24 * root.unit
                        height: 36 * root.unit
                        radius: 2 * root.unit
                        color: area.pressed ? "#1f1a73e8" : "transparent"
                        Accessible.role: Accessible.Button
                        Accessible.name: button.modelData
                        Accessible.onPressAction: root.dialog.OnDialogPopUpCallBack(String(button.index))
                        Text {
                            id: label
                            anchors.centerIn: parent
                            text: button.modelData
                            textFormat: Text.PlainText
                            font.pixelSize: 14 * root.unit
                            font.weight: Font.Medium
                            font.letterSpacing: 0.5 * root.unit
                            color: "#1a73e8"
                        }
                        MouseArea {
                            id: area
                            anchors.fill: parent
                            onClicked: root.dialog.OnDialogPopUpCallBack(String(button.index))
                        }
                    }
                }
            }
        }
    }
}
