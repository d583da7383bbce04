import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarven.Store

// Memory, background programs, the work focus and old scratch files, all
// read and done by `optimize`; the page reads only while it is on show, and
// only for the tab on show.
Item {
    id: page

    property int tab: 0
    // Ticked row ids; always replaced whole so that every binding re-reads it.
    property var picked: ({})
    // The stack shows only its current page, so being visible is being
    // current; Qt 6.4 never frees StackLayout's attached object.
    readonly property bool active: visible

    function shown(value) {
        return value < 0 ? qsTr("Unmeasured") : optimize.bytes(value)
    }

    function outcomeText() {
        switch (optimize.outcome) {
        case "done": return qsTr("All done.")
        case "needs": return qsTr("Permission was not given, so it did not run.")
        case "unsupported": return qsTr("This does not work on this computer yet.")
        case "failed": return qsTr("That did not work.")
        case "moved": return qsTr("Moved %1 files to the Trash. Empty the Trash to get the space back.")
                             .arg(optimize.movedCount)
        }
        return ""
    }

    function read() {
        if (!active)
            return
        if (tab === 0)
            optimize.readMemory()
        else if (tab === 1 || tab === 2)
            optimize.readProcesses()
        else if (tab === 3 && optimize.scratchBytes < 0)
            optimize.readScratch()
    }

    function setPicked(id, value) {
        const next = Object.assign({}, picked)
        if (value)
            next[id] = true
        else
            delete next[id]
        picked = next
    }

    onActiveChanged: read()
    onTabChanged: read()

    Timer {
        objectName: "memoryTimer"
        interval: 2000
        repeat: true
        running: page.active && page.tab === 0
        onTriggered: optimize.readMemory()
    }

    component Note: HeroText.Body {
        color: Theme.textSecondary
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
    }

    component Hero: Text {
        textFormat: Text.PlainText
        color: Theme.text
        font.pixelSize: Theme.hero
        font.weight: Font.DemiBold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 28
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
    }

    PageScroll {
        anchors.fill: parent

        HeroText {
            text: qsTr("Optimize")
            heroSize: Theme.hero
        }

        // Wraps where the tabs' names are too long for one row.
        Flow {
            objectName: "optimizeTabs"
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: [qsTr("Memory"), qsTr("Background"), qsTr("Work"), qsTr("Temporary files")]
                TarvenButton {
                    required property int index
                    required property string modelData
                    objectName: "tab" + index
                    text: modelData
                    opacity: page.tab === index ? 1 : 0.62
                    onClicked: page.tab = index
                }
            }
        }

        GlassPanel {
            Layout.fillWidth: true
            Layout.preferredHeight: content.implicitHeight + 48

            ColumnLayout {
                id: content
                x: 24
                y: 24
                width: parent.width - 48
                spacing: 10

                ColumnLayout {
                    objectName: "memoryTab"
                    visible: page.tab === 0
                    spacing: 10
                    Layout.fillWidth: true

                    Note { text: qsTr("Memory free right now") }
                    Hero {
                        objectName: "memoryValue"
                        text: page.shown(optimize.available)
                    }
                    Note { text: qsTr("Memory (RAM) is the temporary desk space your computer uses while apps are open.") }
                    TarvenButton {
                        objectName: "tidyButton"
                        filled: true
                        enabled: !optimize.busy
                        text: optimize.busy ? qsTr("Tidying up") : qsTr("Tidy Up Memory")
                        onClicked: optimize.tidyMemory()
                    }
                    Note {
                        objectName: "freedLine"
                        text: qsTr("Memory freed: %1").arg(page.shown(optimize.freed))
                    }
                }

                ColumnLayout {
                    objectName: "backgroundTab"
                    visible: page.tab === 1
                    spacing: 10
                    Layout.fillWidth: true

                    Note { text: qsTr("Background processes are programs running quietly behind the scenes.") }
                    TarvenButton {
                        objectName: "pauseButton"
                        filled: true
                        text: qsTr("Pause Selected Apps")
                        enabled: Object.keys(page.picked).length > 0
                        onClicked: {
                            const ids = Object.keys(page.picked)
                            optimize.pause(ids)
                            page.picked = {}
                        }
                    }
                    Note { text: qsTr("Nothing is paused until you choose it. Everything resumes when Pelmont closes.") }

                    Repeater {
                        model: optimize.rows
                        RowLayout {
                            id: line
                            required property var modelData
                            objectName: "row:" + modelData.id
                            Layout.fillWidth: true
                            spacing: 12

                            TarvenToggle {
                                id: box
                                objectName: "pick"
                                visible: !line.modelData.paused
                                checked: page.picked[line.modelData.id] === true
                                onToggled: (value) => {
                                    page.setPicked(line.modelData.id, value)
                                    // The click assigned the box; it follows the picks again.
                                    box.checked = Qt.binding(() => page.picked[line.modelData.id] === true)
                                }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 1
                                HeroText.Body {
                                    objectName: "rowName"
                                    Layout.fillWidth: true
                                    text: line.modelData.name
                                    font.weight: Font.Medium
                                    elide: Text.ElideRight
                                    horizontalAlignment: Text.AlignLeft
                                }
                                Note {
                                    objectName: "rowNote"
                                    text: line.modelData.paused ? qsTr("Paused")
                                        : line.modelData.app === "" ? qsTr("We cannot tell what this one does yet")
                                        : qsTr("%1 and its helpers").arg(line.modelData.app)
                                }
                            }
                            TarvenButton {
                                objectName: "resumeButton"
                                text: qsTr("Resume")
                                visible: line.modelData.paused
                                onClicked: optimize.resume(line.modelData.pids)
                            }
                            Note {
                                objectName: "rowSize"
                                Layout.fillWidth: false
                                visible: !line.modelData.paused
                                text: page.shown(line.modelData.rss)
                            }
                        }
                    }
                }

                ColumnLayout {
                    objectName: "workTab"
                    visible: page.tab === 2
                    spacing: 10
                    Layout.fillWidth: true

                    Note { text: qsTr("Your work") }
                    HeroText.Title {
                        objectName: "workTitle"
                        Layout.fillWidth: true
                        text: optimize.workName !== "" ? optimize.workName : qsTr("Choose your work")
                        font.pixelSize: Theme.figure
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                    }
                    ComboBox {
                        id: chooser
                        objectName: "workChooser"
                        Layout.preferredWidth: 280
                        model: optimize.apps
                        textRole: "app"
                        valueRole: "pid"
                        enabled: !optimize.focusing
                        // Counted in so that a new list of apps places the selection again.
                        currentIndex: count >= 0 ? indexOfValue(optimize.workPid) : -1
                        // Drawn from the window's tokens like a quiet button: the
                        // style's own look is a light bar on the dark page.
                        font.pixelSize: Theme.body
                        leftPadding: 14
                        rightPadding: 14
                        background: Rectangle {
                            implicitHeight: 36
                            radius: Theme.radiusControl
                            color: chooser.pressed ? Theme.fillPressed : Theme.fill
                            border.width: 1
                            border.color: Theme.hairline
                        }
                        contentItem: Text {
                            rightPadding: chooser.mirrored ? 0 : chooser.indicator.width + chooser.spacing
                            leftPadding: chooser.mirrored ? chooser.indicator.width + chooser.spacing : 0
                            textFormat: Text.PlainText
                            text: chooser.displayText
                            font: chooser.font
                            color: Theme.text
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                        }
                        // Drawn as text: Qt 6.4 keeps the style's arrow image
                        // in a cache that is never freed.
                        indicator: HeroText.Body {
                            x: chooser.mirrored ? chooser.leftPadding : chooser.width - width - chooser.rightPadding
                            y: (chooser.height - height) / 2
                            text: "▾"
                        }
                        delegate: ItemDelegate {
                            id: choice
                            required property var modelData
                            required property int index
                            width: chooser.width
                            highlighted: chooser.highlightedIndex === index
                            contentItem: Text {
                                textFormat: Text.PlainText
                                text: choice.modelData[chooser.textRole]
                                font: chooser.font
                                color: Theme.text
                                verticalAlignment: Text.AlignVCenter
                                horizontalAlignment: Text.AlignLeft
                                elide: Text.ElideRight
                            }
                            background: Rectangle {
                                color: choice.highlighted ? Theme.fillPressed : "transparent"
                                radius: Theme.radiusSmall
                            }
                        }
                        popup.background: Rectangle {
                            color: Theme.canvas
                            radius: Theme.radiusSmall
                            border.width: 1
                            border.color: Theme.rim
                        }
                        onActivated: (index) => {
                            optimize.chooseWork(valueAt(index))
                            // The activation assigned the index; it follows the bridge again.
                            chooser.currentIndex = Qt.binding(
                                () => chooser.count >= 0 ? chooser.indexOfValue(optimize.workPid) : -1)
                        }
                    }
                    TarvenToggle {
                        id: focusToggle
                        objectName: "focusToggle"
                        // Also while focusing: the focused program may have gone, and
                        // the focus must still be ended from here.
                        enabled: optimize.focusing || optimize.workPid >= 0
                        checked: optimize.focusing
                        text: optimize.focusing ? qsTr("Prioritised") : qsTr("Prioritise This Work")
                        onToggled: {
                            optimize.toggleFocus()
                            focusToggle.checked = Qt.binding(() => optimize.focusing)
                        }
                    }
                    Note { text: qsTr("CPU priority means telling your computer to focus on your main work first.") }
                    Note { text: qsTr("Speed change") + ": " + qsTr("Unmeasured") }
                    Note { text: qsTr("Frame rate change") + ": " + qsTr("Unmeasured") }
                }

                ColumnLayout {
                    objectName: "scratchTab"
                    visible: page.tab === 3
                    spacing: 10
                    Layout.fillWidth: true

                    Note { text: qsTr("Temporary files") }
                    Hero {
                        objectName: "scratchValue"
                        text: optimize.busy && optimize.scratchBytes < 0 ? qsTr("Checking")
                                                                         : page.shown(optimize.scratchBytes)
                    }
                    Note { text: qsTr("Cache is leftover temporary notes from apps that are no longer needed.") }
                    Note { text: qsTr("Only files unused for 7 days go to the Trash, so you can put them back. Your documents and saved work are never touched.") }
                    Note {
                        objectName: "oldLine"
                        text: qsTr("Unused for 7 days: %1").arg(page.shown(optimize.oldBytes))
                    }
                    TarvenButton {
                        objectName: "cleanButton"
                        filled: true
                        enabled: !optimize.busy && optimize.oldFiles > 0
                        text: optimize.busy ? qsTr("Checking") : qsTr("Clean Up Temporary Files")
                        onClicked: optimize.cleanUp()
                    }
                }

                Note {
                    objectName: "outcomeLine"
                    text: page.outcomeText()
                    visible: text !== ""
                }
            }
        }
    }
}
