#pragma once
// The item list behind a combo box: (text, key) items with a selection, the
// closed box's keyboard moves, and the list shown for choosing (a pop-up menu
// below 20 items, a scrolling pop-up window from 20 on, or when the menu
// finds no room). The list opens where all of it can be reached: under the
// field, or over it when there is no room under it.

#include <memory>
#include <vector>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelPopupWindowListener.h"
#include "ui/widgets/qelDropdownListListener.h"

class qelComponent;
class qelPopupWindow;

class qelDropdownList : private qelPopupWindowListener {
public:
    struct Item {
        qelString text;
        qelString key;
        qelRect rect;
    };
    // From this many items on the list opens as a scrolling window.
    static constexpr int windowThreshold = 20;
    // The scrolling window is at most this high.
    static constexpr int windowMaxHeight = 150;
    // Repeat timers of the scroll arrows.
    static constexpr int upTimer = 101;
    static constexpr int downTimer = 102;
    static constexpr int repeatInterval = 100;

    qelDropdownList();
    ~qelDropdownList() override;
    qelDropdownList(const qelDropdownList&) = delete;
    qelDropdownList& operator=(const qelDropdownList&) = delete;

    // --- items ---
    int addItem(const qelString& text, const qelString& key, int sorted);
    void clear();
    int getItemCount() const { return static_cast<int>(items.size()); }
    int getItem(int index, qelString& text, qelString& key) const;
    int findText(const qelString& text) const;
    int findKey(const qelString& key) const;
    void setItemText(const qelString& newText, const qelString& matchText, const qelString& matchKey);

    // --- selection ---
    void setSelectedIndex(int index);
    int getSelectedIndex() const;
    void clearSelection() { selected = -1; }
    int selectFirst();
    int selectLast();
    int selectNext();
    int selectPrevious();
    int pageUp();
    int pageDown();
    int selectByLetter(char16_t letter);
    void setListener(qelDropdownListListener* value) { listener = value; }

    // --- showing ---
    // The list of that width by the field (in the client coordinates of the
    // owner's window).
    void show(qelComponent* owner, const qelRect& field, int width, int plain);
    // Where a list `need` pixels high opens by the field (all in screen
    // coordinates): under the field when it fits there inside the window, else
    // over it inside the window; else the same on the whole screen; else on
    // the side of the screen with more room, only as high as that room.
    static qelRect placeList(const qelRect& field, int width, int need, const qelRect& window, const qelRect& screen);
    int isShowing() const;
    // Closes the scrolling window; tells the listener of the pick or the cancel.
    void close(int cancelled);
    // Picks the item (the scrolling window is open) and closes.
    void chooseItem(int index);

    // --- what the scrolling window showed last ---
    qelPopupWindow* getPopupWindow() const { return popup.get(); }
    int getFirstVisible() const { return firstVisible; }
    int getLastVisible() const { return lastVisible; }
    const Item& itemAt(int index) const { return items[static_cast<std::size_t>(index)]; }
    qelRect getUpArrowRect() const { return upArrow; }
    qelRect getDownArrowRect() const { return downArrow; }
    qelRect getThumbRect() const { return thumb; }
    qelRect getTrackRect() const { return track; }
    int getRepeatTimer() const { return repeatTimer; }

private:
    int pageSize() const;
    int startsWith(int index, char16_t upperLetter) const;
    void openWindow(qelComponent* owner, const qelRect& place, int plain);
    // --- the scrolling window's events ---
    void popupPaint() override;
    void popupFocusLost() override;
    void popupCloseAsked() override;
    void popupKeyDown(int keyCode) override;
    void popupPress(int x, int y) override;
    void popupRelease() override;
    void popupWheel(int steps) override;

    void handleKey(int keyCode);
    void handlePress(int px, int py);
    void handleRelease();
    void startRepeat(int timer);
    void stepUp();
    void stepDown();
    void stepEnd();
    void paintWindow();
    void layOutRows(int rows);
    void layOutScrollBar(const qelRect& inner);

    std::unique_ptr<qelPopupWindow> popup;
    qelDropdownListListener* listener = nullptr;
    std::vector<Item> items;
    int firstVisible = 0;
    int lastVisible = -1;
    int selected = -1;
    qelRect upArrow;
    qelRect downArrow;
    qelRect thumb;
    qelRect track;
    int repeatTimer = -1;
    // Lets calls queued by the window find out whether the list still exists.
    std::shared_ptr<int> liveness = std::make_shared<int>(0);
};

// The installed font family names, read once per run (sorted, each once).
const std::vector<qelString>& getSystemFontNames();
