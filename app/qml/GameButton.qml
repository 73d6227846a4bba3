pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// A framed jade button with press feedback; a destructive one (deletion) is red, the chosen option of a
// choice sunken with a gold ring. The label comes from the screen's button element; it is also the
// button's accessible name, and its type grows with the device's text size.
Item {
    id: button

    property string label
    property bool wide: false
    property bool danger: false
    // One option of a choice (the text size): checked is the chosen one.
    property bool checkable: false
    property bool checked: false
    // What it opens is locked behind a grade: a padlock beside the label, a muted face, still pressable.
    property bool locked: false
    property int fontSize: 44
    // Room kept free above and below the face inside the button's cell.
    property real faceInset: 0
    signal clicked()

    opacity: enabled ? 1 : 0.75

    Accessible.role: checkable ? Accessible.RadioButton : Accessible.Button
    Accessible.name: label
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.description: locked ? "未开放" : ""
    Accessible.onPressAction: if (enabled) clicked()

    BorderImage {
        id: face
        anchors.fill: parent
        anchors.topMargin: button.faceInset
        anchors.bottomMargin: button.faceInset
        border { left: 40; right: 40; top: 40; bottom: 40 }
        source: !button.enabled ? "qrc:/images/ui/button_disabled.svg"
              : "qrc:/images/ui/button" + (button.danger ? "_danger" : "") + (area.pressed || button.checked ? "_pressed" : "") + ".svg"
        scale: area.pressed ? 0.95 : 1
        Behavior on scale { NumberAnimation { duration: 70 } }

        Text {
            id: labelText
            anchors.fill: parent
            anchors.leftMargin: button.wide ? 44 : button.locked ? lock.x + lock.width + 4 : 16
            anchors.rightMargin: button.wide ? 44 : 16
            anchors.topMargin: area.pressed ? 8 : 4
            anchors.bottomMargin: area.pressed ? 4 : 8
            text: button.label
            textFormat: Text.PlainText
            color: button.checked ? "#f6dc9c" : button.locked ? "#c3cad6" : "#fdf6e6"
            font.pixelSize: button.fontSize * GameManager.textScale
            font.bold: true
            style: Text.Outline
            styleColor: button.danger ? "#3a0e0e" : "#0b3530"
            horizontalAlignment: button.wide ? Text.AlignLeft : Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // A long answer of the column layout wraps onto a second line before its type shrinks; a label
            // shrinks to its width. What fits at 标准 fits the same box at that size, so a larger text size
            // never draws a label smaller than 标准 does.
            wrapMode: button.wide ? Text.Wrap : Text.NoWrap
            lineHeight: button.wide ? 0.95 : 1
            // Qt's fitting lays a label out at size after size each time it changes (a question of long
            // answers took 8 ms); a label that fits at its own size, nearly every one, is laid out once.
            fontSizeMode: fullSize.fits ? Text.FixedSize : button.wide ? Text.Fit : Text.HorizontalFit
            minimumPixelSize: 26
            elide: Text.ElideRight
        }
        // The label at its own size, unseen: whether it fits the face as it is.
        Text {
            id: fullSize
            readonly property bool fits: contentWidth <= labelText.width && contentHeight <= labelText.height
            visible: false
            width: labelText.width
            text: labelText.text
            textFormat: Text.PlainText
            font: labelText.font
            wrapMode: labelText.wrapMode
            lineHeight: labelText.lineHeight
        }
        Image {
            id: lock
            visible: button.locked
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: button.locked ? 64 : 0
            height: 64
            source: "qrc:/images/MainPanel/Icon/DaiKaiFang.svg"
            sourceSize.width: 64
            sourceSize.height: 64
        }
        Rectangle {
            visible: button.checked
            anchors.fill: parent
            anchors.margins: 10
            radius: 22
            color: "transparent"
            border.width: 5
            border.color: "#f6dc9c"
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.clicked()
    }
}
