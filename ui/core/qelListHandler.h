#pragma once

class qelComponent;

// Told when the list button of a component (a combo box) is clicked.
class qelListHandler {
public:
    virtual ~qelListHandler() = default;
    virtual void listButtonPressed(qelComponent* component) = 0;
    // Two further operations that no component calls.
    virtual void listItemChosen(qelComponent*) {}
    virtual void listClosed(qelComponent*) {}
};
