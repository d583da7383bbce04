pragma Singleton
import QtQuick
import Tarven.Store

// The one source of colours, sizes and motion values of the window.
QtObject {
    readonly property string choice: store.appearance
    readonly property bool dark: choice === "dark" || (choice !== "light" && DesktopScheme.dark)

    readonly property color canvas: dark ? "#030305" : "#F4F4F7"
    readonly property color canvasTop: dark ? "#030305" : "#FFFFFF"
    readonly property color glassTint: dark ? Qt.rgba(14 / 255, 15 / 255, 19 / 255, 0.58)
                                            : Qt.rgba(250 / 255, 250 / 255, 253 / 255, 0.62)
    readonly property color rim: dark ? Qt.rgba(1, 1, 1, 0.14) : Qt.rgba(0, 0, 0, 0.09)
    readonly property color shadow: dark ? "transparent" : Qt.rgba(0, 0, 0, 0.08)
    // Behind a modal popup: a veil of the canvas that sets the page back.
    readonly property color scrim: Qt.rgba(canvas.r, canvas.g, canvas.b, 0.6)
    readonly property color sheenStart: Qt.rgba(1, 1, 1, 0.10)
    readonly property color sheenMid: Qt.rgba(1, 1, 1, 0.01)
    readonly property color sheenEnd: Qt.rgba(1, 1, 1, 0.04)
    readonly property color caustic: dark ? Qt.rgba(1, 1, 1, 0.14) : Qt.rgba(1, 1, 1, 0.55)
    readonly property var ambient: dark
        ? [Qt.rgba(0.263, 0.220, 0.792, 0.30), Qt.rgba(0.220, 0.741, 0.973, 0.18), Qt.rgba(0.859, 0.153, 0.467, 0.16)]
        : [Qt.rgba(0.263, 0.220, 0.792, 0.13), Qt.rgba(0.220, 0.741, 0.973, 0.10), Qt.rgba(0.859, 0.153, 0.467, 0.08)]
    readonly property color text: dark ? "#FFFFFF" : "#1D1D1F"
    readonly property color textSecondary: dark ? "#98989D" : "#58585D"
    readonly property color textTertiary: dark ? "#7C7C80" : "#76767B"
    readonly property color hairline: dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0, 0, 0, 0.08)
    readonly property color fill: dark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.07)
    readonly property color fillPressed: dark ? Qt.rgba(1, 1, 1, 0.24) : Qt.rgba(0, 0, 0, 0.16)
    readonly property color pill: dark ? Qt.rgba(1, 1, 1, 0.14) : Qt.rgba(0, 0, 0, 0.08)
    readonly property color accent: dark ? "#5AA9FF" : "#005BB5"
    readonly property color accentFill: "#0071E3"
    readonly property color accentFillPressed: dark ? "#0062C4" : "#005BB5"
    readonly property color accentText: "#FFFFFF"
    readonly property color danger: dark ? "#FF453A" : "#D70015"
    readonly property color success: dark ? "#30D158" : "#248A3D"

    readonly property int gutter: 16
    readonly property int pageMargin: 40
    // Above a page's first line, under the window's top edge.
    readonly property int pageTop: 36
    readonly property int spacing: 16
    readonly property int sidebarWidth: 200
    readonly property real radiusCard: 22
    readonly property real radiusControl: 14
    readonly property real radiusSmall: 7

    // Text sizes in pixels, smallest first.
    readonly property int micro: 10
    readonly property int small: 12
    readonly property int caption: 13
    readonly property int body: 14
    readonly property int bodyLarge: 15
    readonly property int subtitle: 16
    readonly property int title: 17
    readonly property int heading: 20
    readonly property int display: 26
    readonly property int figure: 34
    // The large value at the top of a page: a list page, a detail page
    // (a product, the album), a page of settings and forms.
    readonly property int hero: 56
    readonly property int heroDetail: 44
    readonly property int heroCompact: 40

    // Springs as physical values: stiffness over mass, and the damping ratio.
    readonly property real pressSpring: 1378
    readonly property real pressDamping: 0.6
    readonly property real snappySpring: 525
    readonly property real snappyDamping: 0.76
    readonly property real pageSpring: 300
    readonly property real pageDamping: 0.87

    // SpringAnimation integrates in fixed 16 ms steps, v += spring * offset
    // - damping * v, so its two numbers are the physical spring's terms
    // times that step. Every spring of the window goes through these two.
    readonly property real springStep: 0.016
    function animationSpring(stiffness) {
        return stiffness * springStep
    }
    function animationDamping(ratio, stiffness) {
        return 2 * ratio * Math.sqrt(stiffness) * springStep
    }
}
