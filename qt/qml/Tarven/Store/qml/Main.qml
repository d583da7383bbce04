import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarven.Store

// The one window: backdrop, sidebar, page stack and task bar.
ApplicationWindow {
    id: window

    width: 1000
    height: 660
    minimumWidth: 760
    minimumHeight: 520
    visible: true
    title: qsTr("Pelmont")
    color: Theme.canvas

    // Opens the page with this sidebar key; any other value changes nothing.
    function showPage(key) {
        const index = sidebar.indexOfKey(key)
        if (index >= 0)
            pageStack.currentIndex = index
    }

    // Only the page on show is built before the first frame; the others are
    // built in the background once it is out, or at once when shown first.
    component PageLoader: AfterFirstFrame {
        property int pageIndex
        wanted: pageIndex === pageStack.currentIndex
    }

    Ambient {
        objectName: "ambient"
        anchors.fill: parent
    }

    // Asked for only when an install needs the user's yes.
    AfterFirstFrame {
        id: consent
        sourceComponent: ConsentDialog {}
    }

    // A product the Arcade asked for before Discover was built; Discover
    // opens it once it is there.
    property string pendingApp: ""

    Connections {
        target: arcadeLoader.item
        function onOpenApp(appId) {
            window.showPage("discover")
            if (discoverLoader.item)
                discoverLoader.item.openApp(appId)
            else
                window.pendingApp = appId
        }
    }

    Connections {
        target: discoverLoader
        function onLoaded() {
            if (window.pendingApp === "")
                return
            discoverLoader.item.openApp(window.pendingApp)
            window.pendingApp = ""
        }
    }

    Connections {
        target: agentLoader.item
        function onOpenSettings() {
            window.showPage("settings")
        }
    }

    Connections {
        target: store
        function onConsentNeeded(block) {
            consent.wanted = true
            consent.item.block = block
            consent.item.open()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        LayoutMirroring.enabled: store.rtl
        LayoutMirroring.childrenInherit: true

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Sidebar {
                id: sidebar
                objectName: "sidebar"
                Layout.fillHeight: true
                Layout.preferredWidth: Theme.sidebarWidth
                current: pageStack.currentIndex
                onSelected: (index) => pageStack.currentIndex = index
            }
            StackLayout {
                id: pageStack
                objectName: "pageStack"
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: 0

                PageLoader {
                    id: discoverLoader
                    pageIndex: 0
                    document: "DiscoverPage.qml"
                }
                PageLoader {
                    id: arcadeLoader
                    pageIndex: 1
                    document: "ArcadePage.qml"
                }
                PageLoader {
                    pageIndex: 2
                    document: "LibraryPage.qml"
                }
                PageLoader {
                    pageIndex: 3
                    document: "UpdatesPage.qml"
                }
                PageLoader {
                    pageIndex: 4
                    document: "ToolsPage.qml"
                }
                PageLoader {
                    pageIndex: 5
                    document: "OptimizePage.qml"
                }
                PageLoader {
                    pageIndex: 6
                    document: "AlbumPage.qml"
                }
                PageLoader {
                    pageIndex: 7
                    document: "BrandsPage.qml"
                }
                PageLoader {
                    id: agentLoader
                    pageIndex: 8
                    document: "AgentPage.qml"
                }
                PageLoader {
                    pageIndex: 9
                    document: "StudioPage.qml"
                }
                PageLoader {
                    pageIndex: 10
                    document: "SettingsPage.qml"
                }
            }
        }

        Rectangle {
            id: taskBar
            objectName: "taskBar"
            readonly property bool shown: store.busy || store.statusLine !== ""
            visible: shown
            Layout.fillWidth: true
            Layout.preferredHeight: shown ? 48 : 0
            color: Theme.glassTint

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.gutter
                anchors.rightMargin: Theme.gutter
                spacing: 12

                // A long sentence (a failure's reason) takes a second line;
                // whatever still does not fit shows whole on hover.
                HeroText.Caption {
                    id: taskText
                    objectName: "taskText"
                    Layout.fillWidth: true
                    text: store.busy ? store.busyText : store.statusLine
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.text
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    HoverHandler {
                        id: taskHover
                    }
                    ToolTip.visible: taskHover.hovered && taskText.truncated
                    ToolTip.text: taskText.text
                }
                TarvenButton {
                    objectName: "cancelButton"
                    text: qsTr("Cancel")
                    visible: store.cancelAvailable
                    onClicked: store.cancel()
                }
            }
        }
    }
}
