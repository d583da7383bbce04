import QtQuick
import QtQuick.Shapes
import Tarven.Store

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

    function outline() {
        const inset = strokeWidth / 2
        const x0 = inset, y0 = inset
        const x1 = width - inset, y1 = height - inset
        const r = Math.max(0, Math.min(cornerRadius, (x1 - x0) / 2, (y1 - y0) / 2))
        const p = 2 / exponent
        const corners = [[x1 - r, y0 + r, -Math.PI / 2], [x1 - r, y1 - r, 0],
                         [x0 + r, y1 - r, Math.PI / 2], [x0 + r, y0 + r, Math.PI]]
        const points = []
        for (const corner of corners) {
            for (let i = 0; i <= cornerSamples; ++i) {
                const t = corner[2] + (i / cornerSamples) * (Math.PI / 2)
                const c = Math.cos(t), s = Math.sin(t)
                points.push(Qt.point(corner[0] + r * Math.sign(c) * Math.pow(Math.abs(c), p),
                                     corner[1] + r * Math.sign(s) * Math.pow(Math.abs(s), p)))
            }
        }
        points.push(points[0])
        return points
    }

    ShapePath {
        strokeWidth: root.strokeWidth
        strokeColor: root.strokeColor
        fillColor: root.fillColor
        fillGradient: root.fillGradient
        PathPolyline { path: root.outline() }
    }
}
