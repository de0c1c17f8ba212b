#include "ui/widgets/qelColorChart.h"

#include "ui/core/qelDrawable.h"

namespace {

constexpr int gap = 5;
constexpr unsigned char palette[49][3] = {
    {255, 255, 255}, {46, 39, 33},    {255, 255, 0},   {231, 93, 28},   {228, 55, 51},   {213, 20, 129},
    {221, 0, 54},    {210, 10, 39},   {152, 12, 51},   {135, 8, 77},    {87, 22, 126},   {162, 53, 136},
    {1, 125, 189},   {58, 40, 124},   {27, 97, 169},   {41, 34, 86},    {0, 151, 172},   {1, 122, 53},
    {0, 92, 41},     {229, 219, 192}, {92, 50, 26},    {133, 114, 71},  {150, 150, 148}, {221, 221, 219},
    {141, 204, 173}, {152, 136, 100}, {254, 166, 162}, {240, 214, 172}, {252, 233, 175}, {193, 179, 152},
    {95, 89, 81},    {251, 238, 194}, {97, 166, 171},  {172, 206, 192}, {53, 102, 151},  {255, 239, 211},
    {255, 254, 228}, {208, 236, 234}, {159, 214, 210}, {139, 122, 94},  {157, 126, 121}, {204, 172, 149},
    {154, 148, 124}, {116, 139, 131}, {91, 117, 108},  {237, 246, 238}, {209, 192, 137}, {179, 32, 77},
    {65, 46, 40}};

}  // namespace

qelColorChart::qelColorChart() {
    qelComponent::className = u"qelColorChart";
    for (const auto& c : palette) swatches.push_back(Cell{qelColor(c[0], c[1], c[2]), qelRect()});
}

qelColorChart::~qelColorChart() = default;

int qelColorChart::getColorAt(int index, qelColor& colour) const {
    if (index < 0 || index >= getCellCount()) return 0;
    colour = swatches[static_cast<std::size_t>(index)].colour;
    return 1;
}

void qelColorChart::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    g->clearRect(area);
    if (!isShowing() || area.width == 0 || area.height == 0) return;
    const int cellWidth = (area.width - (columnCount * gap + gap)) / columnCount;
    const int cellHeight = (area.height - (rowCount * gap + gap)) / rowCount;
    std::size_t next = 0;
    for (int row = 0; row < rowCount && next < swatches.size(); ++row) {
        for (int column = 0; column < columnCount && next < swatches.size(); ++column, ++next) {
            Cell& cell = swatches[next];
            cell.rect = qelRect(area.x + gap + column * (cellWidth + gap), area.y + gap + row * (cellHeight + gap),
                                cellWidth, cellHeight);
            g->fillRectWithColor(cell.rect, cell.colour);
            g->draw3DFrame(cell.rect, 1, qelString(), 0);
        }
    }
    g->drawGreyBorder(area);
}

void qelColorChart::mousePressed(MouseEvent* event) {
    requestFocus();
    for (int i = 0; i < getCellCount(); ++i) {
        const qelRect& r = swatches[static_cast<std::size_t>(i)].rect;
        if (r.width > 0 && r.height > 0 && r.contains(event->x, event->y)) {
            SelectionEvent selection;
            selection.sourceId = getId();
            selection.text = qelString::fromInt(i);
            selection.extraText = selection.text;
            selection.selectedExtraText = selection.text;
            fireSelectionChanged(&selection);
            return;
        }
    }
}

void qelColorChart::mouseDoubleClicked(MouseEvent* event) { mousePressed(event); }
