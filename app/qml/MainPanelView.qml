pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The main screen: top bar, state indicators, the side buttons, the hint bubbles, the rising fund
// figures and the bottom bar. Every text, picture and switch comes from the screen's view-model.
Item {
    id: root

    readonly property MainPanel panel: GameManager.screens.mainPanel

    objectName: "MainPanel"
    anchors.fill: parent
    visible: panel.isActive

    Image {
        anchors.fill: parent
        source: "qrc:/images/MainPanel/BeiJing.svg"
        sourceSize.width: 1080
        sourceSize.height: 1920
        fillMode: Image.PreserveAspectCrop
        // Swallows taps on the courtyard; nothing to press.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }
    }
    // The building grows with the grade; drawn on the background's canvas, so the two line up.
    Image {
        anchors.fill: parent
        source: root.panel.jianZhuImage.url
        sourceSize.width: 1080
        sourceSize.height: 1920
        fillMode: Image.PreserveAspectCrop
    }

    TopBarLayout {
        id: bar
        barWidth: root.width
    }

    // ---- top bar ----
    BorderImage {
        id: topBar
        x: -8
        y: -40
        width: parent.width + 16
        // Grows with the text size and a name of two lines, so that the funds stay inside the bar.
        height: Math.max(220, coin.y + coin.height + 56)
        border { left: 48; right: 48; top: 48; bottom: 48 }
        source: "qrc:/images/MainPanel/DingLan.svg"
    }
    Image {
        id: emblem
        x: 22
        y: 12
        width: 152
        height: 152
        source: root.panel.yiYuanDengJiImage.url
        sourceSize.width: 152
        sourceSize.height: 152
    }
    GameText {
        id: nameText
        objectName: "yiYuanNameText"
        element: root.panel.yiYuanNameText
        x: bar.nameX
        y: 14
        width: bar.nameWidth
        horizontalAlignment: Text.AlignLeft
        // A long name shrinks to the width, never below its size at the standard text size; beyond that it
        // takes a second line (TopBarLayout).
        fontSizeMode: bar.nameWraps ? Text.FixedSize : Text.HorizontalFit
        minimumPixelSize: bar.standardNameSize
        wrapMode: bar.nameWraps ? Text.Wrap : Text.NoWrap
        color: "#f6dc9c"
        styleColor: "#8a5a22"
    }
    GameText {
        element: root.panel.yiYuanDengJiText
        x: 192
        // The name, grade and funds lines keep their standard spacing times the text size.
        y: 14 + 58 * GameManager.textScale + bar.nameExtra
        horizontalAlignment: Text.AlignLeft
        color: "#fdf6e6"
    }
    Image {
        id: coin
        x: 190
        y: 14 + 106 * GameManager.textScale + bar.nameExtra
        width: 44
        height: 44
        source: "qrc:/images/MainPanel/JinBi.svg"
        sourceSize.width: 44
        sourceSize.height: 44
    }
    GameText {
        id: fundsText
        element: root.panel.yiYuanZiJingText
        anchors.left: coin.right
        anchors.leftMargin: 10
        anchors.verticalCenter: coin.verticalCenter
        horizontalAlignment: Text.AlignLeft
        color: "#fbe7a8"
    }
    BorderImage {
        id: dateBox
        x: parent.width - width - 22
        y: 18
        // As wide as the widest date and tall enough for the freeze or pause line at any text size.
        width: bar.dateBoxWidth
        height: Math.max(140, dateText.height + 24)
        border { left: 30; right: 30; top: 30; bottom: 30 }
        source: "qrc:/images/MainPanel/RiQi.svg"
        GameText {
            id: dateText
            objectName: "yiYuanShiJianText"
            element: root.panel.yiYuanShiJianText
            anchors.centerIn: parent
            lineHeight: 1.1
            ElementAnchor { element: root.panel.yiYuanShiJianText }
        }
    }

    // The tips' notice line, 10 under the top bar; it waits hidden while a modal screen covers the main
    // screen, and the fund figures rise over it.
    PromptPanelView {
        objectName: "promptPanel"
        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.barBottom + 10
    }

    // The rising figures of fund changes, under the funds and clear of the date frame. Each figure in
    // flight has its own lane, two to a row, so that two never overlap; they are drawn over the notice.
    Item {
        id: changeAnchor
        objectName: "ziJinChangeLayer"
        readonly property real laneWidth: 330
        readonly property real rowHeight: 60
        z: 2
        x: 234 + root.panel.changePosition.x
        // Under the funds line, which moves down with the text size.
        y: 240 + 106 * (GameManager.textScale - 1) + bar.nameExtra - root.panel.changePosition.y
        Repeater {
            // A figure that arrives or goes inserts or removes its own row; the others stay as they are.
            model: root.panel.ziJinChangeList
            GameText {
                required property PreZiJinChangeItem modelData
                required property int index
                objectName: "ziJinChangeList" + index
                element: modelData.changeValueText
                x: element.x + (modelData.lane % 2) * changeAnchor.laneWidth
                y: -element.y - height / 2 + Math.floor(modelData.lane / 2) * changeAnchor.rowHeight
                styleColor: "#cc000000"
            }
        }
    }

    // ---- state indicators ----
    Row {
        id: stateRow
        x: 24
        y: Math.max(276, bar.barBottom + 40)
        spacing: 18
        MainIconButton {
            objectName: "jiXianFlgGo"
            element: root.panel.jiXianFlgGo
            icon: "qrc:/images/MainPanel/ZhuangTai/JiXian.svg"
            bare: true
            size: 110
            labelSize: 28
            onClicked: root.panel.OnJiXianButtonClick()
        }
        MainIconButton {
            objectName: "tingYeZhengDunGo"
            element: root.panel.tingYeZhengDunGo
            icon: "qrc:/images/MainPanel/ZhuangTai/TingYe.svg"
            bare: true
            size: 110
            labelSize: 28
            onClicked: root.panel.OnTingYeButtonClick()
        }
        MainIconButton {
            objectName: "shengWangJiangDiGo"
            element: root.panel.shengWangJiangDiGo
            icon: "qrc:/images/MainPanel/ZhuangTai/ShengWang.svg"
            bare: true
            size: 110
            labelSize: 28
            onClicked: root.panel.OnShengWangButtonClick()
        }
        Item {
            visible: root.panel.poChanFlgGo.visible
            width: 110
            height: 152
            Image {
                width: 110
                height: 110
                source: "qrc:/images/MainPanel/ZhuangTai/PoChan.svg"
                sourceSize.width: 110
                sourceSize.height: 110
            }
            GameText {
                element: root.panel.poChanText
                anchors.horizontalCenter: parent.horizontalCenter
                y: 112
                color: "#ff6b6b"
            }
        }
    }

    // ---- left column: goals and ranking ----
    Column {
        x: 24
        y: stateRow.y + 194
        spacing: 26
        MainIconButton {
            objectName: "muBiaoButton"
            element: root.panel.muBiaoButton
            icon: "qrc:/images/MainPanel/Icon/MuBiao.svg"
            onClicked: root.panel.OnMuBiaoButtonClick()
        }
        MainIconButton {
            objectName: "paiHangButton"
            element: root.panel.paiHangButton
            icon: "qrc:/images/MainPanel/Icon/PaiHang.svg"
            onClicked: root.panel.OnPaiHangClick()
        }
    }

    // ---- right column: pause, speed-up, gift, next feature, survey ----
    Column {
        x: parent.width - 150 - 24
        y: Math.max(276, bar.barBottom + 40)
        spacing: 26

        // The pause: time stands still as under a dialog until it is tapped again.
        MainIconButton {
            objectName: "zanTingButton"
            element: root.panel.zanTingButton
            icon: root.panel.zanTingImage.url
            bare: true
            onClicked: root.panel.OnZanTingClick()
        }

        Item {
            width: 150
            height: 196
            visible: root.panel.jiaSuButton.visible
            Item {
                id: jiaSuFace
                width: 150
                height: 150
                scale: jiaSuArea.pressed ? 0.92 : 1
                Image {
                    anchors.fill: parent
                    visible: root.panel.jiaSuButtonGo1.visible
                    source: "qrc:/images/MainPanel/JiaSu/0.svg"
                    sourceSize.width: 150
                    sourceSize.height: 150
                }
                Image {
                    anchors.fill: parent
                    visible: root.panel.jiaSuButtonGo2.visible && root.panel.jiaSuImage.visible
                    source: root.panel.jiaSuImage.url
                    sourceSize.width: 150
                    sourceSize.height: 150
                }
            }
            Text {
                anchors.horizontalCenter: jiaSuFace.horizontalCenter
                anchors.top: jiaSuFace.bottom
                anchors.topMargin: 4
                text: root.panel.jiaSuButton.label
                textFormat: Text.PlainText
                font.pixelSize: 32 * GameManager.textScale
                font.bold: true
                color: root.panel.jiaSuButtonGo2.visible ? "#f6dc9c" : "#fdf6e6"
                style: Text.Outline
                styleColor: "#0b1220"
            }
            MouseArea {
                id: jiaSuArea
                objectName: "jiaSuButton"
                anchors.fill: jiaSuFace
                onClicked: root.panel.OnJiaSuButtonClick()
                // A switch: on while the speed-up look shows.
                Accessible.role: Accessible.CheckBox
                Accessible.name: root.panel.jiaSuButton.label
                Accessible.checkable: true
                Accessible.checked: root.panel.jiaSuButtonGo2.visible
                Accessible.onToggleAction: root.panel.OnJiaSuButtonClick()
                Accessible.onPressAction: root.panel.OnJiaSuButtonClick()
            }
        }

        Item {
            width: 150
            height: 196
            visible: root.panel.liBaoImage.visible
            Image {
                id: gift
                x: root.panel.liBaoImageTransform.x
                y: -root.panel.liBaoImageTransform.y
                width: 150
                height: 150
                source: root.panel.liBaoImage.url
                sourceSize.width: 150
                sourceSize.height: 150
                scale: giftArea.pressed ? 0.92 : 1
            }
            GameText {
                element: root.panel.liBaoText
                anchors.horizontalCenter: parent.horizontalCenter
                y: 154
            }
            MouseArea {
                id: giftArea
                objectName: "liBaoImage"
                width: 150
                height: 150
                onClicked: root.panel.OnLiBaoButtonClick()
                Accessible.role: Accessible.Button
                Accessible.name: root.panel.liBaoText.plainText
                Accessible.onPressAction: root.panel.OnLiBaoButtonClick()
            }
        }

        MainIconButton {
            objectName: "daiKaiFangXiTongButton"
            element: root.panel.daiKaiFangXiTongButton
            icon: "qrc:/images/MainPanel/Icon/DaiKaiFang.svg"
            onClicked: root.panel.OnDaiKaiFangXiTongClick()
        }

        MainIconButton {
            objectName: "youJiangDiaoChaBo"
            element: root.panel.youJiangDiaoChaBo
            icon: "qrc:/images/MainPanel/Icon/DiaoCha.svg"
            onClicked: root.panel.OnYouJiangDiaoChaButtonClick()
        }
    }

    TuiJianGameView {
        game: root.panel.tuiJianGame
        x: 30
        y: 905
        width: 560
    }

    // ---- bubbles ----
    Item {
        id: zhaoPinBubble
        visible: root.panel.zhaoPinTiShiGo.visible
        width: zhaoPinText.width + 60
        height: zhaoPinText.height + 44
        x: (parent.width - width) / 2 + root.panel.zhaoPinTiShiGo.x
        // Over the bottom bar, however tall the bar and the bubble grow with the text size.
        y: Math.min(1390, bottomBar.y - height - 20) - root.panel.zhaoPinTiShiGo.y
        BorderImage {
            anchors.fill: parent
            border { left: 40; right: 40; top: 40; bottom: 40 }
            source: "qrc:/images/MainPanel/QiPao.svg"
        }
        GameText {
            id: zhaoPinText
            element: root.panel.zhaoPinTiShiText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, element.width)
            color: "#3a2a14"
            style: Text.Normal
        }
    }
    // The remark and the workload warning stand on one anchor above the hospital's door (y up): the
    // remark by its centre, the warning by its bottom edge, which the game moves above a remark.
    Item {
        id: bubbleAnchor
        x: parent.width / 2
        y: 1060
        Item {
            visible: root.panel.yiShengYanLunText.visible
            width: yanLunText.width + 60
            height: root.panel.yiShengYanLunTransform.height
            x: root.panel.yiShengYanLunTransform.x - width / 2
            y: -root.panel.yiShengYanLunTransform.y - height / 2
            BorderImage {
                anchors.fill: parent
                border { left: 40; right: 40; top: 40; bottom: 40 }
                source: "qrc:/images/MainPanel/QiPao.svg"
            }
            GameText {
                id: yanLunText
                element: root.panel.yiShengYanLunText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, element.width)
                horizontalAlignment: Text.AlignLeft
                color: "#3a2a14"
                style: Text.Normal
            }
        }
        // The warning's colour is its level's.
        Rectangle {
            visible: root.panel.yaLiTiShiText.visible
            width: yaLiText.width + 60
            height: yaLiText.height + 40
            x: root.panel.yaLiTiShiTransform.x - width / 2
            y: -root.panel.yaLiTiShiTransform.y - height
            radius: 28
            color: "#e60b1220"
            border.color: yaLiText.color
            border.width: 4
            GameText {
                id: yaLiText
                element: root.panel.yaLiTiShiText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, element.width)
                font.bold: true
                styleColor: "#cc000000"
            }
        }
    }

    // ---- bottom bar ----
    BorderImage {
        id: bottomBar
        visible: root.panel.bottomGo.visible
        x: 14
        width: parent.width - 28
        // Tall enough for the discs and their captions, the subsidy's two lines too, at any text size.
        height: Math.max(250, buttons.y + renWu.size + 4 + Math.max(buZhu.height, renWu.height - renWu.size) + 24)
        y: bottomText.y - height - 14
        border { left: 48; right: 48; top: 48; bottom: 48 }
        source: "qrc:/images/MainPanel/DiLan.svg"

        Row {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            spacing: 40
            MainIconButton {
                objectName: "keShiButton"
                element: root.panel.keShiButton
                icon: "qrc:/images/MainPanel/Icon/KeShi.svg"
                onClicked: root.panel.OnKeShiClick()
            }
            MainIconButton {
                objectName: "zhaoPinButton"
                element: root.panel.zhaoPinButton
                icon: "qrc:/images/MainPanel/Icon/ZhaoPin.svg"
                onClicked: root.panel.OnZhaoPinClick()
            }
            MainIconButton {
                objectName: "renYuanButton"
                element: root.panel.renYuanButton
                icon: "qrc:/images/MainPanel/Icon/RenYuan.svg"
                onClicked: root.panel.OnRenYuanClick()
            }
            MainIconButton {
                objectName: "gongNengButton"
                element: root.panel.gongNengButton
                icon: "qrc:/images/MainPanel/Icon/GongNeng.svg"
                onClicked: root.panel.OnGongNengButtonClick()
            }
            MainIconButton {
                id: renWu
                objectName: "renWuButton"
                element: root.panel.renWuButton
                icon: "qrc:/images/MainPanel/Icon/RenWu.svg"
                onClicked: root.panel.OnRenWuButtonClick()
                // Named by its caption, the subsidy label, as it has no label of its own.
                Accessible.name: root.panel.buZhuText.plainText
                // The subsidy label is the button's caption, on the same soft plate as the others'.
                Rectangle {
                    anchors.centerIn: buZhu
                    width: buZhu.implicitWidth + 20
                    height: buZhu.implicitHeight + 2
                    radius: 22
                    color: "#8c0b1220"
                }
                GameText {
                    id: buZhu
                    objectName: "buZhuText"
                    element: root.panel.buZhuText
                    anchors.horizontalCenter: parent.horizontalCenter
                    // Where the other buttons' labels stand; a second line ("可领取") makes the bar taller.
                    y: renWu.size + 4
                    lineHeight: 0.9
                    styleColor: "#0b1220"
                }
            }
        }
    }

    // The footer goes with the bottom bar: a modal screen covering the main screen covers it too.
    GameText {
        id: bottomText
        element: root.panel.diBuText
        visible: element.visible && root.panel.bottomGo.visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 22
        lineHeight: 1.15
    }
}
