// Drawing of the multi-section grid and its answers to the mouse and the
// keys. Every paint lays the grid out again: the rectangles of the
// sections, rows, columns and buttons that the mouse handling tests.

#include <algorithm>

#include "foundation/qelServices.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/tables/qelCellPainter.h"
#include "ui/tables/qelCellText.h"
#include "ui/tables/qelColumnShares.h"
#include "ui/tables/qelMultiGrid.h"
#include "ui/widgets/qelTextRun.h"

namespace {

const qelColor kGrey(128, 128, 128);
const qelColor kDarkGrey(72, 72, 72);
const int kTitleBarHeight = 34;
const int kMargin = 20;
const int kGroupButtonWidth = 50;

// A group button of the title row whose right end lies one pixel left of
// rightRef, kept inside the row.
qelRect groupButton(const qelRect& row, int rightRef) {
    qelRect r(rightRef - kGroupButtonWidth, row.y, kGroupButtonWidth, row.height);
    // Cuts the left side only. For a row starting at 100 and a rightRef of 130, the button would
    // start at 80; it loses 20 and covers 100 to 129.
    if (r.x < row.x) {
        r.width -= row.x - r.x;
        r.x = row.x;
    }
    return r;
}

int footerHeight(int rowHeight) { return rowHeight + 4; }

}  // namespace

// Draws the frame first, then the lines from firstVisibleLine down, then the buttons and the
// pager. It leaves rowHeight, linesPerPage, lastVisibleLine and the rectangles behind, and the key
// and mouse handlers work from these until the next paint.
void qelMultiGrid::paint(qelDrawable* g, const qelRect& area) {
    if (!g || !paintEnabled) return;
    g->clearRect(area);
    if (!isShowing() || width == 0 || height == 0) return;
    // The font has to be set before the line height is asked for, since all row positions follow
    // from it.
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    rowHeight = g->getLineHeight() + 8;
    g->fillRectWithColor(area, getBackgroundColor());
    g->setTextColor(getForegroundColor());

    const int fh = footerHeight(rowHeight);
    const qelRect footer(area.x, area.y + area.height - 1 - fh, area.width, fh);
    g->fillRectWithColor(footer, defaultFooterBackgroundColor());
    g->drawLineWithColor(footer.x, footer.y, footer.getRight(), footer.y, kGrey);
    paintTitleBar(g, area);

    // With a height of 400, rows of 24 and a title, 48 pixels stay free below and 54 above, so 298
    // / 24 gives 12 lines per page. The loop below stops by the same limits, which keeps paging in
    // step with what is drawn.
    const int bottomFree = fh + 20;
    const int topFree = title.isEmpty() ? 20 : kTitleBarHeight + 20;
    linesPerPage = rowHeight > 0 ? (area.height - bottomFree - topFree) / rowHeight : 0;
    const int count = getLineCount();
    // Rows may have gone since the last paint; a top line beyond the end goes back to the start.
    if (firstVisibleLine < 0 || firstVisibleLine >= count) firstVisibleLine = 0;
    // When no line fits or there are no rows, this leaves an empty visible range, one before the
    // first line.
    lastVisibleLine = firstVisibleLine - 1;
    // Must come before the lines are drawn, because rows and cells take their horizontal places
    // from the section and column rectangles.
    layOutSections(area);
    int y = area.y + topFree;
    for (int line = firstVisibleLine; line < count; ++line) {
        // A line that would not fit completely above the footer is left out, so no row is cut.
        if (qelRect(area.x, y, area.width, rowHeight).getBottom() > area.getBottom() - bottomFree) break;
        lastVisibleLine = line;
        paintLine(g, line, y);
        y += rowHeight;
    }
    paintButtons(g, area);
    paintPager(g, footer);
    g->drawGreyBorder(area);
}

void qelMultiGrid::paintTitleBar(qelDrawable* g, const qelRect& area) {
    if (title.isEmpty()) return;
    const qelRect bar(area.x, area.y, area.width, kTitleBarHeight);
    g->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
    g->fillRectWithColor(bar, defaultTitleBackgroundColor());
    g->setTextColor(defaultTitleForegroundColor());
    g->drawTextInRect(qelString(u"   ") + title, bar, 0, 1, 1);
    g->drawLineWithColor(bar.x, bar.getBottom(), bar.getRight(), bar.getBottom(), kGrey);
    // Puts back the font and text colour that paint had set, for the steps that follow.
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    g->setTextColor(getForegroundColor());
}

// Section rectangles span the full height, title bar and footer included, so a press must be
// tested against the buttons and the pager before the sections.
void qelMultiGrid::layOutSections(const qelRect& area) {
    std::vector<int> weights;
    for (const Section& s : sections) weights.push_back(s.widthWeight);
    const std::vector<int> widths = qelColumnShares::widths(weights, area.width);
    int x = area.x;
    for (size_t i = 0; i < sections.size(); ++i) {
        Section& s = sections[i];
        // The last section takes what is left, so rounding in the shares does not add up at the
        // right. In an area from 0 to 799, a last section starting at 300 gets 499 and ends at
        // 798.
        const int w = i + 1 == sections.size() ? area.getRight() - x : widths[i];
        s.rect = qelRect(x, area.y, w, area.height);
        x = s.rect.getRight() + 1;
        for (Group& g : s.groups) layOutColumns(s, g);
    }
}

// Uses the same margins as the row rectangles in paintRow, so the outer columns line up with the
// row's edges. One layout serves all rows of the group; cells take only x and width from it and
// their height from the row.
void qelMultiGrid::layOutColumns(const Section& section, Group& group) {
    const int left = section.rect.x + kMargin;
    const int right = section.rect.getRight() - kMargin;
    std::vector<int> weights;
    for (const Column& c : group.columns) weights.push_back(c.widthWeight);
    const std::vector<int> widths = qelColumnShares::widths(weights, right - left + 1);
    int x = left;
    for (size_t j = 0; j < group.columns.size(); ++j) {
        Column& c = group.columns[j];
        const int w = j + 1 == group.columns.size() ? right - x : widths[j];
        // A section narrower than its margins would otherwise give a negative width.
        c.rect = qelRect(x, section.rect.y, std::max(0, w), section.rect.height);
        x = c.rect.getRight() + 1;
    }
}

// A section with fewer rows simply has nothing on this line; the shared y keeps the others level.
void qelMultiGrid::paintLine(qelDrawable* g, int line, int y) {
    for (size_t s = 0; s < sections.size(); ++s)
        if (line < static_cast<int>(sections[s].rows.size())) paintRow(g, static_cast<int>(s), line, y);
}

void qelMultiGrid::paintRow(qelDrawable* g, int sectionIndex, int rowIndex, int y) {
    Section& s = sections[static_cast<size_t>(sectionIndex)];
    Row& row = s.rows[static_cast<size_t>(rowIndex)];
    // Stored for pressInSection, for blank rows too. Rows outside the visible lines keep the
    // rectangle of an earlier paint, so they must not be tested for a press.
    row.rect = qelRect(s.rect.x + kMargin, y, s.rect.width - 2 * kMargin, rowHeight);
    if (row.isBlank) return;
    Group* group = groupInSection(s, row.groupKey);
    if (!group) return;
    // The row drawn before may have left its own text colour.
    g->setTextColor(getForegroundColor());
    if (row.isTitle) {
        paintTitleRow(g, *group, row.rect);
    } else if (row.isColumnHeader) {
        paintHeaderRow(g, *group, row.rect);
    } else {
        paintDataRow(g, *group, row, row.rect, rowIndex == selectedRow && sectionIndex == selectedSection);
    }
}

void qelMultiGrid::paintTitleRow(qelDrawable* g, Group& group, const qelRect& r) {
    g->fillRectWithColor(r, group.titleBackground);
    g->setTextColor(group.titleText);
    g->drawTextInRect(qelString(u" ") + group.name, r, 0, 1, 1);
    // Emptied first, so a group whose Add or Edit is switched off keeps no old button place.
    group.editRect = group.addRect = qelRect();
    if (group.hasEdit) {
        // Edit sits at the right and Add to its left. In a row ending at 299, Edit covers 249 to
        // 298 and Add 199 to 248; without Edit, Add takes the right-hand place. The last pixel is
        // left to the frame drawn at the end.
        group.editRect = groupButton(r, r.getRight());
        qelCellPainter::drawButton(*g, group.editRect, qelString(u"Edit"));
    }
    if (group.hasAdd) {
        group.addRect = groupButton(r, group.hasEdit ? group.editRect.x : r.getRight());
        qelCellPainter::drawButton(*g, group.addRect, qelString(u"Add"));
    }
    g->drawRectWithColor(r, kDarkGrey);
}

void qelMultiGrid::paintHeaderRow(qelDrawable* g, const Group& group, const qelRect& r) {
    g->fillHeaderRect(r);
    g->setTextColor(defaultHeaderForegroundColor());
    for (const Column& c : group.columns) {
        // A button column's name is the caption on its buttons, so it is not repeated in the
        // header.
        if (c.kind == buttonColumn || c.name.isEmpty()) continue;
        g->drawTextInRect(qelCellText::padAligned(c.name, c.alignment), qelRect(c.rect.x, r.y, c.rect.width, r.height),
                          c.alignment, 1, 1);
    }
    g->drawRectWithColor(r, kDarkGrey);
}

// Draws total rows as well as data rows. Highlighting wins over selection, so a highlighted row
// looks the same when it is selected.
void qelMultiGrid::paintDataRow(qelDrawable* g, const Group& group, const Row& row, const qelRect& r,
                                bool selected) {
    if (row.highlight || row.isTotal) {
        g->fillRectWithColor(r, defaultFooterBackgroundColor());
        g->setTextColor(defaultFooterForegroundColor());
    } else if (selected) {
        g->fillRectWithColor(qelRect(r.x, r.y + 1, r.width, r.height), defaultSelectionBackgroundColor());
        g->setTextColor(defaultSelectionForegroundColor());
    }
    for (size_t j = 0; j < group.columns.size(); ++j) {
        const Column& c = group.columns[j];
        const qelRect cell(c.rect.x, r.y, c.rect.width, r.height);
        qelString text;
        if (row.isTotal) {
            if (!c.hasTotal) continue;
            text = c.totalText();
        } else if (c.kind == buttonColumn) {
            // Without showButtons the cell stays empty, and pressOnDataRow makes the same test
            // before it reports a press.
            if (row.showButtons) qelCellPainter::drawButton(*g, cell, c.name);
            continue;
        } else if (j < row.cells.size()) {
            // Cells are added only when set, so a row may have fewer than the group has columns;
            // the rest stay empty.
            text = row.cells[j];
        }
        if (!text.isEmpty()) qelTextRun::drawLiteral(g, qelCellText::padAligned(text, c.alignment), cell, c.alignment);
    }
    // The sides begin one pixel above the row, on the bottom line of the row before, which serves
    // as this row's top edge.
    g->drawLineWithColor(r.x, r.y - 1, r.x, r.getBottom(), kDarkGrey);
    g->drawLineWithColor(r.x, r.getBottom(), r.getRight(), r.getBottom(), kDarkGrey);
    g->drawLineWithColor(r.getRight(), r.getBottom(), r.getRight(), r.y - 1, kDarkGrey);
}

// Runs after the title bar is filled, so the buttons lie on top of it. Print is there with or
// without a title.
void qelMultiGrid::paintButtons(qelDrawable* g, const qelRect& area) {
    printRect = qelRect(area.getRight() - 82, area.y + 2, 80, 30);
    qelCellPainter::drawButton(*g, printRect, qelString(u"Print"));
    int left = printRect.x;
    // Placed from right to left, last caption first, so the captions read in the order they were
    // added. With Print starting at 717, a text 60 wide gives a button of 100 from 615 to 714, two
    // pixels clear of Print; a text wider than 160 is held to 200.
    for (size_t i = titleButtons.size(); i-- > 0;) {
        qelTextLine& b = titleButtons[i];
        const int w = std::min(200, g->getTextWidth(b.text) + 40);
        b.rect = qelRect(left - 2 - w, printRect.y, w, printRect.height);
        left = b.rect.x;
        qelCellPainter::drawButton(*g, b.rect, b.text);
    }
}

void qelMultiGrid::paintPager(qelDrawable* g, const qelRect& footer) {
    // Cleared on each paint, so a grid that fits on one page shows no pager, reports page 0 of 0
    // and keeps no old places to press.
    firstPageRect = prevPageRect = nextPageRect = lastPageRect = qelRect();
    shownPage = shownPageCount = 0;
    const int count = getLineCount();
    if (linesPerPage <= 0 || count <= linesPerPage) return;
    shownPage = static_cast<int>(qelCellPainter::pageOf(firstVisibleLine, linesPerPage));
    shownPageCount = static_cast<int>(qelCellPainter::pageCount(count, linesPerPage));
    const char16_t* captions[] = {u"First Page", u"Prev Page", u"Next Page", u"Last Page"};
    qelRect* stored[] = {&firstPageRect, &prevPageRect, &nextPageRect, &lastPageRect};
    qelCellPainter::PagerButton buttons[4];
    for (int i = 0; i < 4; ++i)
        buttons[i] = {qelString(captions[i]), g->getTextWidth(qelString(captions[i])) + 20, stored[i]};
    qelCellPainter::drawPager(*g, footer, shownPage, shownPageCount, buttons, getForegroundColor());
}

// --- mouse ---

void qelMultiGrid::mousePressed(MouseEvent* event) {
    requestFocus();
    const int px = event->getX(), py = event->getY();
    if (printRect.contains(px, py)) {
        print();
        return;
    }
    if (listener) {
        for (const qelTextLine& b : titleButtons) {
            if (b.rect.contains(px, py)) {
                listener->multiGridCommand(getId(), b.text, qelString(), 0, 0);
                return;
            }
        }
    }
    // The pager buttons run the key handlers, which ignore their event, so an empty one will do.
    KeyEvent none;
    if (firstPageRect.contains(px, py)) return keyHome(&none);
    if (prevPageRect.contains(px, py)) return keyPageUp(&none);
    if (nextPageRect.contains(px, py)) return keyPageDown(&none);
    if (lastPageRect.contains(px, py)) return keyEnd(&none);
    for (size_t s = 0; s < sections.size(); ++s) {
        if (sections[s].rect.contains(px, py)) {
            pressInSection(static_cast<int>(s), event);
            return;
        }
    }
}

// Handled as one more press, so buttons, pager and rows answer to it in the same way.
void qelMultiGrid::mouseDoubleClicked(MouseEvent* event) { mousePressed(event); }

void qelMultiGrid::pressInSection(int sectionIndex, MouseEvent* event) {
    Section& s = sections[static_cast<size_t>(sectionIndex)];
    // Only lines drawn by the last paint have current rectangles. A section of 5 rows stops at
    // index 4 even when the longest one shows lines up to 11.
    const int end = std::min(lastVisibleLine, static_cast<int>(s.rows.size()) - 1);
    for (int i = std::max(0, firstVisibleLine); i <= end; ++i) {
        Row& row = s.rows[static_cast<size_t>(i)];
        if (!row.rect.contains(event->getX(), event->getY())) continue;
        if (row.isTitle) {
            Group* group = groupInSection(s, row.groupKey);
            // Without a listener the press ends here, so pressOnTitleRow can call it without a
            // test of its own.
            if (group && listener) pressOnTitleRow(sectionIndex, *group, event);
        } else if (row.isData()) {
            pressOnDataRow(sectionIndex, i, event);
        }
        return;
    }
}

void qelMultiGrid::pressOnTitleRow(int sectionIndex, Group& group, MouseEvent* event) {
    const int px = event->getX(), py = event->getY();
    // Copied because the listener may rebuild the groups during the call, which would leave the
    // reference dangling.
    const qelString name = group.name;
    const int key = group.key;
    if (group.hasAdd && group.addRect.contains(px, py)) {
        listener->multiGridCommand(getId(), qelString(u"Add"), name, key, -1);
        repaint();
        return;
    }
    if (!group.hasEdit || !group.editRect.contains(px, py)) return;
    // Such an Edit concerns the group as a whole and reports row -1, as Add does.
    if (!group.editNeedsSelection) {
        listener->multiGridCommand(getId(), qelString(u"Edit"), name, key, -1);
        repaint();
        return;
    }
    int first = 0, last = -1;
    // A group without data rows has nothing to edit, so the press ends without a message.
    if (!rowRangeIn(sections[static_cast<size_t>(sectionIndex)], key, first, last)) return;
    // The selection counts only when it lies in this group: with data rows 2 to 5, a selected row
    // 7 brings the message instead of the command.
    if (selectedSection == sectionIndex && selectedRow >= first && selectedRow <= last) {
        listener->multiGridCommand(getId(), qelString(u"Edit"), name, key, selectedRow);
        repaint();
        return;
    }
    if (messageServices().messageBox)
        messageServices().messageBox(nullptr, qelString(u"Please select the item you wish to edit"),
                                     qelString(u"Nothing selected"), qelMessagePlain);
}

// Selects the row before looking for a listener, so selection works without one. A button other
// than the first asks for Edit, if the group has it; the first one may press a button cell.
void qelMultiGrid::pressOnDataRow(int sectionIndex, int rowIndex, MouseEvent* event) {
    selectedRow = rowIndex;
    selectedSection = sectionIndex;
    repaint();
    Section& s = sections[static_cast<size_t>(sectionIndex)];
    const Row& row = s.rows[static_cast<size_t>(rowIndex)];
    Group* group = groupInSection(s, row.groupKey);
    if (!listener || !group) return;
    const qelString name = group->name;
    const int key = group->key;
    if (event->button > 1) {
        if (group->hasEdit) listener->multiGridCommand(getId(), qelString(u"Edit"), name, key, selectedRow);
        return;
    }
    for (const Column& c : group->columns) {
        // Only x is compared, because the row has already matched the height. The column under the
        // pointer ends the search, whether or not it is a button.
        if (event->getX() < c.rect.x || event->getX() > c.rect.getRight()) continue;
        if (c.kind == buttonColumn && row.showButtons) {
            const qelString column = c.name;
            listener->multiGridCellButtonPressed(getId(), column, name, key, selectedRow);
        }
        return;
    }
}

// Moves one line per event, however large the delta is.
void qelMultiGrid::mouseWheel(MouseEvent* event) {
    KeyEvent none;
    if (event->wheelDelta < 0) keyDown(&none);
    if (event->wheelDelta > 0) keyUp(&none);
}

// --- keys ---

void qelMultiGrid::keyUp(KeyEvent*) {
    if (firstVisibleLine <= 0) return;
    --firstVisibleLine;
    repaint();
}

// Stops once the last line is in view. Only the top line moves here; the next paint works out the
// last one.
void qelMultiGrid::keyDown(KeyEvent*) {
    if (lastVisibleLine >= getLineCount() - 1) return;
    ++firstVisibleLine;
    repaint();
}

void qelMultiGrid::keyPageUp(KeyEvent*) {
    if (firstVisibleLine <= 0) return;
    firstVisibleLine = std::max(0, firstVisibleLine - linesPerPage);
    repaint();
}

void qelMultiGrid::keyPageDown(KeyEvent*) {
    const int count = getLineCount();
    if (lastVisibleLine >= count - 1) return;
    lastVisibleLine = std::min(count - 1, lastVisibleLine + linesPerPage);
    firstVisibleLine = std::max(0, lastVisibleLine - linesPerPage + 1);
    repaint();
}

void qelMultiGrid::keyHome(KeyEvent*) {
    if (firstVisibleLine <= 0) return;
    firstVisibleLine = 0;
    repaint();
}

void qelMultiGrid::keyEnd(KeyEvent*) {
    const int count = getLineCount();
    if (lastVisibleLine >= count - 1) return;
    // Ends on the same full page as repeated paging down: 18 to 29 of 30 lines at 12 per page.
    // With fewer lines than a page holds, the top stays at 0.
    lastVisibleLine = count - 1;
    firstVisibleLine = std::max(0, lastVisibleLine - linesPerPage + 1);
    repaint();
}
