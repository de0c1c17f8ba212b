#pragma once
// Base class of every visual element: bounds, colours, font, flags, parent,
// the handlers it reports to and a program-wide unique id. Windows hand it
// mouse, key, focus and window events through its virtual operations, and it
// paints itself into the drawable its window gives it.

#include <cstdint>

#include "foundation/qelColor.h"
#include "foundation/qelPoint.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/ChangeEvent.h"
#include "ui/core/FocusEvent.h"
#include "ui/core/KeyEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/SelectionEvent.h"
#include "ui/core/WindowEvent.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelDataChangeHandler.h"
#include "ui/core/qelListHandler.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/core/qelScrollBar.h"
#include "ui/core/qelSelectionHandler.h"

class qelDrawable;
class qelWindow;

class qelComponent {
public:
    qelComponent();
    // Copies every field, the id included, so the copy reports under the same id.
    qelComponent(const qelComponent& other);
    qelComponent& operator=(const qelComponent&) = delete;
    // Leaves its parent's child list and the window's hovered, pressed and
    // focused references, so nothing points at a destroyed component.
    virtual ~qelComponent();

    // --- virtual operations ---
    virtual int isContainer();
    virtual qelDrawable* getGraphics(qelComponent* requester);
    virtual int closeWindow();
    virtual qelWindow* getWindow();
    virtual int isWindow();
    virtual void getMousePosition(int* px, int* py);
    virtual void showTooltip(int px, int py, const qelString& text);
    virtual void hideTooltip();
    virtual int validate();
    virtual void clientToScreen(qelPoint* point);
    virtual void screenToClient(qelPoint* point);
    // Both far edges included: x <= px <= x + width, y <= py <= y + height.
    virtual int containsPoint(int px, int py);
    virtual void paint(qelDrawable* g, const qelRect& area);
    virtual void mousePressed(MouseEvent* event);
    virtual void mouseReleased(MouseEvent* event);
    virtual void mouseDoubleClicked(MouseEvent* event);
    virtual void mouseRightPressed(MouseEvent* event);
    virtual void mouseMoved(MouseEvent* event);
    virtual void mouseWheel(MouseEvent* event);
    virtual void keyTyped(KeyEvent* event);
    virtual void keyUp(KeyEvent* event);
    virtual void keyDown(KeyEvent* event);
    virtual void keyPageUp(KeyEvent* event);
    virtual void keyPageDown(KeyEvent* event);
    virtual void keyLeft(KeyEvent* event);
    virtual void keyRight(KeyEvent* event);
    virtual void keyHome(KeyEvent* event);
    virtual void keyEnd(KeyEvent* event);
    virtual void keyInsert(KeyEvent* event);
    virtual void keyDelete(KeyEvent* event);
    virtual void keyBackspace(KeyEvent* event);
    virtual void keyEnter(KeyEvent* event);
    // Non-zero when the component consumed the Tab (the window then keeps the focus).
    virtual int keyTab(KeyEvent* event);
    virtual void keyEscape(KeyEvent* event);
    virtual void keyF1(KeyEvent* event);
    virtual void keyF2(KeyEvent* event);
    virtual void keyF3(KeyEvent* event);
    virtual void keyF4(KeyEvent* event);
    virtual void keyF5(KeyEvent* event);
    virtual void keyF6(KeyEvent* event);
    virtual void keyF7(KeyEvent* event);
    virtual void keyF8(KeyEvent* event);
    virtual void keyF9(KeyEvent* event);
    virtual void keyF10(KeyEvent* event);
    virtual void keyF11(KeyEvent* event);
    virtual void keyF12(KeyEvent* event);
    virtual void focusGained(FocusEvent* event);
    virtual void focusLost(FocusEvent* event);
    // A press of the mouse in the window landed on another component, or on
    // none, while this one had the focus.
    virtual void mousePressedElsewhere();
    virtual void windowOpening(WindowEvent* event);
    virtual void windowOpened(WindowEvent* event);
    // Non-zero allows closing.
    virtual int windowClosing(WindowEvent* event);
    virtual void windowClosed(WindowEvent* event);
    virtual void windowResized();
    virtual void windowDestroyed();
    virtual void closeRequested();
    virtual int isScrollable();
    virtual int64_t getItemCount();
    virtual int64_t getFirstVisibleItem();
    virtual int getVisibleItemCount();
    virtual void setFirstVisibleItem(int64_t index);
    // Stores the displayed flag; panels that hide whole branches (table panel,
    // tabbed pane, card panel) override it to pass the flag down their tree.
    virtual void setDisplayed(int flag);
    // What a dialog's Enter and Escape keys ask of a component: a push button
    // presses itself as a click would and answers 1; it answers its caption.
    virtual int pressByKey();
    virtual qelString getButtonCaption() const;
    // A one-line entry field, where Enter stands for the dialog's default button.
    virtual int isLineField() const;

    // --- identity and tree ---
    int getId() const { return id; }
    qelString getClassName() const { return className; }
    qelComponent* getParent() const { return parent; }
    // A new parent may lie in another window: the cached one is dropped.
    void setParent(qelComponent* component) {
        if (component != parent) forgetWindow();
        parent = component;
    }
    void setParentId(int value) { parentId = value; }
    int getParentId() const { return parentId; }

    // --- bounds ---
    int getX() const { return x; }
    int getY() const { return y; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    qelRect getBounds() const { return qelRect(x, y, width, height); }
    void setPosition(int px, int py);
    void setSize(int w, int h);
    void setBounds(int px, int py, int w, int h);
    void setMaxWidth(int value) { maxWidth = value; }
    int getMaxWidth() const { return maxWidth; }

    // --- flags ---
    int isEnabled() const { return enabled; }
    int isVisible() const { return visible; }
    int isDisplayed() const { return displayed; }
    int isRequired() const { return required; }
    void setRequired(int flag) { required = flag; }
    int isShowing() const { return visible && displayed; }
    void setFocusable(int flag) { focusable = flag; }
    int isFocusable() const { return focusable; }
    int hasFocus() const;
    void requestFocus();
    void setCursor(int code);
    int isPainted() const { return painted; }
    int isTransparent() const { return transparent; }
    int isCaptionShown() const { return captionShown; }
    void setHelpText(const qelString& text) { helpText = text; }
    qelString getHelpText() const { return helpText; }

    // --- colours and font ---
    int hasCustomForeground() const { return customForeground; }
    int hasCustomBackground() const { return customBackground; }
    void resetColors();
    qelColor getForegroundColor() const;
    qelColor getBackgroundColor() const;
    int getPanelColors(qelColor& background, qelColor& text) const;
    void setForegroundColor(const qelColor& color);
    void setBackgroundColor(const qelColor& color);
    void setFont(const qelString& name, int size, int bold, int italic);
    void setAlignment(int code);
    int getAlignment() const { return textAlignment; }
    void setEnabled(int flag);
    void setPaintEnabled(int flag);
    void setCaptionShown(int flag) { captionShown = flag; }
    // The null-safe forms: 0, or nothing, for a null component.
    static int widthOf(const qelComponent* c) { return c ? c->width : 0; }
    static int heightOf(const qelComponent* c) { return c ? c->height : 0; }
    static int xOf(const qelComponent* c) { return c ? c->x : 0; }
    static int yOf(const qelComponent* c) { return c ? c->y : 0; }
    static int isFocusableSafe(const qelComponent* c) { return c ? c->focusable : 0; }
    static void setFocusableSafe(qelComponent* c, int flag);
    static void requestFocusSafe(qelComponent* c);
    static void setCaptionShownSafe(qelComponent* c, int flag);
    void setVisible(int flag);

    // --- painting ---
    // Paints the component now into its window's back buffer (nothing without one).
    void repaint();
    // The paint routine every component and window content goes through.
    void paintComponent(qelDrawable* g);

    // --- handlers (not owned) ---
    void setActionHandler(qelActionHandler* handler) { actionHandler = handler; }
    void setDataChangeHandler(qelDataChangeHandler* handler) { dataChangeHandler = handler; }
    void setSelectionHandler(qelSelectionHandler* handler) { selectionHandler = handler; }
    void setMouseHandler(qelMouseHandler* handler) { mouseHandler = handler; }
    void setListHandler(qelListHandler* handler) { listHandler = handler; }
    qelActionHandler* getActionHandler() const { return actionHandler; }
    qelDataChangeHandler* getDataChangeHandler() const { return dataChangeHandler; }
    qelSelectionHandler* getSelectionHandler() const { return selectionHandler; }
    qelMouseHandler* getMouseHandler() const { return mouseHandler; }
    qelListHandler* getListHandler() const { return listHandler; }
    void fireActionPerformed(ActionEvent* event);
    void fireDataChanged(ChangeEvent* event);
    void fireSelectionChanged(SelectionEvent* event);
    void fireMouseEvent(MouseEvent* event);

    // --- message boxes with the component's window as parent ---
    void showInfoMessage(const qelString& text, const qelString& title);
    void showWarningMessage(const qelString& text, const qelString& title);
    void showErrorMessage(const qelString& text, const qelString& title);
    int askQuestion(const qelString& text, const qelString& title, int buttons);

    // --- the entry points through which windows deliver mouse events ---
    void handleMousePressed(MouseEvent* event);
    void handleMouseReleased(MouseEvent* event);
    void handleMouseMoved(MouseEvent* event);
    void handleMouseDoubleClicked(MouseEvent* event);
    void handleMouseRightPressed(MouseEvent* event);
    void handleMouseWheel(MouseEvent* event);

    // Forgets the cached window of this component (and, for a container, of its
    // descendants); used when the window goes away first.
    virtual void forgetWindow();

    // --- fields (read and written by windows, panels and widgets) ---
    int required = 0;
    int visible = 1;
    int enabled = 1;
    int focusable = 1;
    qelColor foregroundColor;
    qelColor backgroundColor;
    int customForeground = 0;
    int customBackground = 0;
    qelScrollBar scrollBar;
    qelString helpText;
    int paintEnabled = 1;
    int painted = 0;
    int validated = 0;
    int captionShown = 0;
    qelString fontName;
    int fontSize = 10;
    int fontBold = 0;
    int fontItalic = 0;
    qelString className;
    int transparent = 1;
    int textAlignment = 0;
    qelListHandler* listHandler = nullptr;
    qelActionHandler* actionHandler = nullptr;
    qelDataChangeHandler* dataChangeHandler = nullptr;
    qelSelectionHandler* selectionHandler = nullptr;
    qelMouseHandler* mouseHandler = nullptr;
    qelComponent* parent = nullptr;
    qelWindow* cachedWindow = nullptr;
    int displayed = 1;
    int cellColumn = 0;
    int cellRow = 0;
    int columnSpan = 0;
    int rowSpan = 0;
    int savedCellColumn = 0;
    int savedCellRow = 0;
    int savedColumnSpan = 0;
    int savedRowSpan = 0;
    int x = 0;
    int y = 0;
    int width = 100;
    int height = 20;
    int maxWidth = -1;
    int id = 0;
    int parentId = -1;

protected:
    // The window above this component, found without virtual calls on this
    // component and without caching (usable while destroying).
    qelWindow* findWindowWithoutCaching() const;
    // The part of its bounds a repaint of this component alone (not one of
    // its window) fills, draws and shows: all of them, unless the component
    // keeps a part it drew in g that has not changed and was not covered.
    virtual qelRect repaintedPart(qelDrawable* g, const qelRect& bounds);
    // The part of that part such a repaint fills with the background before
    // paint: all of it, unless paint fills the rest itself.
    virtual qelRect filledPart(const qelRect& part);
    // Puts such a repaint's part of g on the window's screen: all of it,
    // unless the component knows the only places in it that may differ from
    // what the screen shows.
    virtual void presentRepainted(qelDrawable* g, qelWindow& window, const qelRect& part);
    // Told when such a repaint has reached the screen.
    virtual void repaintShown(qelDrawable* g);

public:
    // Whether repaint would paint: painting on, a size, visible and displayed.
    bool canRepaint() const;
};

// The mouse, key and focus handlers of a component that takes a table's
// input (every key a grid moves or edits by), declared at once in its class.
#define QEL_TABLE_INPUT_OVERRIDES                          \
    void mousePressed(MouseEvent* event) override;         \
    void mouseReleased(MouseEvent* event) override;        \
    void mouseDoubleClicked(MouseEvent* event) override;   \
    void mouseRightPressed(MouseEvent* event) override;    \
    void mouseMoved(MouseEvent* event) override;           \
    void mouseWheel(MouseEvent* event) override;           \
    void keyTyped(KeyEvent* event) override;               \
    void keyUp(KeyEvent* event) override;                  \
    void keyDown(KeyEvent* event) override;                \
    void keyPageUp(KeyEvent* event) override;              \
    void keyPageDown(KeyEvent* event) override;            \
    void keyLeft(KeyEvent* event) override;                \
    void keyRight(KeyEvent* event) override;               \
    void keyHome(KeyEvent* event) override;                \
    void keyEnd(KeyEvent* event) override;                 \
    void keyDelete(KeyEvent* event) override;              \
    void keyBackspace(KeyEvent* event) override;           \
    void keyEnter(KeyEvent* event) override;               \
    int keyTab(KeyEvent* event) override;                  \
    void keyEscape(KeyEvent* event) override;              \
    void focusGained(FocusEvent* event) override;          \
    void focusLost(FocusEvent* event) override;

// Class-name test used across the framework (names compared ignoring case).
bool isClassNamed(const qelComponent* component, const char16_t* name);
