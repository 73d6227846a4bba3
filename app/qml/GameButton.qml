pragma ComponentBehavior: Bound
import QtQuick

// A framed jade button with press feedback; a destructive one (deletion) is red. The label comes from the
// screen's button element.
Item {
    id: button

    property string label
    property bool wide: false
    property bool danger: false
    property int fontSize: 44
    // Room kept free above and below the face inside the button's cell.
    property real faceInset: 0
    signal clicked()

    opacity: enabled ? 1 : 0.75

    BorderImage {
        id: face
        anchors.fill: parent
        anchors.topMargin: button.faceInset
        anchors.bottomMargin: button.faceInset
        border { left: 40; right: 40; top: 40; bottom: 40 }
        source: !button.enabled ? "qrc:/images/ui/button_disabled.svg"
              : "qrc:/images/ui/button" + (button.danger ? "_danger" : "") + (area.pressed ? "_pressed" : "") + ".svg"
        scale: area.pressed ? 0.95 : 1
        Behavior on scale { NumberAnimation { duration: 70 } }

        Text {
            anchors.fill: parent
            anchors.leftMargin: button.wide ? 44 : 16
            anchors.rightMargin: button.wide ? 44 : 16
            anchors.topMargin: area.pressed ? 8 : 4
            anchors.bottomMargin: area.pressed ? 4 : 8
            text: button.label
            textFormat: Text.PlainText
            color: "#fdf6e6"
            font.pixelSize: button.fontSize
            font.bold: true
            style: Text.Outline
            styleColor: button.danger ? "#3a0e0e" : "#0b3530"
            horizontalAlignment: button.wide ? Text.AlignLeft : Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 26
            elide: Text.ElideRight
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.clicked()
    }
}
