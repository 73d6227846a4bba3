pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The dialog, the waiting panel and the toast above every screen, in the order they cover each other.
// The tips' notice line is the main screen's (MainPanelView): it never covers a modal screen.
Item {
    objectName: "ScreenLayers"
    anchors.fill: parent
    // Above every screen, however many modal screens have opened.
    z: 2147483647

    // The questions of the running hospital come in the middle of its days: the dialog's view is ready
    // before the first.
    LazyScreen {
        shown: GameManager.selectPanel.isOpen
        prepare: GameManager.screens.mainPanel.isActive
        source: "SelectPanelView.qml"
    }
    LazyScreen { shown: GameManager.waitPanel.visible; source: "WaitPanelView.qml" }
    LazyScreen { shown: GameManager.movePromptPanel.visible; source: "MovePromptPanelView.qml" }
}
