pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The recommended game: its icon and "name已上线 <点击下载>" on a small card that opens the download page
// when tapped, and a close button. Hidden while the game has nothing to show.
Item {
    id: root

    // Null only without the services' composition.
    required property TuiJianGame game

    objectName: "tuiJianGame"
    width: 640
    height: 150
    visible: root.game?.visible ?? false

    Rectangle {
        anchors.fill: parent
        radius: 28
        color: "#d9102230"
        border.color: "#ca8f43"
        border.width: 3
    }

    MouseArea {
        objectName: "tuiJian"
        anchors.fill: parent
        onClicked: root.game?.OnTuiJianClick()
        Accessible.role: Accessible.Link
        Accessible.name: root.game?.gameName.plainText ?? ""
        Accessible.onPressAction: root.game?.OnTuiJianClick()
    }

    Image {
        id: icon
        x: 22
        anchors.verticalCenter: parent.verticalCenter
        width: 110
        height: 110
        visible: root.game?.gameIcon.visible ?? false
        source: root.game?.gameIcon.url ?? ""
        sourceSize.width: 110
        sourceSize.height: 110
        fillMode: Image.PreserveAspectFit
    }

    GameText {
        element: root.game?.gameName ?? null
        anchors.left: icon.visible ? icon.right : parent.left
        anchors.leftMargin: 26
        anchors.right: closeButton.left
        anchors.verticalCenter: parent.verticalCenter
        color: "#fdf6e6"
        elide: Text.ElideRight
    }

    Image {
        id: closeButton
        objectName: "closeTuiJian"
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
        source: "qrc:/images/ui/close.svg"
        sourceSize.width: 72
        sourceSize.height: 72
        scale: closeArea.pressed ? 0.9 : 1
        MouseArea {
            id: closeArea
            anchors.fill: parent
            onClicked: root.game?.OnCloseTuiJianClick()
            Accessible.role: Accessible.Button
            Accessible.name: root.game?.closeTuiJianButton.label ?? ""
            Accessible.onPressAction: root.game?.OnCloseTuiJianClick()
        }
    }
}
