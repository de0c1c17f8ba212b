/*
 * Builds a modal box from a style number, runs it and returns the answer. The constructor fixes
 * the icon and the buttons; windowOpening then wraps the text and sizes the box from the line
 * count, and paint draws the stored lines without wrapping again. A button, Enter or Escape ends
 * in answerWith, which stores the answer that show reads once showModal has returned.
 */
#include "ui/widgets/qelMessageBox.h"

#include <algorithm>
#include <cmath>

#include "foundation/qelApplication.h"
#include "foundation/qelServices.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelFrame.h"
#include "ui/core/qelTablePanel.h"

namespace {

constexpr int boxWidth = 440;
constexpr int margin = 20;
constexpr int iconSize = 36;
constexpr int buttonWidth = 100;
constexpr int buttonRow = 30;
constexpr int maxTextLines = 20;

// The text area: right of the icon, above the buttons.
qelRect textArea(int width, int height) {
    // The icon side takes 20 + 36 + 16 = 72 pixels, so a box 440 wide leaves 348 for the text.
    const int left = margin + iconSize + 16;
    return qelRect(left, margin, width - left - margin, height - 2 * margin - buttonRow - 10);
}

}  // namespace

// The high half of the style byte picks the icon, the low half the buttons: 36 is 0x24, so 32
// gives the question icon and 4 gives Yes and No. An unlisted low half falls back to a lone OK.
qelMessageBox::qelMessageBox(const qelString& message, int style) : text(message) {
    switch (style & 0xF0) {
        case qelMessageError: icon = errorIcon; break;
        case 32: icon = questionIcon; break;
        case qelMessageWarning: icon = warningIcon; break;
        case qelMessageInformation: icon = informationIcon; break;
        default: icon = noIcon; break;
    }
    switch (style & 0x0F) {
        case 1:
            addButton(u"OK", qelAnswerOk);
            addButton(u"Cancel", qelAnswerOther);
            break;
        case 3:
            addButton(u"Yes", qelAnswerYes);
            addButton(u"No", qelAnswerNo);
            addButton(u"Cancel", qelAnswerOther);
            break;
        case 4:
            addButton(u"Yes", qelAnswerYes);
            addButton(u"No", qelAnswerNo);
            break;
        default:
            addButton(u"OK", qelAnswerOk);
            break;
    }
    setEnterAccepts(1);
    setEscapeCancels(1);
}

qelMessageBox::~qelMessageBox() = default;

// Button and answer share an index, which actionPerformed relies on. Both arrays hold three
// entries, so a style may add no more than three buttons.
void qelMessageBox::addButton(const char16_t* caption, int buttonAnswer) {
    qelButton& b = buttons[static_cast<std::size_t>(buttonCount)];
    b.setText(qelString(caption));
    b.setActionHandler(this);
    answers[static_cast<std::size_t>(buttonCount)] = buttonAnswer;
    ++buttonCount;
}

int qelMessageBox::show(qelComponent* parent, const qelString& text, const qelString& title, int style) {
    // A notice during a shutdown goes to the log: nobody may be there to
    // press OK, and the program must end.
    if ((style & 0x0F) == 0 && getApplication().isShuttingDown()) {
        getApplication().appendLog(title.isEmpty() ? text : title + u": " + text);
        return qelAnswerOk;
    }
    qelMessageBox box(text, style);
    box.setTitle(title);
    qelComponent* owner = parent;
    if (!owner) owner = getApplication().getMainWindow();
    // A box before any window exists: a window object that is never shown owns it.
    qelDialog noOwner;
    box.showModal(owner ? owner : &noOwner);
    return box.getAnswer();
}

// Needs the back buffer of the modal state, so it runs from windowOpening and not from the
// constructor. Text beyond 20 lines is cut, which bounds the height of the box.
void qelMessageBox::measure() {
    qelDrawable& g = modalState->backBuffer.back;
    g.setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    lineHeight = std::max(1, g.getLineHeight());
    const qelRect area = textArea(boxWidth, 0);
    g.splitTextIntoLines(text, lines, area);
    if (lines.size() > static_cast<std::size_t>(maxTextLines)) lines.resize(maxTextLines);
}

void qelMessageBox::windowOpening(WindowEvent*) {
    setCentered(1);
    measure();
    // The text area is at least as high as the icon: one line of 16 gives 36 and a box 116 high,
    // three lines give 48 and 128.
    const int textHeight = std::max(iconSize, static_cast<int>(lines.size()) * lineHeight);
    setSize(boxWidth, textHeight + 2 * margin + buttonRow + 10);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(margin, margin, margin, margin);
    pane->addColumn(qelTablePanel::fillSize);
    for (int i = 0; i < buttonCount; ++i) pane->addColumn(buttonWidth);
    pane->addRow(qelTablePanel::fillSize);
    pane->addRow(10);
    pane->addRow(buttonRow);
    for (int i = 0; i < buttonCount; ++i) pane->add(&buttons[static_cast<std::size_t>(i)], i + 1, 2);
}

void qelMessageBox::drawIcon(qelDrawable& g, const qelRect& square) {
    if (icon == noIcon) return;
    // Both tables are indexed by the Icon enum, so their order must follow it.
    static const qelColor colours[] = {qelColor(), qelColor(30, 100, 200), qelColor(230, 180, 0),
                                       qelColor(200, 30, 30), qelColor(30, 100, 200)};
    static const char16_t* glyphs[] = {u"", u"i", u"!", u"X", u"?"};
    const int cx = square.x + square.width / 2, cy = square.y + square.height / 2, r = square.width / 2;
    std::vector<qelPoint> points;
    // 24 corners pass for a circle; the warning sign is a triangle. With r = 18 its corners reach
    // from 18 above to 9 below the centre, so moving it down by 18 / 4 = 4 centres it in the
    // square.
    const int corners = icon == warningIcon ? 3 : 24;
    for (int i = 0; i < corners; ++i) {
        const double a = -M_PI / 2 + 2 * M_PI * i / corners;
        qelPoint p;
        p.x = cx + static_cast<int>(std::lround(r * std::cos(a)));
        p.y = cy + static_cast<int>(std::lround(r * std::sin(a))) + (icon == warningIcon ? r / 4 : 0);
        points.push_back(p);
    }
    const qelColor oldBackground = g.getBackgroundColor();
    const qelColor oldText = g.getTextColor();
    g.setBackgroundColor(colours[icon]);
    g.fillPolygon(points.data(), static_cast<int>(points.size()));
    g.setFont(defaultFontName(), 14, 1, 0, 0);
    g.setTextColor(icon == warningIcon ? qelColor(0, 0, 0) : qelColor(255, 255, 255));
    g.drawTextInRect(qelString(glyphs[icon]), qelRect(square.x, square.y + 2, square.width, square.height), 4, 1, 1);
    // The colours are put back but the font is not; paint sets its own font after this call.
    g.setBackgroundColor(oldBackground);
    g.setTextColor(oldText);
}

void qelMessageBox::paint(qelDrawable* g, const qelRect& area) {
    qelDialog::paint(g, area);
    if (!isCreated()) return;
    qelRect client;
    getClientRect(client);
    qelDrawable& back = *modalState->backBuffer.getGraphics(client);
    // Below the title bar the box draws itself when no window manager does.
    const qelRect inner = contentArea(client);
    drawIcon(back, qelRect(inner.x + margin, inner.y + margin, iconSize, iconSize));
    back.setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    const qelColor oldText = back.getTextColor();
    back.setTextColor(defaultWindowForegroundColor());
    qelRect textRect = textArea(inner.width, inner.height);
    textRect.x += inner.x;
    textRect.y += inner.y;
    const int total = static_cast<int>(lines.size()) * lineHeight;
    // Text shorter than the icon is centred beside it: one line of 16 starts (36 - 16) / 2 = 10
    // lower. Taller text starts at the top.
    int top = textRect.y + std::max(0, (iconSize - total) / 2);
    for (const qelString& line : lines) {
        back.drawTextInRect(line, qelRect(textRect.x, top, textRect.width, lineHeight), 0, 1, 1);
        top += lineHeight;
    }
    back.setTextColor(oldText);
}

void qelMessageBox::answerWith(int value) {
    // Stored before closing, because show reads it as soon as the modal run ends.
    answer = value;
    closeWindow();
}

void qelMessageBox::actionPerformed(ActionEvent* event) {
    for (int i = 0; i < buttonCount; ++i) {
        if (event->getSourceId() == buttons[static_cast<std::size_t>(i)].getId()) {
            answerWith(answers[static_cast<std::size_t>(i)]);
            return;
        }
    }
}

void qelMessageBox::acceptPressed() { answerWith(answers[0]); }

// A Yes/No box has no Cancel button, yet Escape still ends it, with qelAnswerOther.
void qelMessageBox::cancelPressed() { answerWith(buttonCount == 1 ? answers[0] : qelAnswerOther); }
