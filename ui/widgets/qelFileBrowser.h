#pragma once
// The program's own folder view: a header with a link to the parent folder
// and the current path, the folder's sub-folders and files in columns with
// small icons, page buttons, and a context menu to create a folder. It picks
// one file, several files or a folder. The drives are the file system's root
// and the mount points of removable media.

#include <vector>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"

class qelFileBrowser : public qelComponent {
public:
    struct FileBrowserEntry {
        qelString name;
        qelString path;
        int isFolder = 0;
        int selected = 0;
        qelRect rect;
    };
    enum MenuCommand { commandNewFolder = 1, commandRefresh = 2 };

    qelFileBrowser();
    ~qelFileBrowser() override;
    static qelString className() { return qelString(u"qelFileBrowser"); }
    // The name of the entry that leads one folder up.
    static qelString parentEntryName() { return qelString(u"[Parent Directory]"); }
    // The folder the last browser listed (empty: the drives); a new browser opens there.
    static qelString getLastBrowsedFolder();
    static void setLastBrowsedFolder(const qelString& folder);
    // A name New Folder refuses: separators, "..", NUL or control characters.
    static bool isAcceptableFolderName(const qelString& name);

    // Loads the folder ("\" is taken as "/"); empty lists the drives. False
    // when the folder could not be read: the view is then empty.
    bool setDirectory(const qelString& folder);
    void goToParentDirectory();
    void setMultiSelect(int flag) { multiSelect = flag; }
    void setFolderMode(int flag) { folderMode = flag; }
    void getSelectedFiles(std::vector<qelString>& paths) const;

    qelString getCurrentPath() const { return currentPath; }
    int getEntryCount() const { return static_cast<int>(entries.size()); }
    const FileBrowserEntry& entryAt(int index) const { return entries[static_cast<std::size_t>(index)]; }
    int getCurrentEntry() const { return currentEntry; }
    int getFirstVisibleEntry() const { return firstVisibleEntry; }
    int getLastVisibleEntry() const { return lastVisibleEntry; }
    int getRowsPerColumn() const { return rowsPerColumn; }
    qelRect getBackLinkRect() const { return backLinkRect; }
    qelRect getPreviousPageRect() const { return previousPageRect; }
    qelRect getNextPageRect() const { return nextPageRect; }
    int isUnreadable() const { return unreadable; }

    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override { mousePressed(event); }
    void mouseRightPressed(MouseEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    void keyLeft(KeyEvent* event) override;
    void keyRight(KeyEvent* event) override;
    void focusGained(FocusEvent*) override { repaint(); }
    void focusLost(FocusEvent*) override { repaint(); }

private:
    static qelString normalised(const qelString& folder);
    bool isParentEntry(int index) const;
    bool isMarkable(int index) const;
    // Opens a folder the user asked for; an unreadable one is reported.
    void openFolder(const qelString& folder);
    void pageBack();
    void pageOn();
    void click(int index, const MouseEvent* event);
    void doubleClick(int index);
    void newFolder();
    void paintHeader(qelDrawable* g, const qelRect& work);
    void paintEntries(qelDrawable* g, const qelRect& list);
    void paintEntry(qelDrawable* g, int index, const qelRect& rect, int lineHeight);
    void paintPageButtons(qelDrawable* g);

    std::vector<FileBrowserEntry> entries;
    qelString currentPath;
    int multiSelect = 0;
    int folderMode = 0;
    int firstVisibleEntry = 0;
    int lastVisibleEntry = -1;
    int rowsPerColumn = 0;
    int currentEntry = 0;
    int unreadable = 0;
    qelRect headerRect;
    qelRect backLinkRect;
    qelRect bottomBarRect;
    qelRect previousPageRect;
    qelRect nextPageRect;
};
