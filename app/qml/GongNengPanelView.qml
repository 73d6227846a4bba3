pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The function menu over the main screen: six functions in two columns and the close button. A function
// whose screen is not open yet is grey; one behind a grade gate answers with its refusal.
Item {
    id: root

    readonly property GongNengPanel panel: GameManager.screens.gongNengPanel

    objectName: "GongNengPanel"
    anchors.fill: parent
    visible: panel.isOpen
    z: panel.openOrder

    ModalShade {}

    BorderImage {
        id: frame
        // It stands where the bottom bar was, so a refusal over it leaves the functions in sight.
        width: 940
        height: 700
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 110
        border { left: 64; right: 64; top: 64; bottom: 64 }
        source: "qrc:/images/ui/dialog_frame.svg"

        GameText {
            element: root.panel.titleText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 56
            font.letterSpacing: 8
            styleColor: "#8a5a22"
        }

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 170
            columns: 2
            columnSpacing: 40
            rowSpacing: 36

            Repeater {
                model: [
                    { button: root.panel.caiGouButton, name: "caiGouButton", icon: "KeShi", press: () => root.panel.OnCaiGouButtonClick() },
                    { button: root.panel.heiShiButton, name: "heiShiButton", icon: "GongNeng", press: () => root.panel.OnHeiShiButtonClick() },
                    { button: root.panel.baoBiaoButton, name: "baoBiaoButton", icon: "RenWu", press: () => root.panel.OnBaoBiaoButtonClick() },
                    { button: root.panel.guanAiErTongButton, name: "guanAiErTongButton", icon: "RenYuan", press: () => root.panel.OnGuanAiErTongClick() },
                    { button: root.panel.zhongJiYanFaButton, name: "zhongJiYanFaButton", icon: "MuBiao", press: () => root.panel.OnZhongJiYanFaClick() },
                    { button: root.panel.jiShuYanJiuZhongXinButton, name: "jiShuYanJiuZhongXinButton", icon: "DaiKaiFang", press: () => root.panel.OnJiShuYanJiuZhongXinClick() }
                ]
                GameButton {
                    required property var modelData
                    objectName: modelData.name
                    width: 380
                    height: 130
                    label: modelData.button.label
                    visible: modelData.button.visible
                    enabled: modelData.button.enabled
                    locked: modelData.button.locked
                    fontSize: 42
                    onClicked: modelData.press()
                }
            }
        }
    }

    // Inside the frame's corner, so that it covers none of the side buttons' labels.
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
            onClicked: root.panel.OnBackButtonClick()
            Accessible.role: Accessible.Button
            Accessible.name: root.panel.backButton.label
            Accessible.onPressAction: root.panel.OnBackButtonClick()
        }
    }
}
