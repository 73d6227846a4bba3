import QtQuick

// The trivial Qt Quick scene the game's start-up, memory and frames are set against: a text and a square
// that turns for ever.
Rectangle {
    color: "#0b1220"

    Text {
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 48
        text: "霁川医录"
    }
    Rectangle {
        width: 200
        height: 200
        x: 100
        y: 200
        color: "#ca8f43"
        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 2000
            loops: Animation.Infinite
        }
    }
}
