pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The game window: the screens of the game on the reference canvas.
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
            sourceSize.width: 1080
            sourceSize.height: 1920
            fillMode: Image.PreserveAspectCrop
        }
        CunDangPanelView {}
        MainPanelView {}
        GongNengPanelView {}
        RenYuanPanelView {}
        EditRenYuanNamePanelView {}
        ZhaoPinTypePanelView {}
        SelectKeShiPanelView {}
        MianShiPanelView {}
        KeShiPanelView {}
        CaiGouPanelView {}
        JiShuYanJiuPanelView {}
        ZhongJiYanFaPanelView {}
        GuanAiErTongPanelView {}
        YouJiangDiaoChaPanelView {}
        YinSiZhengCeSelectPanelView {}
        TongJiPanelView {}
        TongGuanPanelView {}
        ScreenLayers {}
        ZhiDaoPanelView {}
    }

    // The phone's native dialog lies over the whole window, the game's canvas included.
    NativeDialogView {}
}
