pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// One grave disease of ultimate research or of the children's care fund: its name, the state of its
// research or fund, and its description. Like GameText, it draws nothing once its texts have gone with
// the list that held them.
BorderImage {
    id: root

    required property UiText nameText
    required property UiText stateText
    required property UiText descriptionText
    // The list's cell height; the card grows beyond it to hold its whole description.
    property real minimumHeight: 0
    signal clicked()

    height: Math.max(minimumHeight, description.y + description.height + 24)

    border { left: 32; right: 32; top: 32; bottom: 32 }
    source: "qrc:/images/ui/text_box.svg"
    scale: area.pressed ? 0.98 : 1

    // An entry of the list: named by its disease, described by the state of its research or fund.
    Accessible.role: Accessible.ListItem
    Accessible.name: root.nameText?.plainText ?? ""
    Accessible.description: root.stateText?.plainText ?? ""
    Accessible.onPressAction: root.clicked()

    GameText {
        id: name
        element: root.nameText
        x: 36
        y: 24
    }
    GameText {
        id: state
        element: root.stateText
        x: 36
        y: name.y + name.height + 8
    }
    Rectangle {
        x: 36
        y: state.y + state.height + 12
        width: parent.width - 72
        height: 2
        color: "#4d7fb8c2"
    }
    GameText {
        id: description
        element: root.descriptionText
        x: 36
        y: state.y + state.height + 26
        width: parent.width - 72
        lineHeight: 1.15
    }
    MouseArea {
        id: area
        anchors.fill: parent
        // A card without its entry has nothing to open.
        enabled: root.nameText !== null
        onClicked: root.clicked()
    }
}
