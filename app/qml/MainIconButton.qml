pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// A round button of the main screen: its picture on a jade disc with the label under it, which is also its
// accessible name and grows with the device's text size. A button whose screen is not open to the director
// yet is grey and cannot be pressed. Bare buttons (the state indicators) show their picture without the
// disc.
Item {
    id: root

    required property UiButton element
    property string icon
    property string disc: "qrc:/images/MainPanel/YuanAnNiu.svg"
    property bool bare: false
    property int size: 150
    property int labelSize: 32
    signal clicked()

    width: size
    height: size + labelSize * GameManager.textScale + 14
    visible: element.visible

    Accessible.role: Accessible.Button
    Accessible.name: element.label
    Accessible.onPressAction: if (element.enabled) clicked()

    Item {
        id: face
        width: root.size
        height: root.size
        scale: area.pressed ? 0.92 : 1
        Behavior on scale { NumberAnimation { duration: 70 } }

        Image {
            anchors.fill: parent
            visible: !root.bare
            source: root.element.enabled ? root.disc : "qrc:/images/MainPanel/YuanAnNiuHui.svg"
            sourceSize.width: root.size
            sourceSize.height: root.size
        }
        Image {
            anchors.centerIn: parent
            width: root.bare ? root.size : root.size * 0.6
            height: width
            source: root.icon
            sourceSize.width: width
            sourceSize.height: height
            opacity: root.element.enabled ? 1 : 0.45
        }
    }

    // A soft plate keeps the label readable over the busy courtyard.
    Rectangle {
        visible: !root.bare && root.element.label.length > 0
        anchors.centerIn: label
        width: label.implicitWidth + 20
        height: label.implicitHeight + 2
        radius: height / 2
        color: "#8c0b1220"
    }
    Text {
        id: label
        anchors.horizontalCenter: face.horizontalCenter
        anchors.top: face.bottom
        anchors.topMargin: 4
        text: root.element.label
        textFormat: Text.PlainText
        font.pixelSize: root.labelSize * GameManager.textScale
        font.bold: true
        color: root.element.enabled ? "#fdf6e6" : "#c3cad6"
        style: Text.Outline
        styleColor: "#0b1220"
    }

    MouseArea {
        id: area
        anchors.fill: face
        enabled: root.element.enabled
        onClicked: root.clicked()
    }
    // Where the beginner's guide finds the button.
    ElementAnchor { element: root.element }
}
