pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// Renaming a doctor: a field of at most ten characters with its hint, then cancel and confirm in the order
// of every dialog's buttons.
StaffFrame {
    id: root

    readonly property EditRenYuanNamePanel screen: GameManager.staff.editRenYuanNamePanel

    objectName: "EditRenYuanNamePanel"
    panel: screen
    title: screen.titleText
    frameWidth: 860
    frameHeight: 580
    frameTop: 560

    BorderImage {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        width: 640
        height: 120
        border { left: 32; right: 32; top: 32; bottom: 32 }
        source: "qrc:/images/ui/text_box.svg"

        TextInput {
            id: nameInput
            objectName: "nameInputField"
            anchors.fill: parent
            anchors.leftMargin: 36
            anchors.rightMargin: 36
            verticalAlignment: TextInput.AlignVCenter
            horizontalAlignment: TextInput.AlignHCenter
            font.pixelSize: 52 * GameManager.textScale
            color: "#fdf6e6"
            selectionColor: "#23806f"
            // A text field, named by the screen's title.
            Accessible.role: Accessible.EditableText
            Accessible.name: root.screen.titleText.plainText
            clip: true
            maximumLength: root.screen.maxNameLength
            text: root.screen.nameInputField.text
            onTextEdited: root.screen.nameInputField.text = text
            onAccepted: root.screen.OnCommitButtonClick()
        }
        Rectangle {
            visible: nameInput.text.length === 0 && !nameInput.activeFocus
            anchors.centerIn: parent
            width: 4
            height: 56
            color: "#7fb8c2"
            opacity: 0.6
        }
    }

    GameText {
        element: root.screen.xianZhiText
        anchors.horizontalCenter: parent.horizontalCenter
        y: 160
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 120
        GameButton {
            objectName: "backButton"
            width: 280
            height: 124
            label: root.screen.backButton.label
            onClicked: root.screen.OnBackButtonClick()
        }
        GameButton {
            objectName: "commitButton"
            width: 280
            height: 124
            label: root.screen.commitButton.label
            onClicked: root.screen.OnCommitButtonClick()
        }
    }
}
