pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The notices and the dialog above every screen, in the order they cover each other.
Item {
    anchors.fill: parent
    // Above every screen, however many modal screens have opened.
    z: 2147483647

    PromptPanelView {
        anchors.horizontalCenter: parent.horizontalCenter
        // 10 under the main screen's top bar (ModalShade.topBarBottom), which grows with the text size.
        y: 84 + 106 * GameManager.textScale
    }
    LazyScreen { shown: GameManager.selectPanel.isOpen; source: "SelectPanelView.qml" }
    LazyScreen { shown: GameManager.waitPanel.visible; source: "WaitPanelView.qml" }
    LazyScreen { shown: GameManager.movePromptPanel.visible; source: "MovePromptPanelView.qml" }
}
