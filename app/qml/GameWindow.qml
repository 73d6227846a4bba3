pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The game window: the screens of the game on the reference canvas. The save slot screen, the dialog and
// the notices are built at once; every other screen's view the first time it shows (LazyScreen).
Item {
    id: window

    Rectangle {
        anchors.fill: parent
        color: "#0b1220"
    }

    ReferenceCanvas {
        Image {
            anchors.fill: parent
            source: "qrc:/images/ui/background.svg"
            // Covered by the save slot screen and the main screen: it never holds up a frame.
            asynchronous: true
            sourceSize.width: 1080
            sourceSize.height: 1920
            fillMode: Image.PreserveAspectCrop
        }
        CunDangPanelView {}
        LazyScreen { shown: GameManager.screens.mainPanel.isActive; source: "MainPanelView.qml" }
        LazyScreen { shown: GameManager.screens.gongNengPanel.isOpen; source: "GongNengPanelView.qml" }
        LazyScreen { shown: GameManager.staff.renYuanPanel.isOpen; source: "RenYuanPanelView.qml" }
        LazyScreen { shown: GameManager.staff.editRenYuanNamePanel.isOpen; source: "EditRenYuanNamePanelView.qml" }
        LazyScreen { shown: GameManager.staff.zhaoPinTypePanel.isOpen; source: "ZhaoPinTypePanelView.qml" }
        LazyScreen { shown: GameManager.staff.selectKeShiPanel.isOpen; source: "SelectKeShiPanelView.qml" }
        LazyScreen { shown: GameManager.staff.mianShiPanel.isOpen; source: "MianShiPanelView.qml" }
        LazyScreen { shown: GameManager.operations.keShiPanel.isOpen; source: "KeShiPanelView.qml" }
        LazyScreen { shown: GameManager.operations.caiGouPanel.isOpen; source: "CaiGouPanelView.qml" }
        LazyScreen { shown: GameManager.operations.jiShuYanJiuPanel.isOpen; source: "JiShuYanJiuPanelView.qml" }
        LazyScreen { shown: GameManager.operations.zhongJiYanFaPanel.isOpen; source: "ZhongJiYanFaPanelView.qml" }
        LazyScreen { shown: GameManager.operations.guanAiErTongPanel.isOpen; source: "GuanAiErTongPanelView.qml" }
        LazyScreen { shown: GameManager.services.youJiangDiaoChaPanel.isOpen; source: "YouJiangDiaoChaPanelView.qml" }
        LazyScreen { shown: GameManager.services.yinSiZhengCeSelectPanel.visible; source: "YinSiZhengCeSelectPanelView.qml" }
        LazyScreen { shown: GameManager.screens.tongJiPanel.isOpen; source: "TongJiPanelView.qml" }
        LazyScreen { shown: GameManager.screens.tongGuanPanel.isOpen; source: "TongGuanPanelView.qml" }
        ScreenLayers {}
        LazyScreen { shown: GameManager.screens.zhiDaoPanel.isOpen; source: "ZhiDaoPanelView.qml" }
    }

    // The phone's native dialog lies over the whole window, the game's canvas included.
    NativeDialogView {}
}
