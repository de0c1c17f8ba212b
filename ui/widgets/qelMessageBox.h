#pragma once
// The program's own message box: an icon, the wrapped text and one to three
// buttons, shown modally over its owner. Answers as the ask functions expect:
// 1 Yes, 2 No, 3 OK, 4 anything else (Cancel or closing the box).

#include <array>
#include <vector>

#include "foundation/qelString.h"
#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"

class qelMessageBox : public qelDialog {
public:
    enum Icon { noIcon, informationIcon, warningIcon, errorIcon, questionIcon };

    // style: a qelMessageStyle (16 error, 48 warning, 64 information, 32 plus
    // 1, 3 or 4 for the OK/Cancel, Yes/No/Cancel and Yes/No questions).
    qelMessageBox(const qelString& text, int style);
    ~qelMessageBox() override;

    // Shows a box over the parent's top window (the main window when null, no
    // owner without one) and answers the button pressed.
    static int show(qelComponent* parent, const qelString& text, const qelString& title, int style);

    void windowOpening(WindowEvent* event) override;
    void paint(qelDrawable* g, const qelRect& area) override;
    void actionPerformed(ActionEvent* event) override;
    // Enter presses the first button; Escape answers Cancel (OK in a box with only OK).
    void acceptPressed() override;
    void cancelPressed() override;

    int getAnswer() const { return answer; }
    int getButtonCount() const { return buttonCount; }
    qelButton& getButton(int index) { return buttons[static_cast<std::size_t>(index)]; }
    Icon getIcon() const { return icon; }
    qelString getText() const { return text; }
    // The wrapped lines of the last paint.
    const std::vector<qelString>& getLines() const { return lines; }

private:
    void addButton(const char16_t* caption, int buttonAnswer);
    void answerWith(int value);
    void measure();
    void drawIcon(qelDrawable& g, const qelRect& square);

    qelString text;
    Icon icon = noIcon;
    std::array<qelButton, 3> buttons;
    std::array<int, 3> answers{};
    int buttonCount = 0;
    int answer = 4;
    std::vector<qelString> lines;
    int lineHeight = 16;
};
