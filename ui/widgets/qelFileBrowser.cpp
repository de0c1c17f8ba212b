/*
 * Lists one folder, or the drives when the path is empty, and lets the user walk through it by
 * mouse, keys and context menu. setDirectory loads the entries and resets the view but does not
 * repaint. Painting lays the entries out in columns and stores the rectangles and the visible
 * range that the mouse and key handlers work from, so input follows the last paint. Opening a
 * folder reloads the list, while opening a file notifies the action handler.
 */
#include "ui/widgets/qelFileBrowser.h"

#include <algorithm>

#include "foundation/qelFile.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelWindow.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelPopupMenu.h"

namespace {

const qelColor linkGreen(0, 155, 0);
const qelColor grey(128, 128, 128);
const qelColor black(0, 0, 0);

// The string is created on the first call and then lives as long as the program, so a browser
// built later starts where an earlier one was left.
qelString& lastBrowsedFolder() {
    static qelString folder;
    return folder;
}

}  // namespace

qelFileBrowser::qelFileBrowser() {
    qelComponent::className = className();
    actionHandler = nullptr;
    setDirectory(lastBrowsedFolder());
}

qelFileBrowser::~qelFileBrowser() = default;

qelString qelFileBrowser::getLastBrowsedFolder() { return lastBrowsedFolder(); }

void qelFileBrowser::setLastBrowsedFolder(const qelString& folder) { lastBrowsedFolder() = folder; }

bool qelFileBrowser::isAcceptableFolderName(const qelString& name) {
    if (name.isEmpty() || name.contains(u"..")) return false;
    for (int i = 0; i < name.length(); ++i) {
        const char16_t c = name.charAt(i);
        if (c < 0x20 || c == 0x7F || c == u'/' || c == u'\\') return false;
    }
    return true;
}

qelString qelFileBrowser::normalised(const qelString& folder) {
    qelString path = folder;
    path.replaceAll(u"\\", u"/");
    return path;
}

// --- listing ---

bool qelFileBrowser::setDirectory(const qelString& folder) {
    currentPath = normalised(folder);
    std::vector<qelFileEntry> listing;
    bool read = true;
    if (currentPath.isEmpty()) {
        qelFile::getLogicalDrives(listing);
    } else {
        // Only a real folder is remembered. Going up to the drives leaves the previous folder in
        // place for the next browser.
        lastBrowsedFolder() = currentPath;
        read = qelFile::listDirectory(listing, currentPath, qelString(), false);
    }
    unreadable = read ? 0 : 1;
    entries.clear();
    entries.reserve(listing.size() + 1);
    // The parent entry has to be first, because isParentEntry knows it by index 0. It is added
    // even when the read failed, which keeps a way out of the folder.
    if (!currentPath.isEmpty()) entries.push_back(FileBrowserEntry{parentEntryName(), parentEntryName(), 1, 0, qelRect()});
    // The first pass takes the folders and the second the files, each in the order the listing
    // gave. Folder mode stops before the second pass. The flag is read here, so changing it shows
    // at the next load.
    for (int pass = 0; pass < 2; ++pass) {
        const int wantFolders = pass == 0 ? 1 : 0;
        if (!wantFolders && folderMode) break;
        for (qelFileEntry& item : listing) {
            if ((item.isFolder ? 1 : 0) != wantFolders) continue;
            // Each item matches just one pass, so its strings can be moved out without being read
            // again. An item without a name shows its full path.
            qelString name = item.name.isEmpty() ? item.fullPath : std::move(item.name);
            entries.push_back(FileBrowserEntry{std::move(name), std::move(item.fullPath), wantFolders, 0, qelRect()});
        }
    }
    firstVisibleEntry = 0;
    currentEntry = 0;
    // With -1 no entry counts as visible, so no click can hit an entry until the new list is
    // painted.
    lastVisibleEntry = -1;
    rowsPerColumn = 0;
    return read;
}

void qelFileBrowser::openFolder(const qelString& folder) {
    const bool read = setDirectory(folder);
    repaint();
    if (!read)
        showWarningMessage(qelString(u"The folder cannot be read: ") + currentPath, qelString(u"Browse"));
}

// Cuts the path at the last slash that is not its final character: "/home/user/" and "/home/user"
// both give "/home", "/home" gives "/", and "/" itself leaves the parent empty, which lists the
// drives.
void qelFileBrowser::goToParentDirectory() {
    if (currentPath.isEmpty()) return;
    qelString path = currentPath;
    path.trim();
    qelString parent;
    if (!(path.length() == 1 && path.charAt(0) == u'/')) {
        int cut = -1;
        for (int i = path.length() - 2; i >= 0; --i) {
            if (path.charAt(i) == u'/') {
                cut = i;
                break;
            }
        }
        parent = cut < 0 ? path : (cut == 0 ? qelString(u"/") : path.left(cut));
    }
    openFolder(parent);
}

// Folder mode answers with the folder being shown, not with a highlighted entry. Multi-select
// returns the marked files in list order and ignores the current entry; otherwise the current
// entry counts, but only if it is a file. The result can be empty.
void qelFileBrowser::getSelectedFiles(std::vector<qelString>& paths) const {
    paths.clear();
    if (folderMode) {
        if (!currentPath.isEmpty()) paths.push_back(currentPath);
        return;
    }
    if (multiSelect) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].selected && !entries[i].isFolder) paths.push_back(entries[i].path);
        return;
    }
    if (currentEntry >= 0 && currentEntry < getEntryCount() && !entryAt(currentEntry).isFolder)
        paths.push_back(entryAt(currentEntry).path);
}

bool qelFileBrowser::isParentEntry(int index) const { return !currentPath.isEmpty() && index == 0; }

bool qelFileBrowser::isMarkable(int index) const {
    return !isParentEntry(index) && (!entryAt(index).isFolder || folderMode);
}

// --- keys ---

void qelFileBrowser::pageBack() {
    if (firstVisibleEntry <= 0) return;
    firstVisibleEntry = std::max(0, firstVisibleEntry - rowsPerColumn);
    repaint();
}

// Moves on by one column, not by a whole screen: with three columns of 20 rows, entries 0 to 59
// give way to 20 to 79. The caller repaints.
void qelFileBrowser::pageOn() {
    const int n = getEntryCount();
    firstVisibleEntry += rowsPerColumn;
    // rowsPerColumn dates from the last paint, so several moves before the next one could run past
    // the end. With 25 entries and 20 rows, a start of 40 is pulled back to 25 - 20 + 1 = 6.
    if (firstVisibleEntry >= n) firstVisibleEntry = n - rowsPerColumn + 1;
    firstVisibleEntry = std::max(0, firstVisibleEntry);
}

void qelFileBrowser::keyUp(KeyEvent*) {
    if (currentEntry <= 0) return;
    --currentEntry;
    if (currentEntry < firstVisibleEntry) firstVisibleEntry = std::max(0, firstVisibleEntry - rowsPerColumn);
    repaint();
}

void qelFileBrowser::keyDown(KeyEvent*) {
    if (currentEntry >= getEntryCount() - 1) return;
    ++currentEntry;
    if (currentEntry > lastVisibleEntry) pageOn();
    repaint();
}

void qelFileBrowser::keyLeft(KeyEvent*) { pageBack(); }

void qelFileBrowser::keyRight(KeyEvent*) {
    if (lastVisibleEntry >= getEntryCount() - 1) return;
    pageOn();
    repaint();
}

// --- mouse ---

void qelFileBrowser::mousePressed(MouseEvent* event) {
    if (!event) return;
    requestFocus();
    if (backLinkRect.contains(event->x, event->y)) return goToParentDirectory();
    if (previousPageRect.contains(event->x, event->y)) return pageBack();
    if (nextPageRect.contains(event->x, event->y)) return keyRight(nullptr);
    // Only entries in the painted range are tested, since others may still hold a rectangle from
    // an earlier paint.
    for (int i = firstVisibleEntry; i <= lastVisibleEntry && i < getEntryCount(); ++i) {
        if (!entryAt(i).rect.contains(event->x, event->y)) continue;
        if (event->button >= 2) return doubleClick(i);
        return click(i, event);
    }
    repaint();
}

void qelFileBrowser::click(int index, const MouseEvent* event) {
    if (multiSelect && isMarkable(index)) {
        if (event->shiftDown) {
            // The range runs from the current entry in either direction and adds to the marks
            // already there. With entry 3 current, a click on 7 marks 3 to 7, and 7 then becomes
            // the start of the next range. Entries that cannot be marked are passed over.
            const int from = currentEntry >= 0 && currentEntry < getEntryCount() ? currentEntry : index;
            for (int i = std::min(from, index); i <= std::max(from, index); ++i)
                if (isMarkable(i)) entries[static_cast<std::size_t>(i)].selected = 1;
        } else if (event->ctrlDown) {
            entries[static_cast<std::size_t>(index)].selected ^= 1;
        } else {
            for (FileBrowserEntry& e : entries) e.selected = 0;
            entries[static_cast<std::size_t>(index)].selected = 1;
        }
    }
    currentEntry = index;
    repaint();
}

void qelFileBrowser::doubleClick(int index) {
    // This test comes first because the parent entry's path holds its caption, not a folder.
    if (isParentEntry(index)) return goToParentDirectory();
    // A copy is needed: openFolder rebuilds the entries, and a reference into them would dangle.
    const FileBrowserEntry entry = entryAt(index);
    if (entry.isFolder) return openFolder(entry.path);
    // Marking the file and making it current lets getSelectedFiles return just this file in both
    // single and multi-select mode.
    for (FileBrowserEntry& e : entries) e.selected = 0;
    entries[static_cast<std::size_t>(index)].selected = 1;
    currentEntry = index;
    ActionEvent action;
    action.commandId = getId();
    action.sourceId = getId();
    action.commandText = entry.path;
    action.text = entry.path;
    fireActionPerformed(&action);
}

void qelFileBrowser::mouseRightPressed(MouseEvent* event) {
    if (!event) return;
    qelPopupMenu menu;
    menu.addItem(qelString(u"New Folder"), commandNewFolder, 1);
    menu.addSeparator();
    menu.addItem(qelString(u"Refresh"), commandRefresh, 1);
    const int chosen = menu.show(event->screenX, event->screenY, getWindow());
    if (chosen == commandNewFolder) newFolder();
    else if (chosen == commandRefresh) repaint();
}

void qelFileBrowser::newFolder() {
    qelString name;
    if (!askString(this, qelString(u"New Folder Name:"), name, 0, qelString()) || name.isEmpty()) return;
    if (currentPath.isEmpty()) return;
    if (!isAcceptableFolderName(name)) {
        showWarningMessage(qelString(u"A folder name cannot hold \"/\", \"\\\", \"..\" or control characters."),
                           qelString(u"New Folder"));
        return;
    }
    const qelString base = currentPath.endsWith(u"/") ? currentPath : currentPath + u"/";
    if (!qelFile::createDirectory(base + name + u"/")) {
        showWarningMessage(qelString(u"The folder could not be created: ") + base + name,
                           qelString(u"New Folder"));
        return;
    }
    // Reading the folder again brings in the new entry, and also drops the marks and returns to
    // the first entry.
    setDirectory(currentPath);
    repaint();
}

// --- painting ---

void qelFileBrowser::paintHeader(qelDrawable* g, const qelRect& work) {
    headerRect = qelRect(work.x, work.y, work.width, 32);
    const qelString link(u" << Previous Directory");
    backLinkRect = qelRect(work.x + 3, work.y + 3, g->getTextWidth(qelString(u" << Previous Directory:")) + 30, 26);
    const qelColor oldText = g->getTextColor();
    g->setTextColor(linkGreen);
    g->drawTextInRect(link, backLinkRect, 0, 1, 1);
    g->setTextColor(getForegroundColor());
    const qelString label(u" | Current Directory:");
    const qelRect labelRect(backLinkRect.getRight() + 1 + 15, backLinkRect.y,
                            g->getTextWidth(qelString(u" | Current Directory: ")), backLinkRect.height);
    g->drawTextInRect(label, labelRect, 0, 1, 1);
    const int pathLeft = labelRect.getRight() + 1 + 5;
    if (!currentPath.isEmpty())
        g->drawTextInRect(currentPath, qelRect(pathLeft, labelRect.y, headerRect.getRight() + 1 - pathLeft,
                                               labelRect.height), 0, 1, 1);
    g->setTextColor(oldText);
}

void qelFileBrowser::paintEntry(qelDrawable* g, int index, const qelRect& rect, int h) {
    FileBrowserEntry& entry = entries[static_cast<std::size_t>(index)];
    // Stored for mousePressed. It spans the whole column width, so a click beside a short name
    // also hits the entry, though the highlight covers the text alone.
    entry.rect = rect;
    const qelRect icon(rect.x, rect.y, h, h);
    const qelRect textBox(icon.getRight() + 1 + 2, rect.y, rect.getRight() + 1 - (icon.getRight() + 3), h);
    const bool highlighted = (multiSelect && entry.selected) || (hasFocus() && index == currentEntry);
    if (highlighted) {
        const int w = std::min(textBox.width, g->getTextWidth(entry.name));
        g->fillSelectionRect(qelRect(textBox.x, textBox.y, w, textBox.height));
    }
    if (isParentEntry(index)) g->drawLeftArrow(icon, linkGreen, 1);
    else if (entry.isFolder) g->drawFolderIcon(icon);
    else g->drawDocumentIcon(icon);
    const qelColor oldText = g->getTextColor();
    g->setTextColor(highlighted ? defaultSelectionForegroundColor() : getForegroundColor());
    g->drawTextInRect(entry.name, textBox, 0, 1, 1);
    g->setTextColor(oldText);
}

void qelFileBrowser::paintEntries(qelDrawable* g, const qelRect& list) {
    const int h = std::max(1, g->getLineHeight(qelString(u"A")));
    const int usable = list.width - 6;
    // A column takes a third of the width, but at least 150 pixels and no more than there is. 600
    // pixels give three columns of 200, 400 give two of 150, and 100 give one of 100. The outer
    // max keeps the divisor above zero.
    const int c = std::max(1, std::min(std::max(usable / 3, 150), usable));
    const int columns = usable / c;
    lastVisibleEntry = firstVisibleEntry - 1;
    rowsPerColumn = 0;
    int index = firstVisibleEntry;
    for (int column = 0; column < columns && index < getEntryCount(); ++column) {
        int top = list.y + 3;
        while (index < getEntryCount() && top + h - 1 <= list.getBottom()) {
            paintEntry(g, index, qelRect(list.x + column * c, top, c, h), h);
            lastVisibleEntry = index++;
            if (column == 0) ++rowsPerColumn;
            top += h;
        }
    }
    if (unreadable) {
        const qelColor oldText = g->getTextColor();
        g->setTextColor(grey);
        g->drawTextInRect(qelString(u"This folder cannot be read."), qelRect(list.x + 3, list.y + 3 + h, usable, h), 0,
                          1, 1);
        g->setTextColor(oldText);
    }
}

void qelFileBrowser::paintPageButtons(qelDrawable* g) {
    // Clearing both first means that a button not painted this time cannot be clicked.
    previousPageRect = qelRect();
    nextPageRect = qelRect();
    const int side = bottomBarRect.height;
    if (firstVisibleEntry > 0) {
        previousPageRect = qelRect(bottomBarRect.x, bottomBarRect.y, side, side);
        g->draw3DFrame(previousPageRect, 1, qelString(), 4);
        g->drawLeftArrow(previousPageRect, black, 1);
    }
    if (lastVisibleEntry < getEntryCount() - 1) {
        nextPageRect = qelRect(bottomBarRect.getRight() + 1 - side, bottomBarRect.y, side, side);
        g->draw3DFrame(nextPageRect, 1, qelString(), 4);
        g->drawRightArrow(nextPageRect, black, 1);
    }
}

void qelFileBrowser::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    g->clearRect(area);
    if (!isShowing()) return;
    g->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
    const qelRect work(area.x + 4, area.y + 4, area.width - 4, area.height - 4);
    g->fillRectWithColor(work, getBackgroundColor());
    paintHeader(g, work);
    bottomBarRect = qelRect(work.x + 3, work.getBottom() - 23, work.width - 6, 20);
    const int listTop = headerRect.getBottom() + 1 + 3;
    const qelRect list(work.x + 3, listTop, work.width - 6, bottomBarRect.y - 1 - listTop);
    // The entries go first: the page buttons depend on the visible range this call works out.
    paintEntries(g, list);
    paintPageButtons(g);
    g->drawLineWithColor(work.x, list.y - 2, work.getRight() + 1, list.y - 2, grey);
    g->drawLineWithColor(work.x, list.getBottom(), work.getRight() + 1, list.getBottom(), grey);
    g->drawGreyBorder(area);
}
