pragma ComponentBehavior: Bound
import QtQuick

// Shown instead of the game when its packaged data or its save file cannot be used: the message names the
// resource (row and column) or the file, as the program also prints it.
Rectangle {
    id: root

    property string message
    // A page cannot close itself: the browser build shows no quit button.
    property bool canQuit: true

    color: "#0b1220"

    // The game may not have started far enough for its layout scaler, so the box scales itself.
    Item {
        width: 1080
        height: 1920
        scale: Math.min(root.width / 1080, root.height / 1920)
        anchors.centerIn: parent

        BorderImage {
            anchors.centerIn: parent
            width: 920
            height: 900
            border { left: 60; right: 60; top: 60; bottom: 60 }
            source: "qrc:/images/ui/dialog_frame.svg"

            Text {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 70 }
                text: "游戏无法启动"
                textFormat: Text.PlainText
                color: "#ff6b6b"
                font.pixelSize: 56
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 70; topMargin: 180 }
                text: root.message
                textFormat: Text.PlainText
                color: "#fdf6e6"
                font.pixelSize: 40
                wrapMode: Text.WrapAnywhere
            }
            GameButton {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 70 }
                width: 300
                height: 120
                objectName: "quitButton"
                visible: root.canQuit
                label: "退  出"
                onClicked: Qt.quit()
            }
        }
    }
}
