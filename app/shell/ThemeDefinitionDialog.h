#pragma once
// Edits the colour overrides of "AppTheme.ini": eight samples, each with a
// background and a text colour button; Save writes the colours that differ
// from the component defaults, Reset Colors empties the file. A change takes
// effect at the next start.

#include <array>

#include "app/shell/ThemeSettings.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"

class ThemeDefinitionDialog : public qelStandardDialog {
public:
    static constexpr int SampleCount = ThemeSettings::KeyCount / 2;

    ThemeDefinitionDialog();
    ~ThemeDefinitionDialog() override;

    // The sample of index i (0 is the button sample).
    qelComponent& sample(int i);
    void saveTheme();
    void resetColors();

    qelButton buttonSample;
    std::array<qelLabel, SampleCount - 1> labelSamples;
    std::array<qelButton, SampleCount> backgroundButtons;
    std::array<qelButton, SampleCount> textButtons;
    qelButton resetButton;

protected:
    void buildForm() override;
    int acceptInput() override;
    void otherAction(ActionEvent* event) override;

private:
    void applyStoredColors();
    void chooseColor(int sampleIndex, bool background);
};
