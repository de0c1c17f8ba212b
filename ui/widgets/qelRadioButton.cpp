#include "ui/widgets/qelRadioButton.h"

#include <algorithm>

#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTranslation.h"
#include "ui/core/qelWindow.h"

qelRadioButton::qelRadioButton() {
    qelComponent::className = className();
    textAlignment = columnLayout;
    actionHandler = nullptr;
}

qelRadioButton::~qelRadioButton() = default;

void qelRadioButton::addOption(const qelString& text, int commandId) {
    options.push_back(RadioOption{text, commandId, qelRect()});
    repaint();
}

void qelRadioButton::setHorizontal(int horizontal) { setAlignment(horizontal ? rowLayout : columnLayout); }

void qelRadioButton::markModified() {
    if (qelWindow* window = getWindow()) window->setModified(1);
}

void qelRadioButton::selectByText(const qelString& text) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i].text.compareNoCase(text) != 0) continue;
        selectedOptionIndex = static_cast<int>(i);
        markModified();
        repaint();
        return;
    }
}

qelString qelRadioButton::getSelectedText() const {
    if (selectedOptionIndex < 0 || selectedOptionIndex >= getOptionCount()) return qelString();
    return optionAt(selectedOptionIndex).text;
}

int qelRadioButton::validate() {
    validated = 1;
    if (required && selectedOptionIndex < 1) {
        repaint();
        return 0;
    }
    return 1;
}

// --- input ---

void qelRadioButton::clampRange() {
    const int count = getOptionCount();
    if (firstVisibleOption < 0 || firstVisibleOption >= count) firstVisibleOption = 0;
    if (lastVisibleOption < firstVisibleOption || lastVisibleOption >= count) lastVisibleOption = count - 1;
}

int qelRadioButton::optionUnder(int px, int py) {
    clampRange();
    for (int i = firstVisibleOption; i <= lastVisibleOption; ++i)
        if (options[static_cast<std::size_t>(i)].rect.contains(px, py)) return i;
    return -1;
}

void qelRadioButton::mousePressed(MouseEvent* event) {
    if (!event || !enabled || !isShowing()) return;
    requestFocus();
    const int index = optionUnder(event->x, event->y);
    // Only a change of the selection is reported.
    if (index < 0 || index == selectedOptionIndex) return;
    selectedOptionIndex = index;
    repaint();
    const RadioOption& option = optionAt(index);
    ActionEvent action;
    action.commandId = option.commandId;
    action.sourceId = getId();
    action.text = option.text;
    action.commandText = option.text;
    action.x = event->x;
    action.y = event->y;
    markModified();
    fireActionPerformed(&action);
}

void qelRadioButton::mouseRightPressed(MouseEvent* event) {
    if (!event) return;
    const int index = optionUnder(event->x, event->y);
    if (index < 0) return;
    if (editLabelTranslation(this, qelPoint(event->screenX, event->screenY), optionAt(index).text, 1)) repaint();
}

void qelRadioButton::scrollBack(bool forLayout) {
    if (!forLayout || !enabled || !isShowing() || firstVisibleOption <= 0) return;
    --firstVisibleOption;
    --lastVisibleOption;
    repaint();
}

void qelRadioButton::scrollOn(bool forLayout) {
    if (!forLayout || !enabled || !isShowing() || lastVisibleOption >= getOptionCount() - 1) return;
    ++firstVisibleOption;
    ++lastVisibleOption;
    repaint();
}

void qelRadioButton::keyUp(KeyEvent*) { scrollBack(!isRow()); }
void qelRadioButton::keyDown(KeyEvent*) { scrollOn(!isRow()); }
void qelRadioButton::keyLeft(KeyEvent*) { scrollBack(isRow()); }
void qelRadioButton::keyRight(KeyEvent*) { scrollOn(isRow()); }

// --- painting ---

void qelRadioButton::drawOption(qelDrawable* g, int index, const qelRect& rect) {
    RadioOption& option = options[static_cast<std::size_t>(index)];
    option.rect = rect;
    g->drawRadioButton(rect, option.text, index == selectedOptionIndex ? 1 : 0, enabled, 0, 0, 0, 0);
    lastVisibleOption = index;
}

void qelRadioButton::paintRow(qelDrawable* g, const qelRect& area, int L) {
    const int top = area.height > L ? area.y + (area.height - L) / 2 : area.y + 10;
    const int right = area.getRight();
    if (!isRightToLeftLanguage()) {
        int start = area.x + 22;
        for (int i = firstVisibleOption; i < getOptionCount(); ++i) {
            const int w = L + g->getTextWidth(optionAt(i).text) + 11;
            if (start + w - 1 > right) return;
            drawOption(g, i, qelRect(start, top, w, L));
            start += w + 4;
        }
        return;
    }
    int last = right - 23;
    for (int i = firstVisibleOption; i < getOptionCount(); ++i) {
        const int w = L + g->getTextWidth(optionAt(i).text) + 12;
        const int first = last - w + 1;
        if (first < area.x) return;
        drawOption(g, i, qelRect(first, top, w, L));
        last = first - (L + 5);
    }
}

void qelRadioButton::paintColumn(qelDrawable* g, const qelRect& area, int L) {
    int top = area.y;
    for (int i = firstVisibleOption; i < getOptionCount(); ++i) {
        if (top + L - 1 > area.getBottom()) return;
        drawOption(g, i, qelRect(area.x + 4, top, area.width - 11, L));
        top += L + 4;
    }
}

void qelRadioButton::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    g->clearRect(area);
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    const qelColor oldText = g->getTextColor();
    g->setTextColor(defaultWindowForegroundColor());
    const int L = std::min(g->getLineHeight(qelString(u"AAA")) + 2, area.height);
    if (firstVisibleOption < 0 || firstVisibleOption >= getOptionCount()) firstVisibleOption = 0;
    lastVisibleOption = firstVisibleOption - 1;
    if (isRow()) paintRow(g, area, L);
    else paintColumn(g, area, L);
    g->setTextColor(oldText);
}
