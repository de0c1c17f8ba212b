// The restaurant's order screen as a finger meets it: the category and item
// buttons of the sale screen are large enough to press and show their whole
// caption at both screen sizes of a till, and a table's stored picture is
// drawn on its tile of the floor plan.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "records/Category.h"
#include "tests/app/editions/restaurant/RestaurantTestSupport.h"
#include "ui/core/qelDrawnTexts.h"

using namespace restauranttest;

namespace {

// Checks the order screen and the floor plan by what is really drawn: button rectangles, texts
// reported as cut, and pixels of a known colour. The first test builds a small menu and repeats
// its checks on a new sale dialog for each till screen size. The second writes a picture file,
// stores its name on a table and looks for its colour on that table's tile. The screen size is
// shared by the whole test program, so TearDown puts it back.
struct ScreenSize {
    int width;
    int height;
};
constexpr ScreenSize tillScreens[] = {{1024, 768}, {1280, 1024}};
// The least a fingertip hits without touching the neighbour.
constexpr int fingerSide = 44;

// A picture of one colour, as a 24-bit BMP file.
void writeSolidBmp(const std::string& path, int side, const qelColor& colour) {
    // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and a row of 16, while
    // 48 pixels take 144 and need no padding.
    const int row = (side * 3 + 3) / 4 * 4;
    // The 54 bytes are the 14-byte file header and the 40-byte info header. With a side of 48 the
    // pixels take 144 * 48 = 6912 bytes and the file 6966.
    const uint32_t pixels = static_cast<uint32_t>(row * side), size = 54 + pixels;
    // Starting from zeros covers the header fields not written below, among them the compression
    // field, where 0 means uncompressed, and the padding of each row.
    std::vector<unsigned char> file(size, 0);
    // Writes a number low byte first, as BMP requires on any machine: put(28, 24, 2) stores 24 and
    // then 0.
    auto put = [&file](size_t at, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file[at + static_cast<size_t>(i)] = static_cast<unsigned char>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, size, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<uint32_t>(side), 4);
    // A positive height means the rows are stored bottom up, which makes no difference to a
    // picture of one colour.
    put(22, static_cast<uint32_t>(side), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, pixels, 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const size_t at = 54 + static_cast<size_t>(y * row + x * 3);
            // A 24-bit BMP stores blue first and red last; swapped bytes would give another colour
            // and the exact pixel match below would fail.
            file[at] = static_cast<unsigned char>(colour.blue);
            file[at + 1] = static_cast<unsigned char>(colour.green);
            file[at + 2] = static_cast<unsigned char>(colour.red);
        }
    // Binary mode keeps bytes of value 10 from being expanded on Windows. The temporary stream
    // closes at the end of this statement, so the file is complete before a screen reads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), size);
}

class OrderScreenButtonsTest : public RestaurantTest {
protected:
    void TearDown() override {
        // Runs even when a test stopped early at the larger size, so later tests find 1024 x 768
        // again.
        Win32Window::setScreenSizeForTests(1024, 768);
        RestaurantTest::TearDown();
    }
    qelString category(const char16_t* name, int order) {
        Category c;
        c.Name = name;
        c.CategoryType = u"STOCK";
        c.SortOrder = order;
        qelString message;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(c.save(message)) << ascii(message);
        return c.getUid();
    }
    void dish(const char16_t* sku, const char16_t* name, const qelString& categoryId) {
        // addProduct takes no category, so the product is saved a second time with one; that
        // places it behind its category's button.
        Product p = addProduct(sku, name, 9.5);
        p.CategoryID = categoryId;
        qelString message;
        EXPECT_TRUE(p.save(message)) << ascii(message);
    }
    // Every button the menu grid shows: a finger's size at least, its caption
    // drawn whole.
    static void expectFingerButtonsWithWholeCaptions(App_SaleDialog& d, const ScreenSize& screen) {
        // Cut texts are counted when their box starts inside the menu grid; those elsewhere on the
        // dialog are not part of this check.
        const qelRect grid(d.productGrid.getX(), d.productGrid.getY(), d.productGrid.getWidth(),
                           d.productGrid.getHeight());
        std::vector<qelDrawnText> cut;
        watchDrawnTexts([&](const qelDrawnText& t) {
            if (t.isCut() && grid.contains(t.box.x, t.box.y)) cut.push_back(t);
        });
        d.productGrid.repaint();
        // Takes the watcher off before the assertion below can return, as it refers to locals of
        // this function and must not outlive them.
        watchDrawnTexts({});
        // Guards against an empty grid, where the loop would check nothing and the test would
        // pass.
        ASSERT_GT(d.productGrid.lastVisible, 0);
        for (int i = d.productGrid.firstVisible; i <= d.productGrid.lastVisible; ++i) {
            const qelButtonGridItem& item = d.productGrid.items[static_cast<size_t>(i)];
            EXPECT_GE(item.screenRect.width, fingerSide) << ascii(item.firstCaption()) << " at " << screen.width;
            EXPECT_GE(item.screenRect.height, fingerSide) << ascii(item.firstCaption()) << " at " << screen.width;
        }
        for (const qelDrawnText& t : cut)
            ADD_FAILURE() << "\"" << ascii(t.text) << "\" needs " << t.width << " x " << t.height << " in a box of "
                          << t.box.width << " x " << t.box.height << " at " << screen.width;
    }
};

TEST_F(OrderScreenButtonsTest, CategoryAndItemButtonsAreFingerSizedAndShowTheirWholeCaption) {
    const qelString burgers = category(u"Burgers and Sandwiches", 1);
    category(u"Soft Drinks and Juices", 2);
    category(u"Desserts", 3);
    dish(u"B-1", u"Bacon Double Cheeseburger", burgers);
    dish(u"B-2", u"Grilled Chicken Club Sandwich", burgers);
    dish(u"B-3", u"Burger", burgers);
    for (const ScreenSize& screen : tillScreens) {
        // The size is set before the dialog is created, so each dialog is built for the screen it
        // is checked on.
        Win32Window::setScreenSizeForTests(screen.width, screen.height);
        App_SaleDialog sale{qelString()};
        runNewOrder(sale, [&](App_SaleDialog& d) {
            // Checks the category buttons; the call after the press checks the dishes and the way
            // back, 1 + 3 = 4 buttons.
            expectFingerButtonsWithWholeCaptions(d, screen);
            ASSERT_TRUE(pressMenuButton(d, u"Burgers and Sandwiches"));
            EXPECT_EQ(d.productGrid.itemCount(), 4) << "back to the categories and the three dishes";
            expectFingerButtonsWithWholeCaptions(d, screen);
            saveScreenshot(d, "restaurant-order-screen-" + std::to_string(screen.width));
        });
    }
}

TEST_F(OrderScreenButtonsTest, ATablesStoredPictureIsDrawnOnItsTile) {
    const qelColor magenta(200, 30, 160);
    writeSolidBmp((getApplication().getImagesFolder() + u"/table-seven.bmp").toUtf8(), 48, magenta);
    FloorLayoutItem seven = table(u"7");
    // Just the file name is stored; the file itself was written to the images folder.
    seven.ImagePath = u"table-seven.bmp";
    qelString message;
    // Saved before the dashboard is shown, so the floor plan finds the picture when it loads the
    // table.
    ASSERT_TRUE(seven.save(message)) << ascii(message);
    App_Dashboard_Restaurant& board = showDashboard();
    run([&] {
        pressMenu(App_Dashboard_Restaurant::NewDineIn);
        ASSERT_EQ(str(board.cardPanel.getShownCardName()), u"DinerSeatingPanel");
        // Paints the plan before the tile's rectangle and its pixels are read.
        host.repaint();
        const qelRect tile = tableRect(u"7");
        int pictured = 0;
        for (int y = tile.y; y < tile.y + tile.height; ++y)
            for (int x = tile.x; x < tile.x + tile.width; ++x)
                if (pixel(x, y).equals(magenta)) ++pictured;
        // The 48 x 48 picture has 2304 pixels, so the limit of 200 still allows it to be drawn
        // smaller, down to about 15 x 15.
        EXPECT_GT(pictured, 200) << "the picture stands on the tile above its texts";
        int elsewhere = 0;
        // The neighbour is the counter-check: if tiles used this colour for anything else, the
        // count on table 7 would prove nothing.
        const qelRect eight = tableRect(u"8");
        for (int y = eight.y; y < eight.y + eight.height; ++y)
            for (int x = eight.x; x < eight.x + eight.width; ++x)
                if (pixel(x, y).equals(magenta)) ++elsewhere;
        EXPECT_EQ(elsewhere, 0) << "a table without a picture shows none";
        saveScreenshotOf(host, "restaurant-table-picture");
    });
}

}  // namespace
