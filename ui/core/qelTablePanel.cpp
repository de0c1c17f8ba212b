#include "ui/core/qelTablePanel.h"

#include <algorithm>

#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTranslation.h"

namespace {

// Kinds of one-line child that never grow beyond singleLineHeight.
bool isSingleLineKind(const qelComponent* child) {
    static const char16_t* const names[] = {u"qelCheckBox", u"qelComboBox", u"qelLookupField", u"qelTextField",
                                            u"qelSpinner"};
    for (const char16_t* name : names)
        if (isClassNamed(child, name)) return true;
    return false;
}

// Clamps a cell index into 0 .. count - 1 and its span so that it ends inside.
void clampCell(int& index, int& span, int count) {
    index = std::clamp(index, 0, count - 1);
    if (span < 1) span = 1;
    while (index + span - 1 > count - 1) --span;
}

template <class Track>
void spanExtent(const std::vector<Track>& tracks, int index, int span, int& position, int& size) {
    const Track& lastTrack = tracks[index + span - 1];
    position = tracks[index].position;
    size = (lastTrack.position + lastTrack.size - 1) - position + 1;
}

}  // namespace

qelTablePanel::qelTablePanel() {
    qelComponent::className = className();
    focusable = 0;
    captionShown = 0;
}

qelTablePanel::~qelTablePanel() = default;

int qelTablePanel::closeWindow() { return parent ? parent->closeWindow() : 0; }

void qelTablePanel::addColumn(int size, int maxFillSize) {
    columns.emplace_back(size < 0 ? fillSize : size, maxFillSize);
}

int qelTablePanel::addRow(int size, int maxFillSize) {
    rows.emplace_back(size < 0 ? fillSize : size, maxFillSize);
    return static_cast<int>(rows.size()) - 1;
}

void qelTablePanel::add(qelComponent* child, int column, int row, int columnSpan, int rowSpan, int maxWidth) {
    if (!child || containsChild(child)) return;
    child->cellColumn = child->savedCellColumn = column;
    child->cellRow = child->savedCellRow = row;
    child->columnSpan = child->savedColumnSpan = columnSpan;
    child->rowSpan = child->savedRowSpan = rowSpan;
    child->setBounds(0, 0, 0, 0);
    child->maxWidth = maxWidth >= 1 ? maxWidth : -1;
    qelContainer::add(child);
    child->parent = this;
    child->parentId = id;
}

void qelTablePanel::setInsets(int left, int top, int right, int bottom) {
    insetLeft = left;
    insetTop = top;
    insetRight = right;
    insetBottom = bottom;
}

void qelTablePanel::setTitle(const qelString& text) {
    captionShown = 1;
    title = text;
    repaint();
}

void qelTablePanel::onDisplayed() {}

void qelTablePanel::setDisplayed(int flag) {
    displayed = flag;
    if (flag) onDisplayed();
    for (qelComponent* child : children)
        if (child) child->setDisplayed(flag);
}

int qelTablePanel::canClose() { return 1; }

// --- layout ---

template <class Track>
void qelTablePanel::layoutTracks(std::vector<Track>& tracks, int start, int length, int gap, int insetBefore,
                                 int insetAfter) {
    const int count = static_cast<int>(tracks.size());
    const int available = length - (count - 1) * gap - insetAfter - insetBefore;
    int fixedSum = 0;
    int fillCount = 0;
    int cappedCount = 0;
    for (Track& t : tracks) {
        if (t.isFill()) {
            t.size = 0;
            ++fillCount;
            if (t.maxFillSize > 0) ++cappedCount;
        } else {
            t.size = t.declaredSize;
            fixedSum += t.size;
        }
    }
    int total = fixedSum;
    if (fixedSum > available && fixedSum >= 1) {
        // Every fixed track gives up the same share of its declared size, pass after pass.
        const int percent = (fixedSum - available) * 100 / fixedSum;
        bool changed = true;
        while (changed && total > available) {
            changed = false;
            for (Track& t : tracks) {
                if (t.isFill()) continue;
                const int cut = std::min({t.declaredSize * percent / 100, total - available, t.size});
                if (cut <= 0) continue;
                t.size -= cut;
                total -= cut;
                changed = true;
                if (total <= available) break;
            }
        }
    } else if (fixedSum < available && fillCount > 0) {
        int share = (available - fixedSum) / fillCount;
        if (share > 0) {
            if (cappedCount >= 1 && cappedCount < fillCount) {
                int remaining = fillCount;
                for (Track& t : tracks) {
                    if (!t.isFill() || t.maxFillSize <= 0) continue;
                    t.size = std::min(t.maxFillSize, share);
                    total += t.size;
                    --remaining;
                }
                share = remaining > 0 ? (available - total) / remaining : 0;
            }
            for (Track& t : tracks) {
                if (total >= available) break;
                if (!t.isFill() || t.maxFillSize > 0) continue;
                t.size = share;
                total += share;
            }
        }
        // What is left goes one pixel at a time to the fill tracks in order.
        while (total < available) {
            for (Track& t : tracks) {
                if (total >= available) break;
                if (!t.isFill()) continue;
                ++t.size;
                ++total;
            }
        }
    }
    int position = start + insetBefore;
    for (Track& t : tracks) {
        t.position = position;
        position += t.size + gap;
    }
}

void qelTablePanel::placeChild(qelComponent* child) {
    if (!child->isShowing()) {
        child->setBounds(0, 0, 0, 0);
        return;
    }
    clampCell(child->cellColumn, child->columnSpan, static_cast<int>(columns.size()));
    clampCell(child->cellRow, child->rowSpan, static_cast<int>(rows.size()));
    int cx, cw, cy, ch;
    spanExtent(columns, child->cellColumn, child->columnSpan, cx, cw);
    spanExtent(rows, child->cellRow, child->rowSpan, cy, ch);
    if (ch > singleLineHeight && isSingleLineKind(child)) ch = singleLineHeight;
    if (cx < 0) cx = 0;
    if (cy < 0) cy = 0;
    if (child->maxWidth >= 1 && cw > child->maxWidth) cw = child->maxWidth;
    child->setBounds(cx, cy, cw, ch);
}

void qelTablePanel::layout(int lx, int ly, int lw, int lh) {
    for (qelComponent* child : children)
        if (child) child->setBounds(lx, ly, 0, 0);
    if (!isShowing() || columns.empty() || rows.empty()) return;
    layoutTracks(columns, lx, lw, columnGap, insetLeft, insetRight);
    layoutTracks(rows, ly, lh, rowGap, insetTop, insetBottom);
    const bool singleFillCell = columns.size() == 1 && rows.size() == 1 && columns[0].isFill() && rows[0].isFill();
    if (singleFillCell && children.size() == 1) {
        if (qelComponent* only = children[0])
            only->setBounds(columns[0].position, rows[0].position, columns[0].size, rows[0].size);
        return;
    }
    for (qelComponent* child : children)
        if (child) placeChild(child);
}

// --- painting ---

void qelTablePanel::paint(qelDrawable* g, const qelRect& area) {
    if (!g || !isShowing()) return;
    qelColor background;
    qelColor text;
    getPanelColors(background, text);
    g->fillRectWithColor(area, background);
    if (captionShown) {
        const int lineHeight = title.isEmpty() ? 0 : g->getLineHeight(u"M");
        layout(area.x + 10, area.y + lineHeight + 5, area.width - 20, area.height - lineHeight - 10);
        if (title.isEmpty()) {
            g->drawGreyBorder(area);
        } else {
            g->drawRect(area);
            g->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
            titleRect = qelRect(area.x, area.y, area.width, lineHeight);
            g->fillRectWithColor(titleRect, defaultTitleBackgroundColor());
            const qelColor previousText = g->getTextColor();
            g->setTextColor(defaultTitleForegroundColor());
            g->drawTextInRect(title, titleRect, qelAlignCenter, 1, 1);
            g->setTextColor(previousText);
            g->drawGreyBorder(titleRect);
        }
    } else {
        layout(area.x + 1, area.y + 1, area.width - 2, area.height - 2);
    }
    paintChildren(g);
}

void qelTablePanel::paintChildren(qelDrawable* g) {
    for (qelComponent* child : children) {
        if (!child || !child->isShowing()) continue;
        // A child that paints fills its whole rectangle first itself.
        if (!child->canRepaint()) g->fillRectWithColor(child->getBounds(), getBackgroundColor());
        child->paintComponent(g);
    }
}

void qelTablePanel::mouseRightPressed(MouseEvent* event) {
    if (!event || title.isEmpty()) return;
    if (!titleRect.contains(event->x, event->y)) return;
    if (editLabelTranslation(this, qelPoint(event->screenX, event->screenY), title, 1)) repaint();
}
