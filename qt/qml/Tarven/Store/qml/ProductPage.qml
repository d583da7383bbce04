import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarven.Store

// One product of the catalogue: names, facts, its newest release and the one
// action that gets, updates or opens it. Everything follows `entry` and the
// store; the page keeps nothing of its own. Long release notes scroll.
PageScroll {
    id: page

    property var entry: ({})
    signal back()

    readonly property string block: textOf(entry.brand_block)
    readonly property string nativeName: textOf(entry.native_name)
    // Reading installedCount makes this look again after every brand scan.
    readonly property var brandState: store.brands.installedCount >= 0 ? store.brands.entryFor(block) : ({})
    readonly property var newest: store.releaseRevision >= 0 ? store.latestRelease(textOf(entry.id)) : ({})
    readonly property string verb: brandState.canUpdate === true ? "UPDATE"
                                 : brandState.installed === true ? "OPEN" : "GET"
    readonly property bool canAct: block !== "" && entry.installable === true && !store.busy
                                   && (verb === "OPEN" ? store.canLaunch : store.packRoot !== "")
    readonly property string tagline: taglineOf(block)
    // The catalogue is outside input and the desktop opens whatever it is
    // handed, so only an absolute web address is ever passed on.
    readonly property string webAddress: webAddressOf(textOf(entry.site))

    function textOf(value) {
        return value === undefined || value === null ? "" : String(value)
    }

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

    function versionLine(release) {
        return qsTr("Version %1 · %2").arg(textOf(release.version)).arg(textOf(release.dateLabel))
    }

    component Fact: RowLayout {
        property string label
        property string value
        Layout.fillWidth: true

        Text {
            objectName: "factLabel"
            Layout.preferredWidth: 120
            textFormat: Text.PlainText
            text: parent.label
            // Set, so that it mirrors: a Latin label such as "Minecraft"
            // would otherwise keep to the left under Arabic.
            horizontalAlignment: Text.AlignLeft
            color: Theme.textTertiary
            font.pixelSize: 13
        }
        Text {
            objectName: "factValue"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: parent.value
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideMiddle
            color: Theme.text
            font.pixelSize: 14
        }
    }

    component Line: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        visible: text !== ""
    }

    TarvenButton {
        objectName: "backButton"
        text: qsTr("Back")
        onClicked: page.back()
    }
    HeroText {
        objectName: "productTitle"
        textFormat: Text.PlainText
        heroSize: 44
        text: page.nativeName !== "" ? page.nativeName : page.textOf(page.entry.name)
    }
    Line {
        objectName: "productName"
        visible: page.nativeName !== ""
        wrapMode: Text.NoWrap
        text: page.textOf(page.entry.name)
        color: Theme.textSecondary
        font.pixelSize: 15
    }
    Line {
        objectName: "productTagline"
        text: page.tagline
        color: Theme.textSecondary
        font.pixelSize: 15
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
                value: page.textOf(page.entry.version) !== "" ? page.textOf(page.entry.version)
                                                              : qsTr("Not published")
            }
            Fact {
                label: qsTr("Size")
                value: page.sizeText(page.entry.file_size)
            }
            Fact {
                label: qsTr("Minecraft")
                value: page.textOf(page.entry.minecraft_version) !== "" ? page.textOf(page.entry.minecraft_version)
                                                                        : qsTr("Not stated")
            }
            Fact {
                label: qsTr("Website")
                value: page.textOf(page.entry.site) !== "" ? page.textOf(page.entry.site) : qsTr("Not published")
            }
        }
    }

    GlassPanel {
        objectName: "whatsNew"
        visible: page.textOf(page.newest.version) !== ""
        Layout.fillWidth: true
        Layout.preferredHeight: whatsNew.implicitHeight + 32

        ColumnLayout {
            id: whatsNew
            anchors.fill: parent
            anchors.margins: 16
            spacing: 6

            Text {
                textFormat: Text.PlainText
                text: qsTr("What's new")
                color: Theme.text
                font.pixelSize: 17
                font.weight: Font.DemiBold
            }
            Line {
                objectName: "newestVersion"
                wrapMode: Text.NoWrap
                text: page.versionLine(page.newest)
                color: Theme.textTertiary
                font.pixelSize: 13
            }
            Line {
                objectName: "newestSummary"
                text: page.textOf(page.newest.summary)
                color: Theme.text
                font.pixelSize: 14
            }
            Repeater {
                model: page.newest.sections ? page.newest.sections : []

                ColumnLayout {
                    id: section
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 2

                    Line {
                        text: page.textOf(section.modelData.title)
                        color: Theme.textSecondary
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                    }
                    Repeater {
                        model: section.modelData.items ? section.modelData.items : []

                        Line {
                            required property var modelData
                            objectName: "sectionItem"
                            visible: true
                            text: "\u2022  " + page.textOf(modelData)
                            color: Theme.text
                            font.pixelSize: 14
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
        font.pixelSize: 13
    }
    Line {
        objectName: "reasonLine"
        text: page.entry.installable !== true ? qsTr("This product is not installed from here.")
            : page.verb === "OPEN" ? (store.canLaunch ? "" : store.launchReason)
            : store.packRoot !== "" ? "" : qsTr("Choose a Minecraft folder on the Models page first.")
        color: Theme.textTertiary
        font.pixelSize: 13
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
        readonly property var groups: store.releaseRevision >= 0 ? store.releaseGroups(page.textOf(page.entry.id)) : []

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

            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTr("Version history")
                horizontalAlignment: Text.AlignLeft
                color: Theme.text
                font.pixelSize: 20
                font.weight: Font.DemiBold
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

                        ColumnLayout {
                            id: group
                            required property var modelData
                            Layout.fillWidth: true
                            spacing: 6

                            Line {
                                text: page.textOf(group.modelData.label)
                                color: Theme.textSecondary
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                            }
                            Repeater {
                                model: group.modelData.releases ? group.modelData.releases : []

                                ColumnLayout {
                                    id: release
                                    required property var modelData
                                    Layout.fillWidth: true
                                    spacing: 2

                                    Line {
                                        objectName: "historyVersion"
                                        visible: true
                                        wrapMode: Text.NoWrap
                                        text: page.versionLine(release.modelData)
                                        color: Theme.text
                                        font.pixelSize: 15
                                        font.weight: Font.DemiBold
                                    }
                                    Line {
                                        objectName: "historySummary"
                                        text: page.textOf(release.modelData.summary) !== ""
                                              ? page.textOf(release.modelData.summary)
                                              : page.textOf(release.modelData.title)
                                        color: Theme.textSecondary
                                        font.pixelSize: 13
                                    }
                                }
                            }
                        }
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
