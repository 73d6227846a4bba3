pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// A department tab bar: a column of tabs with the department's name and its count or level, the
// selected one lit. The screen that shows it hands in its manager.
Item {
    id: root

    property KeShiYeQianManager manager: null

    width: manager ? manager.yeQianGridRectTransform.width : 0
    height: manager ? manager.yeQianGridRectTransform.height : 0

    Column {
        spacing: root.manager ? root.manager.yeQianGridLayout.spacingY : 0
        Repeater {
            // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each tab.
            model: root.manager ? root.manager.keShiYeQianGoList : [] // qmllint disable type
            Item {
                id: tab
                required property PreKeShiYeQianItem modelData
                required property int index
                objectName: "keShiYeQianGoList" + index
                // A tab: its department's name and count or level; selected while lit.
                Accessible.role: Accessible.PageTab
                Accessible.name: tab.modelData.keShiNameText.plainText
                Accessible.selected: tab.modelData.yeQianImageGo.visible
                Accessible.onPressAction: tab.modelData.OnYeQianClick()
                width: root.manager ? root.manager.yeQianGridLayout.cellWidth : 0
                height: root.manager ? root.manager.yeQianGridLayout.cellHeight : 0
                BorderImage {
                    anchors.fill: parent
                    border { left: 30; right: 30; top: 30; bottom: 30 }
                    source: tab.modelData.yeQianImageGo.visible ? "qrc:/images/MainPanel/YeQianXuanZhong.svg"
                                                                : "qrc:/images/MainPanel/YeQian.svg"
                }
                GameText {
                    element: tab.modelData.keShiNameText
                    anchors.centerIn: parent
                    lineHeight: 1.05
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: tab.modelData.OnYeQianClick()
                }
            }
        }
    }
}
