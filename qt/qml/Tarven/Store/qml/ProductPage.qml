import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarven.Store
import "guards.js" as Guards

// One product of the catalogue: names, facts, its newest release and the one
// action that gets, updates or opens it. Everything follows `entry` and the
// store; the page keeps nothing of its own. Long release notes scroll.
PageScroll {
    id: page

    property var entry: ({})
    signal back()

    readonly property string block: Guards.textOf(entry.brand_block)
    readonly property string nativeName: Guards.textOf(entry.native_name)
    // Reading installedCount makes this look again after every brand scan.
    readonly property var brandState: store.brands.installedCount >= 0 ? store.brands.entryFor(block) : ({})
    readonly property var newest: store.releaseRevision >= 0 ? store.latestRelease(Guards.textOf(entry.id)) : ({})
    readonly property string verb: brandState.canUpdate === true ? "UPDATE"
                                 : brandState.installed === true ? "OPEN" : "GET"
    readonly property bool canAct: block !== "" && entry.installable === true && !store.busy
                                   && (verb === "OPEN" ? store.canLaunch : store.packRoot !== "")
    readonly property string tagline: taglineOf(block)
    // The catalogue is outside input and the desktop opens whatever it is
    // handed, so only an absolute web address is ever passed on.
    readonly property string webAddress: webAddressOf(Guards.textOf(entry.site))

    function taglineOf(key) {
        switch (key) {
        case "merrin": return qsTr("New creatures for your worlds, spawning where you choose.")
        case "zenth": return qsTr("Bold looks and fresh features for every world.")
        case "plumet": return qsTr("Light and quick, made for everyday play.")
        case "fennick": return qsTr("Built for servers, just as at home in single player.")
        case "vobble": return qsTr("A client-side mod by its own authors, installed in one step.")
        case "nivlen": return qsTr("Find it on its own website.")
        case "tamsel": return qsTr("A whole pack, kept up to date in one step.")
        }
        return ""
    }

    function webAddressOf(site) {
        return /^https?:\/\/[^\/?#\s\x00-\x1f\x7f]+([\/?#][^\s\x00-\x1f\x7f]*)?$/i.test(site) ? site : ""
    }

    // Megabytes with one decimal, half up, "." in every language.
    function sizeText(bytes) {
        if (typeof bytes !== "number" || !isFinite(bytes) || bytes <= 0)
            return qsTr("Not published")
        return qsTr("%1 MB").arg((Math.floor(bytes / 1048576 * 10 + 0.5) / 10).toFixed(1))
    }

    component Fact: RowLayout {
        property string label
        property string value
        Layout.fillWidth: true

        HeroText.Caption {
            objectName: "factLabel"
            Layout.preferredWidth: 120
            text: parent.label
            // Set, so that it mirrors: a Latin label such as "Minecraft"
            // would otherwise keep to the left under Arabic.
            horizontalAlignment: Text.AlignLeft
            color: Theme.textTertiary
        }
        HeroText.Body {
            objectName: "factValue"
            Layout.fillWidth: true
            text: parent.value
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideMiddle
        }
    }

    component Line: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        visible: text !== ""
    }

    // "Version 1.2 · date" of a release, on one line.
    component VersionLine: Line {
        property var release: ({})
        wrapMode: Text.NoWrap
        text: qsTr("Version %1 · %2").arg(Guards.textOf(release.version)).arg(Guards.textOf(release.dateLabel))
    }

    // One release in the version history: its version, then its summary
    // or, without one, its title.
    component HistoryRelease: ColumnLayout {
        id: historyRelease
        required property var modelData
        Layout.fillWidth: true
        spacing: 2

        VersionLine {
            objectName: "historyVersion"
            visible: true
            release: historyRelease.modelData
            color: Theme.text
            font.pixelSize: Theme.bodyLarge
            font.weight: Font.DemiBold
        }
        Line {
            objectName: "historySummary"
            text: Guards.textOf(historyRelease.modelData.summary) !== ""
                  ? Guards.textOf(historyRelease.modelData.summary)
                  : Guards.textOf(historyRelease.modelData.title)
            color: Theme.textSecondary
            font.pixelSize: Theme.caption
        }
    }

    // A group of releases in the version history under its label.
    component HistoryGroup: ColumnLayout {
        id: historyGroup
        required property var modelData
        Layout.fillWidth: true
        spacing: 6

        Line {
            text: Guards.textOf(historyGroup.modelData.label)
            color: Theme.textSecondary
            font.pixelSize: Theme.caption
            font.weight: Font.DemiBold
        }
        Repeater {
            model: historyGroup.modelData.releases ? historyGroup.modelData.releases : []
            HistoryRelease {}
        }
    }

    TarvenButton {
        objectName: "backButton"
        text: qsTr("Back")
        onClicked: page.back()
    }
    HeroText {
        objectName: "productTitle"
        textFormat: Text.PlainText
        heroSize: Theme.heroDetail
        text: page.nativeName !== "" ? page.nativeName : Guards.textOf(page.entry.name)
    }
    Line {
        objectName: "productName"
        visible: page.nativeName !== ""
        wrapMode: Text.NoWrap
        text: Guards.textOf(page.entry.name)
        color: Theme.textSecondary
        font.pixelSize: Theme.bodyLarge
    }
    Line {
        objectName: "productTagline"
        text: page.tagline
        color: Theme.textSecondary
        font.pixelSize: Theme.bodyLarge
    }

    GlassPanel {
        objectName: "factsPanel"
        Layout.fillWidth: true
        Layout.preferredHeight: facts.implicitHeight + 32

        ColumnLayout {
            id: facts
            objectName: "facts"
            anchors.fill: parent
            anchors.margins: 16
            spacing: 8

            Fact {
                label: qsTr("Version")
                value: Guards.textOf(page.entry.version) !== "" ? Guards.textOf(page.entry.version)
                                                              : qsTr("Not published")
            }
            Fact {
                label: qsTr("Size")
                value: page.sizeText(page.entry.file_size)
            }
            Fact {
                label: qsTr("Minecraft")
                value: Guards.textOf(page.entry.minecraft_version) !== "" ? Guards.textOf(page.entry.minecraft_version)
                                                                        : qsTr("Not stated")
            }
            Fact {
                label: qsTr("Website")
                value: Guards.textOf(page.entry.site) !== "" ? Guards.textOf(page.entry.site) : qsTr("Not published")
            }
        }
    }

    GlassPanel {
        objectName: "whatsNew"
        visible: Guards.textOf(page.newest.version) !== ""
        Layout.fillWidth: true
        Layout.preferredHeight: whatsNew.implicitHeight + 32

        ColumnLayout {
            id: whatsNew
            anchors.fill: parent
            anchors.margins: 16
            spacing: 6

            HeroText.Title {
                text: qsTr("What's new")
            }
            VersionLine {
                objectName: "newestVersion"
                release: page.newest
                color: Theme.textTertiary
                font.pixelSize: Theme.caption
            }
            Line {
                objectName: "newestSummary"
                text: Guards.textOf(page.newest.summary)
                color: Theme.text
                font.pixelSize: Theme.body
            }
            Repeater {
                model: page.newest.sections ? page.newest.sections : []

                ColumnLayout {
                    id: section
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 2

                    Line {
                        text: Guards.textOf(section.modelData.title)
                        color: Theme.textSecondary
                        font.pixelSize: Theme.caption
                        font.weight: Font.DemiBold
                    }
                    Repeater {
                        model: section.modelData.items ? section.modelData.items : []

                        Line {
                            required property var modelData
                            objectName: "sectionItem"
                            visible: true
                            text: "\u2022  " + Guards.textOf(modelData)
                            color: Theme.text
                            font.pixelSize: Theme.body
                        }
                    }
                }
            }
            TarvenButton {
                objectName: "historyButton"
                text: qsTr("Version history")
                onClicked: historySheet.open()
            }
        }
    }

    Line {
        objectName: "archiveLine"
        text: page.entry.retired === true ? qsTr("This product is archived and cannot be installed.") : ""
        color: Theme.textSecondary
        font.pixelSize: Theme.caption
    }
    Line {
        objectName: "reasonLine"
        text: page.entry.installable !== true ? qsTr("This product is not installed from here.")
            : page.verb === "OPEN" ? (store.canLaunch ? "" : store.launchReason)
            : store.packRoot !== "" ? "" : qsTr("Choose a Minecraft folder on the Models page first.")
        color: Theme.textTertiary
        font.pixelSize: Theme.caption
    }

    RowLayout {
        spacing: 10

        TarvenButton {
            objectName: "actionButton"
            filled: true
            enabled: page.canAct
            text: page.verb === "UPDATE" ? qsTr("Update") : page.verb === "OPEN" ? qsTr("Open") : qsTr("Get")
            onClicked: {
                if (page.verb === "UPDATE")
                    store.update(page.block)
                else if (page.verb === "OPEN")
                    store.launch()
                else
                    store.install(page.block)
            }
        }
        TarvenButton {
            objectName: "websiteButton"
            text: qsTr("Open website")
            enabled: page.webAddress !== ""
            onClicked: Qt.openUrlExternally(page.webAddress)
        }
    }

    Popup {
        id: historySheet
        objectName: "historySheet"
        readonly property var groups: store.releaseRevision >= 0 ? store.releaseGroups(Guards.textOf(page.entry.id)) : []

        parent: Overlay.overlay
        anchors.centerIn: parent
        width: parent ? Math.min(parent.width - 80, 640) : 640
        height: parent ? Math.min(parent.height - 80, 520) : 520
        padding: 20
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        Overlay.modal: Rectangle {
            color: Theme.scrim
        }
        // The glass stands on the canvas, so the page's text cannot read
        // through it.
        background: Item {
            Squircle {
                anchors.fill: parent
                cornerRadius: Theme.radiusCard
                fillColor: Theme.canvas
                strokeWidth: 0
                strokeColor: "transparent"
            }
            GlassPanel {
                objectName: "sheetGlass"
                anchors.fill: parent
                cornerRadius: Theme.radiusCard
            }
        }

        // The overlay stands outside the window's mirrored column.
        contentItem: ColumnLayout {
            spacing: 12
            LayoutMirroring.enabled: store.rtl
            LayoutMirroring.childrenInherit: true

            HeroText.Heading {
                Layout.fillWidth: true
                text: qsTr("Version history")
                horizontalAlignment: Text.AlignLeft
            }
            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentWidth: historyList.width

                ColumnLayout {
                    id: historyList
                    width: historySheet.width - 40
                    spacing: 14

                    Repeater {
                        model: historySheet.groups
                        HistoryGroup {}
                    }
                }
            }
            TarvenButton {
                objectName: "closeButton"
                Layout.alignment: Qt.AlignRight
                text: qsTr("Close")
                onClicked: historySheet.close()
            }
        }
    }
}
