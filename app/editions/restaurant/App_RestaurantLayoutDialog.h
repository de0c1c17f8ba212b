#pragma once
// "Restaurant Floor Layout Designer": the tables of the floor plan on a grid
// of 10 by 10 cells, placed, edited, moved, resized and deleted. Every change
// is stored when it is made; OK and Cancel only close the window.

#include "records/FloorLayoutItem.h"
#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelIconGrid.h"
#include "ui/widgets/qelIconGridDesignListener.h"
#include "ui/widgets/qelLabel.h"

class LayoutItemDialog;

class App_RestaurantLayoutDialog : public qelDialog, public qelIconGridDesignListener {
public:
    App_RestaurantLayoutDialog();
    ~App_RestaurantLayoutDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;

    int addIconRequested(int row, int column, qelString& key, qelString& caption, qelString& text, qelString& picture,
                         qelColor& background, qelColor& foreground, int& columnSpan, int& rowSpan) override;
    int editIconRequested(int row, int column, qelString& key, qelString& caption, qelString& text,
                          qelString& picture, qelColor& background, qelColor& foreground, int& columnSpan,
                          int& rowSpan) override;
    int deleteIconRequested(int row, int column, const qelString& key, const qelString& caption,
                            const qelString& text) override;
    int moveIconRequested(int row, int column, const qelString& key, int columnSpan, int rowSpan) override;

    // Whether the table's place, inside the grid, leaves every other active
    // table's cells free; message says why not.
    static bool placeIsFree(const FloorLayoutItem& table, qelString& message);

    qelLabel heading;
    qelIconGrid iconGrid;
    qelButton okButton, cancelButton;
    int result = 0;

private:
    void loadTables();
    // Stores the table after checking its place; shows why when refused.
    bool store(FloorLayoutItem& table, bool quiet);
    static void copyForm(const LayoutItemDialog& form, FloorLayoutItem& table);
    // Runs the form for the table at that cell and stores what it gives;
    // 1 with the stored values handed back.
    int runForm(LayoutItemDialog& form, FloorLayoutItem& table, int row, int column, qelString& caption,
                qelString& text, qelString& picture, qelColor& background, qelColor& foreground, int& columnSpan,
                int& rowSpan);
};
