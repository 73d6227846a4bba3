pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The children's care fund: the special fund of each grave childhood disease with its size, those not
// yet full first. A tap asks whether to found the fund or donate to it. Its close button returns to the
// function menu.
StaffFrame {
    id: root

    readonly property GuanAiErTongPanel screen: GameManager.operations.guanAiErTongPanel

    objectName: "GuanAiErTongPanel"
    panel: screen
    title: screen.titleText
    frameWidth: 1060
    frameHeight: 1680
    frameTop: 190

    GameScrollView {
        view: root.screen.scrollView
        width: parent.width
        height: parent.height
        grownHeight: entries.height

        Column {
            id: entries
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: root.screen.gridLayoutGroup.spacingY
            Repeater {
                // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each entry.
                model: root.screen.erTongJiBingItemGoList // qmllint disable type
                ZhongJiItemView {
                    required property PerErTongJiBingItem modelData
                    required property int index
                    objectName: "PerErTongJiBingItem" + index
                    nameText: modelData?.zhongJiNameText ?? null
                    stateText: modelData?.jiJingZhuangTaiText ?? null
                    descriptionText: modelData?.zhongJiMiaoShuText ?? null
                    width: 960
                    minimumHeight: root.screen.gridLayoutGroup.cellHeight
                    onClicked: modelData.OnZhongJiClick()
                }
            }
        }
    }
}
