import QtQuick
import Jcyl

// The notices and the dialog above every screen, in the order they cover each other.
Item {
    anchors.fill: parent

    PromptPanelView {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 190
    }
    SelectPanelView {}
    WaitPanelView {}
    MovePromptPanelView {}
}
