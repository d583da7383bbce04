import QtQuick
import Tarven.Store

// A thin line: a bar that springs to a fraction, or an endless sweep.
Item {
    id: root

    property real value: 0
    property bool indeterminate: false

    implicitHeight: 4
    // The sweep can stand past the ends: its spring overshoots, and the line
    // narrows under it when a button appears beside it.
    clip: true

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.fill
    }
    Rectangle {
        id: bar
        objectName: "bar"
        visible: !root.indeterminate
        anchors.left: parent.left
        height: root.height
        radius: height / 2
        color: Theme.accentFill
        width: root.width * Math.max(0, Math.min(1, root.value))
        Behavior on width {
            SpringAnimation {
                spring: Theme.animationSpring(Theme.pageSpring)
                damping: Theme.animationDamping(Theme.pageDamping, Theme.pageSpring)
            }
        }
    }
    Rectangle {
        id: sweepBar
        objectName: "sweep"
        visible: root.indeterminate
        x: 0
        width: root.width * 0.25
        height: root.height
        radius: height / 2
        color: Theme.accentFill

        SequentialAnimation on x {
            objectName: "sweepMotion"
            loops: Animation.Infinite
            running: root.indeterminate && root.visible
            SpringAnimation { to: root.width - sweepBar.width; spring: 2.0; damping: 0.45 }
            SpringAnimation { to: 0; spring: 2.0; damping: 0.45 }
        }
    }
}
