pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The purchasing screen, regular or black market: the department tabs beside the offers of the selected
// department, two to a row; on the black market the note of when its offers change. Its close button
// returns to the function menu.
StaffFrame {
    id: root

    readonly property CaiGouPanel screen: GameManager.operations.caiGouPanel

    objectName: "CaiGouPanel"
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

    GameScrollView {
        view: root.screen.scrollView
        x: tabs.width
        y: hint.visible ? hint.height + 20 : 0
        width: parent.width - x + 20
        height: parent.height - y
        grownHeight: sheBeiGrid.height

        Grid {
            id: sheBeiGrid
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            columnSpacing: root.screen.gridLayoutGroup.spacingX
            rowSpacing: root.screen.gridLayoutGroup.spacingY
            Repeater {
                // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each item.
                model: root.screen.sheBeiList // qmllint disable type
                PreSheBeiItemView {
                    required property PreSheBeiItem modelData
                    required property int index
                    objectName: "PreSheBeiItem" + index
                    item: modelData
                    width: root.screen.gridLayoutGroup.cellWidth
                    minimumHeight: root.screen.gridLayoutGroup.cellHeight
                }
            }
        }
    }
}
