import QtQuick
import QtQuick.Shapes
import Tarven.Store
import "squircle_outline.js" as SquircleOutline

// A rectangle whose corners are quarters of a superellipse.
Shape {
    id: root

    property color fillColor: Theme.glassTint
    property color strokeColor: Theme.hairline
    property real strokeWidth: 1
    property real cornerRadius: 24
    property real exponent: 5
    property int cornerSamples: 18
    property var fillGradient: null

    // Qt 6.4's software renderer (no OpenGL: virtual machines, remote
    // desktops) paints a shape that lies wholly outside its clip with no
    // clip at all, so a button of a card scrolled out of a list showed over
    // the page. There a rounded rectangle, which it clips, stands in.
    readonly property bool outlined: GraphicsInfo.api !== GraphicsInfo.Software

    function outline() {
        return SquircleOutline.outline(width, height, strokeWidth, cornerRadius, exponent, cornerSamples)
    }

    ShapePath {
        strokeWidth: root.strokeWidth
        strokeColor: root.strokeColor
        fillColor: root.fillColor
        fillGradient: root.fillGradient
        // Computed once the squircle is shown with a size; an unshown one
        // (a page not on show, the shadow in dark mode) keeps none.
        PathPolyline {
            path: root.outlined && root.visible && root.width > 0 && root.height > 0 ? root.outline() : []
        }
    }
    Rectangle {
        objectName: "roundedStandIn"
        visible: !root.outlined
        anchors.fill: parent
        radius: root.cornerRadius
        color: root.fillColor
        gradient: root.fillGradient
        border.width: root.strokeWidth
        border.color: root.strokeColor
    }
}
