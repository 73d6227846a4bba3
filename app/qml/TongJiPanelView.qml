pragma ComponentBehavior: Bound
import QtQuick
import Jcyl

// The monthly statistics: the department tabs beside the month's table (received, cured, income and
// cure rate per disease level, the total last), and below it the charts of the hospital's months.
StaffFrame {
    id: root

    readonly property TongJiPanel screen: GameManager.screens.tongJiPanel
    // The height of one line of the table, captions and values alike; it grows with the text size.
    readonly property real lineStep: 44 * GameManager.textScale

    objectName: "TongJiPanel"
    panel: screen
    title: screen.titleText
    frameWidth: 1060
    frameHeight: 1680
    frameTop: 190

    // One column of the table: its heading above its eleven lines, right-aligned at the column's end. A
    // heading wider than its column (a large text size) wraps onto a second line and the lines move down.
    component Column4: Item {
        id: column
        required property UiText heading
        required property UiText values
        // Every column's lines start under the tallest heading, so that they stay in line.
        property real headingHeight: heading.height
        readonly property real ownHeadingHeight: heading.height
        readonly property real valuesTop: values.y
        width: 160
        height: values.y + values.height
        GameText {
            id: heading
            element: column.heading
            anchors.right: parent.right
            width: column.width - 12
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
            y: 0
            font.bold: true
        }
        GameText {
            id: values
            element: column.values
            anchors.right: parent.right
            y: column.headingHeight + 12
            lineHeightMode: Text.FixedHeight
            lineHeight: root.lineStep
        }
    }

    // A chart of the months: value labels and grid lines, month labels, the lines and their legend. The
    // plot starts after the widest value label and half a label under the legend, so that the top label
    // stays clear of the title; a month label stays within the plot's width.
    component TuBiaoView: Item {
        id: chart
        required property TongJiTuBiao tuBiao
        width: plot.x + tuBiao.width + 10
        height: plot.y + tuBiao.height + 16 + yLabelSize.height

        TextMetrics {
            id: yLabelSize
            font.pixelSize: chart.tuBiao.labelFontSize
            text: "0"
        }

        GameText {
            id: chartTitle
            element: chart.tuBiao.titleText
            x: 0
            y: 0
            font.bold: true
        }
        // The legend beside the title, or under it when the two would meet.
        Row {
            id: legends
            anchors.right: parent.right
            y: chartTitle.width + 24 + width > chart.width ? chartTitle.height : 4
            spacing: 24
            Repeater {
                    // Qt 6.4's tooling describes no QList<QObject*>; the delegate's required property types each line.
                model: chart.tuBiao.xianList // qmllint disable type
                Row {
                    id: legend
                    required property TuBiaoXian modelData
                    spacing: 8
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28
                        height: 6
                        color: legend.modelData.color
                    }
                    GameText { element: legend.modelData.nameText }
                }
            }
        }
        Item {
            id: plot
            x: Math.max(100, chart.tuBiao.yLabelWidth + 24)
            y: Math.max(56, legends.y + legends.height + 8) + yLabelSize.height / 2
            width: chart.tuBiao.width
            height: chart.tuBiao.height

            Rectangle {
                anchors.fill: parent
                color: "#330b1220"
                border.color: "#4d7fb8c2"
            }
            Repeater {
                model: chart.tuBiao.yLabelPositions
                Item {
                    id: yLabel
                    required property point modelData
                    required property int index
                    Rectangle {
                        x: 0
                        y: yLabel.modelData.y
                        width: plot.width
                        height: 1
                        color: "#337fb8c2"
                    }
                    Text {
                        x: yLabel.modelData.x - width
                        y: yLabel.modelData.y - height / 2
                        text: chart.tuBiao.yLabelTexts[yLabel.index]
                        color: "#cbd5e1"
                        font.pixelSize: chart.tuBiao.labelFontSize
                    }
                }
            }
            Repeater {
                model: chart.tuBiao.xLabelPositions
                Text {
                    id: xLabel
                    required property point modelData
                    required property int index
                    x: Math.max(0, Math.min(plot.width - width, xLabel.modelData.x - width / 2))
                    y: xLabel.modelData.y
                    text: chart.tuBiao.xLabelTexts[xLabel.index]
                    color: "#cbd5e1"
                    font.pixelSize: chart.tuBiao.labelFontSize
                }
            }
            // Wider than the plot by a margin, so that a point on its edge is drawn whole.
            Canvas {
                id: canvas
                readonly property real margin: 8
                x: -margin
                y: -margin
                width: parent.width + 2 * margin
                height: parent.height + 2 * margin
                onPaint: {
                    const ctx = getContext("2d");
                    ctx.reset();
                    ctx.translate(margin, margin);
                    ctx.lineWidth = 4;
                    ctx.lineJoin = "round";
                    for (const xian of chart.tuBiao.xianList) { // qmllint disable type
                        ctx.strokeStyle = xian.color;
                        ctx.beginPath();
                        xian.points.forEach((p, i) => { if (i === 0) ctx.moveTo(p.x, p.y); else ctx.lineTo(p.x, p.y); });
                        ctx.stroke();
                        // Beads on the months while there are few enough to tell apart.
                        if (xian.points.length > 36) continue;
                        ctx.fillStyle = xian.color;
                        for (const p of xian.points) {
                            ctx.beginPath();
                            ctx.arc(p.x, p.y, 5, 0, 2 * Math.PI);
                            ctx.fill();
                        }
                    }
                }
                Connections {
                    target: chart.tuBiao
                    function onTuBiaoChanged() { canvas.requestPaint(); }
                }
            }
            GameText {
                element: chart.tuBiao.kongText
                anchors.centerIn: parent
            }
        }
    }

    KeShiYeQianView {
        id: tabs
        manager: root.screen.keShiYeQianManager
        x: -20
        y: 0
    }

    // The table and the charts; at a large text size they outgrow the frame and scroll.
    Flickable {
        id: content
        x: tabs.width
        width: parent.width - x
        height: parent.height
        contentWidth: width
        contentHeight: charts.y + charts.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        BorderImage {
            id: table
            width: parent.width
            height: Math.max(610, columns.y + columns.height + 30)
            border { left: 32; right: 32; top: 32; bottom: 32 }
            source: "qrc:/images/ui/text_box.svg"

            // The levels' column, as wide as its lines or its heading.
            GameText {
                id: levelsHeading
                element: root.screen.jiBingDengJiBiaoTiText
                x: 30
                y: columns.y
                width: levels.columnWidth
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font.bold: true
            }
            TextMetrics {
                id: levelsHeadingSize
                font.pixelSize: root.screen.jiBingDengJiBiaoTiText.baseFontSize
                font.bold: true
                text: root.screen.jiBingDengJiBiaoTiText.plainText
            }
            GameText {
                id: levels
                readonly property real columnWidth: Math.max(width, levelsHeadingSize.advanceWidth)
                element: root.screen.jiBingDengJiText
                x: 30
                y: columns.y + jieZhen.valuesTop
                lineHeightMode: Text.FixedHeight
                lineHeight: root.lineStep
            }
            Row {
                id: columns
                x: levels.x + levels.columnWidth + 16
                y: 20
                spacing: 0
                // The columns share what the level names leave of the table, never wider than at the standard size.
                readonly property real share: Math.min(1, (table.width - x - 24) / 600)
                readonly property real headingHeight: Math.max(jieZhen.ownHeadingHeight, zhiYu.ownHeadingHeight,
                                                               shouYi.ownHeadingHeight, zhiYuLv.ownHeadingHeight,
                                                               levelsHeading.height)
                Column4 {
                    id: jieZhen
                    heading: root.screen.jieZhenBiaoTiText
                    values: root.screen.jieZhenValueText
                    width: 145 * columns.share
                    headingHeight: columns.headingHeight
                }
                Column4 {
                    id: zhiYu
                    heading: root.screen.zhiYuBiaoTiText
                    values: root.screen.zhiYuValueText
                    width: 145 * columns.share
                    headingHeight: columns.headingHeight
                }
                Column4 {
                    id: shouYi
                    heading: root.screen.shouYiBiaoTiText
                    values: root.screen.shouYiValueText
                    width: 170 * columns.share
                    headingHeight: columns.headingHeight
                }
                Column4 {
                    id: zhiYuLv
                    heading: root.screen.zhiYuLvBiaoTiText
                    values: root.screen.zhiYuLvValueText
                    width: 140 * columns.share
                    headingHeight: columns.headingHeight
                }
            }
        }

        Column {
            id: charts
            y: table.height + 30
            spacing: 20
            TuBiaoView { tuBiao: root.screen.shouYiTuBiao }
            TuBiaoView { tuBiao: root.screen.bingRenTuBiao }
        }
    }
}
