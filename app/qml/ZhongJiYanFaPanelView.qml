pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// Ultimate research: the department tabs, each with its research level, beside the department's grave
// diseases, each with its description and the state of its research or patent. A tap on a disease asks
// what its state allows. Its close button returns to the function menu.
StaffFrame {
    id: root

    readonly property ZhongJiYanFaPanel screen: GameManager.operations.zhongJiYanFaPanel

    objectName: "ZhongJiYanFaPanel"
    panel: screen
    title: screen.titleText
    frameWidth: 1060
    frameHeight: 1680
    frameTop: 190

    KeShiYeQianView {
        id: tabs
        manager: root.screen.keShiYeQianManager
        x: -20
        y: 0
    }

    GameScrollView {
        view: root.screen.scrollView
        x: tabs.width
        width: parent.width - x + 20
        height: parent.height
        grownHeight: entries.height

        Column {
            id: entries
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: root.screen.gridLayoutGroup.spacingY
            Repeater {
                // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each entry.
                model: root.screen.zhongJiItemGoList // qmllint disable type
                ZhongJiItemView {
                    required property PreZhongJiItem modelData
                    required property int index
                    objectName: "PreZhongJiItem" + index
                    nameText: modelData?.zhongJiNameText ?? null
                    stateText: modelData?.yanFaJinDuText ?? null
                    descriptionText: modelData?.zhongJiMiaoShuText ?? null
                    width: 770
                    minimumHeight: root.screen.gridLayoutGroup.cellHeight
                    onClicked: modelData.OnZhongJiClick()
                }
            }
        }
    }
}
