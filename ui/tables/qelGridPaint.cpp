// Drawing of the data grid. Paint also lays the grid out: the rectangles the
// mouse tests, the columns' drawn positions and the window of rows, which
// follows the selection. Only the cells of the rows on the page are read.

#include <algorithm>

#include "foundation/qelDateTime.h"
#include "ui/core/qelBackBuffer.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelWindow.h"
#include "ui/tables/qelCellPainter.h"
#include "ui/tables/qelCellText.h"
#include "ui/tables/qelGrid.h"
#include "ui/widgets/qelTextRun.h"

namespace {

const qelColor kGrey(128, 128, 128);
// The width in pixels of the strip for the row numbers. bandOf and paint both lay the columns out
// from it, so the two must go on using the same value.
const int kRowNumberMargin = 80;
// Room for what a pager's text draws beyond its part.
const int kPagerOverhang = 8;

// Puts a colour into one int so that it can stand in a list of numbers that is compared as a
// whole: kGrey becomes 0x808080. Components above 255 would run into their neighbours.
int packed(qelColor c) { return c.red << 16 | c.green << 8 | c.blue; }

}  // namespace

// The tallest caption sets the height for the whole heading row, with one line as the least. The 3
// given to captionLines has to agree with the 3 that paintHeaderCell gives to drawCaptionLines, or
// the height is reckoned for other lines than are drawn.
int qelGrid::headerLineCount() const {
    int n = 1;
    const int count = getVisibleColumnCount();
    for (int i = 0; i < count; ++i)
        n = std::max(n, static_cast<int>(qelCellText::captionLines(columns[static_cast<size_t>(i)].caption, 3).size()));
    return n;
}

// Collects what the look of the title and headings depends on, so that two bands can be compared
// instead of drawn. Whatever paintTitle, paintTitleButtons or paintHeaderCell comes to depend on
// has to be added here too, or repaintedPart keeps a band that is out of date. It also sets the
// font and lays out the columns.
qelGrid::Band qelGrid::bandOf(qelDrawable* g, const qelRect& area) {
    Band band;
    band.target = g;
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    const int L = g->getLineHeight(qelString(u"M"));
    // T and H follow the same formulas as in paint. With a line height of 16 and two heading
    // lines, T is 25 and H is 2 * 16 + 8 + 5 = 45, so the band is 70 high.
    const int T = title.isEmpty() ? 0 : std::max(L, 25);
    const int M = showRowNumbers ? kRowNumberMargin : 0;
    const int H = headerLineCount() * L + L / 2 + 5;
    band.height = T + H;
    // Has to run before the loop below, which reads the visible range and the drawn widths that
    // the layout sets.
    layoutColumns(area, M);
    band.numbers = {area.x, area.y, area.width, area.height, L, M, defaultFontSize(), sortAscending, showAddButton,
                    showEditButton, showDeleteButton, qelDrawable::isFlatTheme() ? 1 : 0, packed(getBackgroundColor()),
                    packed(defaultTitleBackgroundColor()), packed(defaultTitleForegroundColor()),
                    packed(defaultHeaderBackgroundColor()), packed(defaultHeaderForegroundColor()),
                    packed(defaultButtonBackgroundColor()), packed(defaultButtonForegroundColor()),
                    packed(defaultBorderColor()), packed(defaultBlackColor())};
    band.texts = {title, defaultFontName(), sortColumn};
    int x = area.x + M;
    for (int c = firstVisibleColumn; c <= lastVisibleColumn; ++c) {
        const GridColumn& col = columns[static_cast<size_t>(c)];
        // The same width as paint gives the heading: the last column takes what is left up to the
        // right edge.
        const int w = c == lastVisibleColumn ? area.getRight() - x : col.drawnWidth;
        band.numbers.insert(band.numbers.end(), {x, w, col.type});
        band.texts.push_back(col.caption);
        // The name is not drawn, but paintHeaderCell compares it with sortColumn to decide where
        // the sort mark goes.
        band.texts.push_back(col.name);
        x += w;
    }
    return band;
}

// Gives the height that paint reserves for the footer, for use before paint has run. The two
// formulas must stay equal, or a kept footer would be looked for at the wrong place. Changes the
// drawable's font.
int qelGrid::footerHeight(qelDrawable* g) const {
    if (!showFooter) return 0;
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    return std::max(g->getLineHeight(qelString(u"M")), 25);
}

// Records how the footer looks, without its parts, which paintFooter adds. footerRect must be set
// before. The order of the first four numbers is fixed: repaintedPart compares them as x, y, width
// and height, and filledPart reads the second as the footer's top.
qelGrid::Pager qelGrid::pagerOf(const qelDrawable* g) const {
    Pager pager;
    pager.target = g;
    pager.numbers = {footerRect.x,
                     footerRect.y,
                     footerRect.width,
                     footerRect.height,
                     defaultFontSize(),
                     qelDrawable::isFlatTheme() ? 1 : 0,
                     packed(defaultWindowBackgroundColor()),
                     packed(defaultButtonBackgroundColor()),
                     packed(defaultButtonForegroundColor()),
                     packed(defaultFooterForegroundColor())};
    pager.font = defaultFontName();
    return pager;
}

// Decides what a repaint may leave standing and returns the part of the bounds to paint anew. The
// flags it sets carry through the repaint: filledPart and paint read them, then presentRepainted
// sends the changes to the screen, and repaintShown clears them and takes the drawn state over as
// the shown one.
qelRect qelGrid::repaintedPart(qelDrawable* g, const qelRect& bounds) {
    bandKept = false;
    footerKeepable = false;
    if (!g || !paintEnabled || !isShowing() || columns.empty() || bounds.width == 0 || bounds.height == 0)
        return bounds;
    // The footer as the screen shows it, unless something was shown over it.
    const int F = footerHeight(g);
    const qelRect footer(bounds.x, bounds.getBottom() + 1 - F, bounds.width, F);
    const int place[] = {footer.x, footer.y, footer.width, footer.height};
    // pagerOnScreen is tested first because repaintShown fills shownPager when it sets that flag;
    // without it there may be no four numbers to compare.
    footerKeepable = pagerOnScreen && shownPager.target == g && F > 0 && F < bounds.height &&
                     std::equal(place, place + 4, shownPager.numbers.begin()) &&
                     !qelBackBuffer::shownOverSince(g, footer, bandShownAt);
    // Stands after the footer's test, so the footer can be kept even when the band has to be drawn
    // again.
    if (!bandOnScreen) return bounds;
    const Band now = bandOf(g, bounds);
    const qelRect band(bounds.x, bounds.y, bounds.width, now.height);
    // A band as high as the bounds leaves no rows to repaint by themselves, so everything is
    // painted.
    if (!(now == shownBand) || now.height >= bounds.height ||
        qelBackBuffer::shownOverSince(g, band, bandShownAt))
        return bounds;
    bandKept = true;
    // With bounds from y 0, 400 high, and a band of 70, the part returned starts at y 70 and is
    // 330 high.
    return qelRect(bounds.x, bounds.y + now.height, bounds.width, bounds.height - now.height);
}

// Shortens the background fill so that it does not wipe out a footer that paintFooter means to
// update part by part.
qelRect qelGrid::filledPart(const qelRect& part) {
    if (!footerKeepable) return part;
    const int footerTop = shownPager.numbers[1];
    // Nothing above the footer is left to fill here. Giving up the footer makes paintFooter fill
    // its whole ground again, which this full fill has wiped out.
    if (footerTop <= part.y) {
        footerKeepable = false;
        return part;
    }
    // A fill leaves out its rectangle's last row: one row more reaches the
    // footer's top and stops there.
    return qelRect(part.x, part.y, part.width, footerTop - part.y + 1);
}

// Sends to the screen just the rows and footer parts that differ from what it shows. That needs a
// kept band and a usable record of the shown rows; otherwise the whole repainted part goes out
// through the base class.
void qelGrid::presentRepainted(qelDrawable* g, qelWindow& window, const qelRect& part) {
    std::vector<qelRect> parts;
    if (!bandKept || !inkOnScreen || qelBackBuffer::shownOverSince(g, rowsRect, bandShownAt) ||
        !drawnInk.changedParts(shownInk, rowsRect, parts)) {
        qelComponent::presentRepainted(g, window, part);
        return;
    }
    // pagerKeptAlike and pagerChanges may stem from an earlier paint. pagerDrawn is reset at the
    // start of paint, so it tells whether they belong to this one.
    if (pagerDrawn && pagerKeptAlike)
        parts.insert(parts.end(), pagerChanges.begin(), pagerChanges.end());
    else if (footerRect.height > 0)
        parts.push_back(footerRect);
    for (const qelRect& r : parts) window.present(r.x, r.y, r.width, r.height);
}

// Makes the state just drawn the one that the next repaint compares with. It must run after
// presentRepainted, which still needs the old shownInk and bandKept.
void qelGrid::repaintShown(qelDrawable* g) {
    shownInk = drawnInk;
    inkOnScreen = true;
    // A kept band was not drawn, so shownBand still describes the screen and stays. When the band
    // was neither drawn nor kept, as after an early return from paint, it counts as not on screen
    // and the next repaint takes everything.
    if (bandDrawn && drawnBand.target == g) {
        shownBand = drawnBand;
        bandOnScreen = true;
    } else if (!bandKept) {
        bandOnScreen = false;
    }
    pagerOnScreen = pagerDrawn && drawnPager.target == g;
    if (pagerOnScreen) shownPager = drawnPager;
    footerKeepable = false;
    // The grid's own present left the band as it was shown.
    bandShownAt = qelBackBuffer::presentStamp();
    bandKept = false;
}

// The area must be the same rectangle that repaintedPart gets as bounds, since the band recorded
// at the end is compared with one made from those bounds.
void qelGrid::paint(qelDrawable* g, const qelRect& area) {
    // Set for this paint alone by repaintedPart.
    const bool keep = bandKept;
    const bool keepFooter = footerKeepable;
    // Cleared before the early returns, so that repaintShown does not take an older band or pager
    // for one drawn by this paint.
    bandDrawn = false;
    pagerDrawn = false;
    if (!g || !paintEnabled) return;
    if (!isShowing() || area.width == 0 || area.height == 0) {
        g->clearRect(area);
        return;
    }
    // The ground is the grid's background, filled by paintComponent.
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    // The places the mouse tests are emptied before the layout, so an early return for a grid
    // without columns leaves no old ones behind.
    cellRegions.clear();
    headerRect = qelRect();
    footerRect = qelRect();
    shownPage = shownPageCount = 0;
    pagerCountUnknown = false;
    const int L = g->getLineHeight(qelString(u"M"));
    // A row is at least as high as the text line and 20 pixels, and the limit of 100 comes last
    // and wins. With a line height of 16, a rowHeight of 0 gives 20, 30 gives 30 and 150 gives
    // 100.
    int R = std::max(L, 20);
    if (rowHeight > R) R = rowHeight;
    R = std::min(R, 100);
    const int T = title.isEmpty() ? 0 : std::max(L, 25);
    if (!keep) paintTitle(g, area, T);
    if (columns.empty()) {
        g->drawGreyBorder(area);
        return;
    }
    // Called even when the band is kept, because the buttons' rectangles are set anew in each
    // call; the last argument then holds back the drawing.
    paintTitleButtons(g, area, T, !keep);
    const int M = showRowNumbers ? kRowNumberMargin : 0;
    const int F = showFooter ? std::max(L, 25) : 0;
    const int N = headerLineCount();
    const int H = N * L + L / 2 + 5;
    // The number of whole rows that fit. An area 400 high with F 25, H 45 and T 25 leaves 305
    // pixels, so 15 rows of 20 and a rest of 5. It is zero or negative when the area is too low,
    // which is why it is limited or tested wherever it is used below.
    const int P = (area.height - F - H - T) / R;
    const int headerTop = area.y + T;
    headerRect = qelRect(area.x, headerTop, area.width, H);
    footerRect = qelRect(area.x, area.getBottom() + 1 - F, area.width, showFooter ? F : 0);
    layoutColumns(area, M);

    // Only the rows the page shows need to be known.
    const int64_t count = rowsUpTo(std::max<int64_t>(selectedRow, firstVisibleRow + P - 1));
    // With 10 known rows a selection of 12 becomes 9, and -1 becomes 0, so a grid with rows has a
    // selected row once it is painted. Without rows the selection stays as it is.
    if (count > 0) selectedRow = std::clamp<int64_t>(selectedRow, 0, count - 1);
    if (selectedRow >= 0 && selectedRow < firstVisibleRow) firstVisibleRow = selectedRow;
    // Scrolls just far enough to make the selected row the last on the page: with 15 rows a page
    // and row 20 selected, the window becomes rows 6 to 20.
    if (P > 0 && selectedRow > firstVisibleRow + P - 1) firstVisibleRow = selectedRow - P + 1;
    firstVisibleRow = std::max<int64_t>(0, firstVisibleRow);
    // Starts as an empty window. The loop raises it by one for each row that exists, so it never
    // points past the last row.
    lastVisibleRow = firstVisibleRow - 1;
    rowsPerPage = std::max(0, P);

    const int count0 = getVisibleColumnCount();
    // The cells' ink, the same for every cell of the paint.
    const qelColor ink = getForegroundColor();
    // The focus and the current cell show in the selected row alone.
    rowsRect = qelRect(area.x, headerTop + H, area.width, std::max(0, P) * R);
    // The list holds what changes the look of every row at once, such as the row height, the
    // colours and the enabled state. State that paintCell newly depends on belongs here, or
    // presentRepainted may leave old rows on the screen.
    drawnInk.begin(g,
                   {rowsRect.y, P, R, M, F, packed(ink), packed(defaultSelectionBackgroundColor()),
                    packed(defaultSelectionForegroundColor()), packed(defaultHeaderForegroundColor()), enabled,
                    readOnly, canEditCells() ? 1 : 0},
                   marginSlot() + 1, std::max(0, P));
    // Runs over every place on the page, also those past the last row: they get their cell regions
    // and grid lines, but no content.
    for (int r = 0; r < P; ++r) {
        const int64_t row = firstVisibleRow + r;
        const int y = headerTop + H + r * R;
        // The selected row is recorded as a whole rectangle, since its ground, frames and editor
        // are more than text can describe.
        if (row == selectedRow) drawnInk.setSelected(r, qelRect(area.x, y, area.width, R));
        if (row < count) {
            ++lastVisibleRow;
            if (showRowNumbers) {
                const qelRect margin(area.x, y, M, R);
                g->fillHeaderRect(margin);
                qelString number;
                number.format(u"%ld", static_cast<long>(row + 1));
                g->setTextColor(defaultHeaderForegroundColor());
                g->drawTextInRect(number, margin, 4, 1, 1);
                // The margin changes with its number, across the whole of it.
                drawnInk.addText(marginSlot(), r, number, {area.x, area.x + M});
            }
        }
        int x = area.x + M;
        for (int c = firstVisibleColumn; c <= lastVisibleColumn; ++c) {
            GridColumn& col = columns[static_cast<size_t>(c)];
            const int w = c == lastVisibleColumn ? area.getRight() - x : col.drawnWidth;
            // Regions exist for empty places too, so a region's row can be at or above the row
            // count and has to be checked before it is used.
            cellRegions.push_back(GridCellRegion{qelRect(x, y, w, R), static_cast<int32_t>(row), c});
            // The headings are drawn during the first row's pass because the column's x and width
            // are known there. A page with no room for a row therefore shows no headings.
            if (r == 0) {
                col.drawnX = x;
                if (!keep) paintHeaderCell(g, col, x, w, headerTop, H, L);
            }
            if (row < count && c < count0) paintCell(g, row, c, qelRect(x, y, w, R), ink);
            x += w;
        }
        // Drawn after the row's cells, whose fills would otherwise cover the line.
        g->drawLineWithColor(area.x, y, area.getRight(), y, kGrey);
    }
    if (P > 0) {
        // One line down each column, over every row (and the headings), to
        // the footer, which covers whatever would pass it.
        const int linesEnd = F > 0 ? footerRect.y : area.getBottom();
        for (int c = firstVisibleColumn; c <= lastVisibleColumn; ++c) {
            const int cx = columns[static_cast<size_t>(c)].drawnX;
            // A kept band already has its part of the line, so the line then starts below the
            // headings.
            g->drawLineWithColor(cx, keep ? headerTop + H : headerTop, cx, linesEnd, kGrey);
        }
        // The loop draws the line above each row; this one closes the last row, on its lowest
        // pixel line. Rows from y 70, 15 of 20 pixels, end at 369.
        const int bottom = headerTop + H + P * R - 1;
        g->drawLineWithColor(area.x, bottom, area.getRight(), bottom, kGrey);
        if (!keep) g->drawGreyBorder(headerRect);
    }
    paintFooter(g, P, keepFooter);
    g->drawGreyBorder(area);
    if (!keep) {
        // Taken at the end, when the first visible column has been settled. bandOf lays the
        // columns out again for the same area and arrives at the same places.
        drawnBand = bandOf(g, area);
        bandDrawn = true;
    }
}

void qelGrid::paintTitle(qelDrawable* g, const qelRect& area, int titleHeight) {
    if (titleHeight <= 0) return;
    const qelRect band(area.x, area.y, area.width, titleHeight);
    g->fillTitleRect(band);
    g->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
    g->setTextColor(defaultTitleForegroundColor());
    g->drawTextInRect(title, band, 4, 1, 1);
    // Back to the plain font: the headings and cells that follow are measured and drawn with
    // whatever font is set.
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
}

// Places the buttons from the right edge inwards. With the right edge at 399 and a title 25 high
// from y 0, the first is 16 wide at x 378, y 4, and the next stands at x 360. A hidden button, or
// any button without a title, keeps an empty rectangle.
void qelGrid::paintTitleButtons(qelDrawable* g, const qelRect& area, int titleHeight, bool draw) {
    addButtonRect = editButtonRect = deleteButtonRect = qelRect();
    if (titleHeight <= 0) return;
    const int s = std::min(titleHeight, 16);
    int x = area.getRight() - 5 - s;
    const int y = area.y + (titleHeight - s) / 2;
    struct Button {
        int shown;
        qelRect* rect;
        const char16_t* caption;
    };
    // Listed from right to left, so the screen reads +, E, X.
    const Button buttons[] = {{showDeleteButton, &deleteButtonRect, u"X"},
                              {showEditButton, &editButtonRect, u"E"},
                              {showAddButton, &addButtonRect, u"+"}};
    for (const Button& b : buttons) {
        if (!b.shown) continue;
        *b.rect = qelRect(x, y, s, s);
        if (draw) qelCellPainter::drawButton(*g, *b.rect, qelString(b.caption));
        x = x - s - 2;
    }
}

// Sets the visible range and each visible column's place. Either all columns share the room, or
// they keep their widths and the range begins at firstVisibleColumn.
void qelGrid::layoutColumns(const qelRect& area, int margin) {
    const int available = area.width - margin;
    const int count = getVisibleColumnCount();
    if (fitColumns) {
        int64_t sum = 0;
        // The widths serve as weights here: 100, 200 and 100 in a room of 600 become 150, 300 and
        // 150. The sums are 64 bits wide so that width times room cannot overflow.
        for (int i = 0; i < count; ++i) sum += columns[static_cast<size_t>(i)].width;
        int x = area.x + margin;
        // Division cuts fractions off, so three equal columns in 100 pixels get 33 each; the
        // drawing code gives the last column the rest. Without visible columns the loop does not
        // run, and nothing is divided by a count of zero.
        for (int i = 0; i < count; ++i) {
            GridColumn& c = columns[static_cast<size_t>(i)];
            // Equal shares when the weights sum to nothing.
            c.drawnWidth = sum > 0 ? static_cast<int>(int64_t(c.width) * available / sum) : available / count;
            c.drawnX = x;
            x += c.drawnWidth;
        }
        firstVisibleColumn = 0;
        lastVisibleColumn = count - 1;
        return;
    }
    // The inner max keeps the upper limit from falling below the lower one when there are no
    // columns, which std::clamp does not allow.
    firstVisibleColumn = std::clamp(firstVisibleColumn, 0, std::max(0, count - 1));
    lastVisibleColumn = firstVisibleColumn - 1;
    int x = area.x + margin;
    // A column counts as visible when it begins before the right edge, even if it is cut off
    // there. Widths of 200, 400 and 100 in a room of 500 make the first two visible.
    for (int i = firstVisibleColumn; i < count && x < area.getRight(); ++i) {
        GridColumn& c = columns[static_cast<size_t>(i)];
        c.drawnWidth = std::min(c.width, available);
        c.drawnX = x;
        lastVisibleColumn = i;
        x += c.drawnWidth;
    }
}

void qelGrid::paintHeaderCell(qelDrawable* g, GridColumn& column, int x, int w, int headerTop, int headerHeight,
                              int lineHeight) {
    const qelRect cell(x, headerTop, w, headerHeight);
    g->fillHeaderRect(cell);
    // A button column shows its caption on the buttons in its rows, so its heading stays blank.
    if (column.type == qelGridButton) return;
    qelCellPainter::drawCaptionLines(*g, cell, column.caption, 3, lineHeight, defaultHeaderForegroundColor());
    if (!column.name.equalsNoCase(sortColumn)) return;
    const int side = std::min({headerHeight, w, 20});
    qelCellPainter::drawSortMark(*g, qelRect(x, headerTop, side, headerHeight), sortAscending != 0,
                                 defaultBlackColor());
}

// Takes the value through a fixed order: lookup text, padding, the format for the column's type,
// the scrolled view of a current cell, and then the drawing that fits the type. What is drawn as
// plain text is also recorded in drawnInk for presentRepainted.
void qelGrid::paintCell(qelDrawable* g, int64_t row, int columnIndex, const qelRect& cell, qelColor ink) {
    GridColumn& c = columns[static_cast<size_t>(columnIndex)];
    const bool current = row == selectedRow && columnIndex == selectedColumn && hasFocus() && !editEnded;
    const bool editableHere = c.editable && canEditCells() && !readOnly;
    // Lookup, date and time columns are not edited as text inside the cell, so they get the frame
    // of a current cell but no caret.
    const bool editMode = current && editableHere && c.type != qelGridLookup && c.type != qelGridDate &&
                          c.type != qelGridDateTime && c.type != qelGridTime;
    if (row == selectedRow) {
        g->fillRectWithColor(cell, defaultSelectionBackgroundColor());
        ink = defaultSelectionForegroundColor();
        if (current && editableHere) g->draw3DFrame(cell, 1, qelString(), 0);
    }
    // Buttons and pictures leave no text to compare. In the selected row that does not matter,
    // because paint has recorded its whole rectangle.
    if (row != selectedRow && (c.type == qelGridButton || c.type == qelGridPicture)) drawnInk.spoil();
    if (c.type == qelGridButton) {
        if (isRowEditable(row)) qelCellPainter::drawButton(*g, cell, c.caption);
        return;
    }
    qelString text;
    if (!getCellValue(row, c.name, text)) return;
    if (c.type == qelGridLookup) getLookupText(c.name, text, text);
    // The current cell's text is left unpadded here, since added blanks would shift the character
    // positions that the caret counts by.
    if (!current) qelCellText::pad(text, c.alignment);
    switch (c.type) {
        case qelGridPicture: {
            qelString path = text;
            path.trim();
            qelRect placed;
            g->drawImage(path, cell, 1, placed, 4);
            return;
        }
        case qelGridDate:
            text.trim();
            text = formatDisplayDate(text);
            break;
        case qelGridDateTime:
            text.trim();
            // Fewer than 14 characters are no complete date and time, and are shown as they stand.
            if (text.length() >= 14) text = formatDisplayDateTime(text);
            break;
        case qelGridTime:
            text.trim();
            text = formatDisplayTime(text);
            break;
        case qelGridMasked:
            text.applyMask(c.mask);
            break;
        case qelGridAmount:
            text = qelCellText::number(text, 2);
            break;
        case qelGridDecimal:
            text = qelCellText::number(text, c.decimals);
            break;
        case qelGridHidden:
            text = qelCellText::hidden(text);
            break;
        default:
            break;
    }
    // Comes after the formatting, so firstShownChar and lastShownChar count in the formatted text.
    if (current) text = editView(g, c, text, cell.width);
    // The exact opposite of the four special branches below. A branch added or changed there has
    // to be changed here as well, or its drawing goes unrecorded and the screen may keep an old
    // cell.
    const bool drawnAsText = !(enabled && c.editable && (c.type == qelGridTime || c.type == qelGridLookup)) &&
                             !(enabled && (c.type == qelGridCheck || editMode));
    if (!drawnAsText && row != selectedRow) drawnInk.spoil();
    if (enabled && c.editable && c.type == qelGridTime) {
        qelCellPainter::drawButton(*g, cell, text);
    } else if (enabled && c.editable && c.type == qelGridLookup) {
        qelString shown = text;
        shown.trim();
        g->drawComboBoxFace(cell, shown, c.editorButtonRect, 1, 0);
    } else if (enabled && c.type == qelGridCheck) {
        qelString flag = text;
        flag.trim();
        qelCellPainter::drawCheck(*g, cell, qelCellText::isTicked(flag), c.alignment);
    } else if (enabled && editMode) {
        paintEditor(g, text, cell);
    } else {
        g->setTextColor(ink);
        qelCellText::pad(text, c.alignment);
        qelTextRun::drawLiteral(g, text, cell, c.alignment);
        // The span is that of the text just drawn, so it is asked for before anything else is
        // drawn. The row is counted from the top of the page.
        if (!text.isEmpty())
            drawnInk.addText(columnIndex, static_cast<int>(row - firstVisibleRow), text, g->getLastLineSpan());
    }
    // Drawn a second time because the editor's fills have gone over the first frame.
    if (editMode && enabled) g->draw3DFrame(cell, 1, qelString(), 0);
}

// Returns the part of the text that begins at the first shown character, and notes the last one
// that fits. One blank's width is kept free at the end.
qelString qelGrid::editView(qelDrawable* g, const GridColumn& column, const qelString& text, int cellWidth) {
    const int room = cellWidth - g->getTextWidth(qelString(u" "));
    const int length = text.length();
    // Works backwards from the last character to show. If it is 11, characters are 10 wide and the
    // room is 80, the first one becomes 4, so that 4 to 11 are in view.
    if (scrollFromEnd) {
        if (column.type != qelGridCheck) lastShownChar = std::min(lastShownChar, caretPos - 1);
        if (lastShownChar > 0 && lastShownChar < length) {
            int first = lastShownChar;
            while (first > 0 && g->getTextWidth(text.mid(first - 1, lastShownChar - first + 2)) <= room) --first;
            firstShownChar = first;
        } else {
            firstShownChar = 0;
        }
        scrollFromEnd = 0;
    }
    qelString shown = text;
    if (firstShownChar > 0 && firstShownChar < length) shown = text.mid(firstShownChar);
    int last = -1;
    for (int i = 0; i < shown.length(); ++i) {
        if (g->getTextWidth(shown.left(i + 1)) > room) break;
        last = i;
    }
    lastShownChar = firstShownChar + last;
    return shown;
}

void qelGrid::paintEditor(qelDrawable* g, const qelString& text, const qelRect& cell) {
    // Three pixels stay free on both sides.
    const qelRect box(cell.x + 3, cell.y, cell.width - 6, cell.height);
    int caretX = box.x;
    // While typing would replace the text, the text stands on the selection colour and the caret
    // stays at the left. Otherwise the caret follows caretPos.
    if (replaceOnType) {
        g->fillRectWithColor(box, getBackgroundColor());
        const int w = std::min(g->getTextWidth(text), box.width);
        g->fillRectWithColor(qelRect(box.x, box.y, w, box.height), defaultSelectionBackgroundColor());
        g->setTextColor(defaultSelectionForegroundColor());
    } else {
        g->fillRectWithColor(box, qelColor(255, 255, 255));
        g->setTextColor(qelColor(0, 0, 0));
        // caretPos counts in the whole text, but the text given here starts at firstShownChar: a
        // caret at 7 with a first character of 4 stands after three shown characters.
        const int shownBefore = caretPos - firstShownChar;
        if (shownBefore > 0) caretX = std::min(box.getRight(), box.x + g->getTextWidth(text.left(shownBefore)));
    }
    qelTextRun::drawLiteral(g, text, box, 0);
    g->drawLineWithColor(caretX, box.y, caretX, box.getBottom(), defaultFieldForegroundColor(1));
}

// Without more rows than a page holds the footer has no pager, and the buttons' rectangles stay
// empty from the reset.
void qelGrid::paintFooter(qelDrawable* g, int pageRows, bool keepable) {
    rowUpRect = rowDownRect = firstPageRect = pageUpRect = pageDownRect = lastPageRect = qelRect();
    if (!showFooter) return;
    const qelRect& f = footerRect;
    const int F = f.height;
    int exact = 0;
    const int64_t count = getKnownRowCount(exact);
    drawnPager = pagerOf(g);
    pagerDrawn = true;
    if (pageRows > 0 && count > pageRows) {
        // Uncounted rows show no figure they do not know: the page count, and
        // the page itself when the rows are shown from the end.
        const int64_t pages = exact ? qelCellPainter::pageCount(count, pageRows) : 0;
        const int64_t page = exact || !showsLastRows() ? qelCellPainter::pageOf(firstVisibleRow, pageRows) : 0;
        shownPage = static_cast<int>(page);
        shownPageCount = static_cast<int>(pages);
        pagerCountUnknown = pages == 0;
        const int buttonWidth = g->getTextWidth(qelString(u"|<")) + 20;
        const qelCellPainter::PagerButton buttons[] = {{qelString(u"|<"), buttonWidth, &firstPageRect},
                                                       {qelString(u"<"), buttonWidth, &pageUpRect},
                                                       {qelString(u">"), buttonWidth, &pageDownRect},
                                                       {qelString(u">|"), buttonWidth, &lastPageRect}};
        // placePager gets pointers to the four rectangles along with the captions, so the places
        // reach the members that the mouse tests.
        drawnPager.parts = qelCellPainter::placePager(*g, f, page, pages, buttons);
    }
    // Parts that the screen shows at the same places, drawn alike, stay as
    // they stand.
    const std::vector<qelCellPainter::PagerPart>& parts = drawnPager.parts;
    std::vector<bool> kept(parts.size(), false);
    // Parts can be kept only if the footer still stands on the screen and its place, font and
    // colours are unchanged; otherwise its ground is filled as a whole.
    const bool alike = keepable && F > 0 && drawnPager.looksAlike(shownPager);
    if (alike)
        for (size_t i = 0; i < parts.size() && i < shownPager.parts.size(); ++i)
            kept[i] = qelCellPainter::fitsPager(f, parts[i].rect) && parts[i].sameAs(shownPager.parts[i]);
    pagerChanges.clear();
    pagerKeptAlike = alike;
    if (alike)
        fillChangedPagerParts(g, parts, kept);
    else if (F > 0)
        g->fillRectWithColor(f, defaultFooterBackgroundColor());
    qelCellPainter::drawPagerParts(*g, f, parts, defaultFooterForegroundColor(), kept);
    // Drawn every time, since the fills may have touched the edge.
    if (F > 0) g->drawGreyBorder(f);
}

void qelGrid::fillChangedPagerParts(qelDrawable* g, const std::vector<qelCellPainter::PagerPart>& parts,
                                    const std::vector<bool>& kept) {
    const qelRect& f = footerRect;
    const qelColor ground = defaultFooterBackgroundColor();
    // A fill leaves out its rectangle's last column and row; a fill of the
    // footer reaches right and bottom.
    const int right = f.x + f.width - 2, bottom = f.y + f.height - 2;
    // Clips to the footer and then adds the column and row that a fill leaves out: a part at x
    // 100, 34 wide, is filled with a width of 35 and covers 100 to 133.
    auto fill = [&](const qelRect& r) {
        const int x0 = std::max(f.x, r.x), y0 = std::max(f.y, r.y);
        const int x1 = std::min(right, r.x + r.width - 1), y1 = std::min(bottom, r.y + r.height - 1);
        if (x1 < x0 || y1 < y0) return;
        g->fillRectWithColor(qelRect(x0, y0, x1 - x0 + 2, y1 - y0 + 2), ground);
        // What the screen needs of the footer again: the part's height of it,
        // with room for a glyph's overhang.
        const int left = std::max(f.x, x0 - kPagerOverhang);
        const int end = std::min(f.x + f.width, x1 + 1 + kPagerOverhang);
        // A part redrawn at its old place comes here twice, once as new and once as old, and needs
        // to be presented once.
        const bool known = std::any_of(pagerChanges.begin(), pagerChanges.end(), [&](const qelRect& c) {
            return c.x == left && c.width == end - left;
        });
        if (!known) pagerChanges.emplace_back(left, f.y, end - left, f.height);
    };
    // Around the parts the footer shows its ground: only where a part is
    // drawn again, or stood before, does it change.
    for (size_t i = 0; i < parts.size(); ++i)
        if (!kept[i]) fill(parts[i].rect);
    // Covers places that parts have left, including those of parts with no successor: if five
    // stood there and four are drawn now, the fifth is still wiped out.
    for (size_t i = 0; i < shownPager.parts.size(); ++i)
        if (i >= kept.size() || !kept[i]) fill(shownPager.parts[i].rect);
}
