// The colour chart: palette, swatch layout of the last paint and its clicks.

#include "DialogTestSupport.h"
#include "ui/widgets/qelColorChart.h"

using namespace dialogTests;

namespace {

class ColorChartTest : public DialogHostTest {
protected:
    ColorChartTest() {
        host.setSize(400, 360);
        chart.setSelectionHandler(&selections);
        addRow(chart, 300, 300);
    }
    qelColorChart chart;
    SelectionRecorder selections;
};

TEST_F(ColorChartTest, PaletteEnds) {
    qelColor c(1, 1, 1);
    EXPECT_EQ(chart.getColorAt(48, c), 1);
    EXPECT_EQ(rgb(c), "65,46,40");
    EXPECT_EQ(chart.getColorAt(0, c), 1);
    EXPECT_EQ(rgb(c), "255,255,255");
    EXPECT_EQ(chart.getColorAt(49, c), 0);
    EXPECT_EQ(chart.getColorAt(-1, c), 0);
    EXPECT_EQ(rgb(c), "255,255,255");
}

TEST_F(ColorChartTest, SwatchesFillTheAreaWithGapsAndClicksReportTheirIndex) {
    run([&] {
        const qelRect first = chart.getCellRect(0), twelfth = chart.getCellRect(12);
        EXPECT_EQ(first.width, (300 - 40) / 7);
        EXPECT_EQ(first.height, (300 - 40) / 7);
        EXPECT_EQ(first.x, chart.getX() + 5);
        EXPECT_EQ(chart.getCellRect(1).x, first.x + first.width + 5);
        click(first.x + first.width + 2, first.y + 3);
        EXPECT_TRUE(selections.events.empty()) << "a gap reports nothing";
        click(twelfth.x + 3, twelfth.y + 3);
        doubleClick(first.x + 3, first.y + 3);
        EXPECT_TRUE(chart.hasFocus());
    });
    ASSERT_EQ(selections.events.size(), 3u);
    EXPECT_EQ(str(selections.events[0].extraText), u"12");
    EXPECT_EQ(str(selections.events[0].text), u"12");
    EXPECT_EQ(str(selections.events[2].extraText), u"0");
}

TEST_F(ColorChartTest, ClickBeforeAnyPaintReportsNothing) {
    MouseEvent e;
    e.x = 20;
    e.y = 20;
    chart.mousePressed(&e);
    EXPECT_TRUE(selections.events.empty());
}

}  // namespace
