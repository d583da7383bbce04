import QtQuick
import QtQuick.Shapes
import Tarven.Store

// The static backdrop: a vertical wash, three coloured lights and a caustic
// glow. Gradients only; nothing moves.
Item {
    id: root

    readonly property real reach: Math.max(width, height)
    // Every light fills the whole backdrop.
    readonly property var frame: [Qt.point(0, 0), Qt.point(width, 0), Qt.point(width, height), Qt.point(0, height),
                                  Qt.point(0, 0)]

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.canvasTop }
            GradientStop { position: 0.6; color: Theme.canvas }
            GradientStop { position: 1; color: Theme.canvas }
        }
    }
    Shape {
        anchors.fill: parent

        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: 0.15 * root.width; centerY: 0.05 * root.height; centerRadius: 0.7 * root.reach
                focalX: centerX; focalY: centerY
                GradientStop { position: 0; color: Theme.ambient[0] }
                GradientStop { position: 1; color: "transparent" }
            }
            PathPolyline { path: root.frame }
        }
        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: 0.95 * root.width; centerY: 0.9 * root.height; centerRadius: 0.6 * root.reach
                focalX: centerX; focalY: centerY
                GradientStop { position: 0; color: Theme.ambient[1] }
                GradientStop { position: 1; color: "transparent" }
            }
            PathPolyline { path: root.frame }
        }
        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: 0.85 * root.width; centerY: 0.1 * root.height; centerRadius: 0.5 * root.reach
                focalX: centerX; focalY: centerY
                GradientStop { position: 0; color: Theme.ambient[2] }
                GradientStop { position: 1; color: "transparent" }
            }
            PathPolyline { path: root.frame }
        }
        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: 0.5 * root.width; centerY: 0; centerRadius: 240
                focalX: centerX; focalY: centerY
                GradientStop { position: 0; color: Theme.caustic }
                GradientStop { position: 0.7; color: "transparent" }
                GradientStop { position: 1; color: "transparent" }
            }
            PathPolyline { path: root.frame }
        }
    }
}
