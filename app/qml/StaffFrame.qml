pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The frame of a staff screen over the dimmed game: a title, the screen's content and the close button,
// which is the screen's back button.
Item {
    id: root

    property BasePanel panel: null
    property UiText title: null
    property real frameWidth: 1000
    property real frameHeight: 1640
    property real frameTop: 200
    default property alias content: body.data

    anchors.fill: parent
    visible: panel !== null && panel.isOpen
    // The modal screen opened last lies on top, whichever subsystem drew it.
    z: panel !== null ? panel.openOrder : 0

    ModalShade { id: shade }

    BorderImage {
        id: frame
        width: root.frameWidth
        // Shorter when the top bar grows, so that the frame's foot stays on the screen.
        height: Math.min(root.frameHeight, root.height - y - 20)
        anchors.horizontalCenter: parent.horizontalCenter
        // Clear of the main screen's top bar, which grows with the text size.
        y: GameManager.screens.mainPanel.isActive ? Math.max(root.frameTop, shade.topBarBottom + 10) : root.frameTop
        border { left: 64; right: 64; top: 64; bottom: 64 }
        source: "qrc:/images/ui/dialog_frame.svg"
        // The frame, for the beginner's guide, which leaves a screen it asks the player to read undimmed.
        ElementAnchor { element: root.panel?.panelGo ?? null }

        // A screen without a title draws none.
        GameText {
            id: titleText
            element: root.title
            anchors.horizontalCenter: parent.horizontalCenter
            // Clear of the close button; a long title (a grade and a date) wraps.
            width: Math.min(implicitWidth, parent.width - 260)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            y: 50
            // A title that keeps its words has a joiner after every character, which takes the spacing too.
            font.letterSpacing: root.title?.keepsWords ? 4 : 8
            styleColor: "#8a5a22"
        }

        Item {
            id: body
            anchors.fill: parent
            // Under the title, however tall the text size makes it.
            anchors.topMargin: titleText.visible ? Math.max(140, titleText.y + titleText.height + 8) : 140
            anchors.leftMargin: 50
            anchors.rightMargin: 50
            anchors.bottomMargin: 50
        }
    }

    // Inside the frame's corner, so that it covers nothing of the screen beside it.
    Image {
        x: frame.x + frame.width - width - 22
        y: frame.y + 22
        width: 96
        height: 96
        source: "qrc:/images/ui/close.svg"
        sourceSize.width: 96
        sourceSize.height: 96
        scale: closeArea.pressed ? 0.9 : 1
        MouseArea {
            id: closeArea
            objectName: "closeButton"
            anchors.fill: parent
            onClicked: if (root.panel) root.panel.OnBackButtonClick()
            // An icon: named after what it does, the screen's back button.
            Accessible.role: Accessible.Button
            Accessible.name: root.panel?.backButton.label ?? ""
            Accessible.onPressAction: if (root.panel) root.panel.OnBackButtonClick()
        }
        ElementAnchor { element: root.panel !== null ? root.panel.backButton : null }
    }
}
