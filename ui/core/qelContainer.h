#pragma once
// A component with an ordered list of children. The children are not owned.

#include <vector>

#include "ui/core/qelComponent.h"

class qelContainer : public qelComponent {
public:
    qelContainer();
    // Frees the list, never the children; the children forget this parent.
    ~qelContainer() override;

    int isContainer() override { return 1; }
    void forgetWindow() override;

    // Appends a non-null child (the parent is set by the panels' own add).
    void add(qelComponent* child);
    // Removes a child from the list (by pointer); nothing when it is not there.
    void removeChild(qelComponent* child);
    // The showing descendants in pre-order; nothing when this is not showing. Answers 1.
    int collectShowingComponents(std::vector<qelComponent*>& list);
    // The innermost showing component at the point, or null.
    qelComponent* findComponentAt(int px, int py);
    qelComponent* findComponentById(int componentId);
    bool containsChild(const qelComponent* child) const;

    const std::vector<qelComponent*>& getChildren() const { return children; }
    int getChildCount() const { return static_cast<int>(children.size()); }

protected:
    std::vector<qelComponent*> children;
};
