import QtQuick
import QtQuick.Shapes
import Tarven.Store

// The card surface: contact shadow, tint, sheen and rim under the content.
Item {
    id: root

    property real cornerRadius: Theme.radiusCard
    default property alias content: holder.data

    Squircle {
        objectName: "shadow"
        visible: !Theme.dark
        x: 0
        y: 2
        width: root.width
        height: root.height
        cornerRadius: root.cornerRadius
        fillColor: Theme.shadow
        strokeWidth: 0
        strokeColor: "transparent"
    }
    Squircle {
        objectName: "tint"
        anchors.fill: parent
        cornerRadius: root.cornerRadius
        fillColor: Theme.glassTint
        strokeWidth: 0
        strokeColor: "transparent"
    }
    Squircle {
        objectName: "sheen"
        visible: Theme.dark
        anchors.fill: parent
        cornerRadius: root.cornerRadius
        fillColor: "transparent"
        strokeWidth: 0
        strokeColor: "transparent"
        fillGradient: LinearGradient {
            x1: 0
            y1: 0
            x2: root.width
            y2: root.height
            GradientStop { position: 0; color: Theme.sheenStart }
            GradientStop { position: 0.45; color: Theme.sheenMid }
            GradientStop { position: 1; color: Theme.sheenEnd }
        }
    }
    Squircle {
        objectName: "rim"
        anchors.fill: parent
        cornerRadius: root.cornerRadius
        fillColor: "transparent"
        strokeWidth: 1
        strokeColor: Theme.rim
    }
    Item {
        id: holder
        objectName: "holder"
        anchors.fill: parent
    }
}
