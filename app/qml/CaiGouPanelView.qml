import QtQuick
import Jcyl

// The purchasing screen, regular or black market: the department tabs beside the offers of the selected
// department, two to a row; on the black market the note of when its offers change. Its close button
// returns to the function menu.
StaffFrame {
    id: root

    readonly property CaiGouPanel screen: GameManager.operations.caiGouPanel

    panel: screen
    title: screen.caiGouTitleText
    frameWidth: 1060
    frameHeight: 1680
    frameTop: 190

    KeShiYeQianView {
        id: tabs
        manager: root.screen.keShiYeQianManager
        x: -20
        y: 0
    }

    GameText {
        id: hint
        element: root.screen.heiShiShuaXinTiShiText
        visible: root.screen.heiShiShuaXinTiShiGo.visible
        x: tabs.width + 10
        width: parent.width - x
        wrapMode: Text.Wrap
    }

    Flickable {
        id: list
        readonly property UiScrollView view: root.screen.scrollView
        x: tabs.width
        y: hint.visible ? hint.height + 20 : 0
        width: parent.width - x + 20
        height: parent.height - y
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: view.contentHeight
        contentY: view.scrollPosition
        onContentYChanged: if (view.scrollPosition !== contentY) view.scrollPosition = contentY

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            columnSpacing: root.screen.gridLayoutGroup.spacingX
            rowSpacing: root.screen.gridLayoutGroup.spacingY
            Repeater {
                model: root.screen.sheBeiList
                PreSheBeiItemView {
                    required property PreSheBeiItem modelData
                    item: modelData
                    width: root.screen.gridLayoutGroup.cellWidth
                    height: root.screen.gridLayoutGroup.cellHeight
                }
            }
        }
    }
}
