.pragma library

// The points of a squircle's outline, shared by every squircle of the same
// size and shape: a window builds many cards of one size, and layouts pass
// each card through the same few sizes while they settle.
const kept = new Map()
const keptAtMost = 256

function compute(width, height, strokeWidth, cornerRadius, exponent, cornerSamples) {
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

function outline(width, height, strokeWidth, cornerRadius, exponent, cornerSamples) {
    const key = [width, height, strokeWidth, cornerRadius, exponent, cornerSamples].join(" ")
    let points = kept.get(key)
    if (points === undefined) {
        // A window resized by hand passes through many sizes; keep the
        // cache small rather than complete.
        if (kept.size >= keptAtMost)
            kept.clear()
        points = compute(width, height, strokeWidth, cornerRadius, exponent, cornerSamples)
        kept.set(key, points)
    }
    return points
}
