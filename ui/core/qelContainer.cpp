/*
 * Keeps an ordered list of child components and answers questions about the tree below it.
 * Containers nest, so searches by point, by id or for showing components recurse from each
 * container into those it holds, and list order decides which child is met first. The children are
 * not owned: when a container goes away, its window is told to forget the whole subtree, and the
 * children are cut loose from it.
 */
#include "ui/core/qelContainer.h"

#include <algorithm>

#include "ui/core/qelWindow.h"

qelContainer::qelContainer() {
    className = u"qelContainer";
    focusable = 0;
    captionShown = 0;
}

namespace {

// Hands each component below the list to the window, a child before its own children, so no level
// of nesting is left registered.
void forgetDescendants(qelWindow* window, const std::vector<qelComponent*>& list) {
    for (qelComponent* child : list) {
        if (!child) continue;
        window->forgetComponent(child);
        if (auto* container = dynamic_cast<qelContainer*>(child)) forgetDescendants(window, container->getChildren());
    }
}

}  // namespace

qelContainer::~qelContainer() {
    // The children outlive this panel but can no longer reach the window.
    if (qelWindow* window = findWindowWithoutCaching()) forgetDescendants(window, children);
    for (qelComponent* child : children) {
        // A child that has since been given another parent keeps that parent and its window link.
        if (child && child->parent == this) {
            child->parent = nullptr;
            child->forgetWindow();
        }
    }
}

void qelContainer::forgetWindow() {
    qelComponent::forgetWindow();
    for (qelComponent* child : children)
        if (child) child->forgetWindow();
}

void qelContainer::add(qelComponent* child) {
    if (child) children.push_back(child);
}

void qelContainer::removeChild(qelComponent* child) {
    // Drops every occurrence of the pointer; the child's own parent link stays as it was.
    children.erase(std::remove(children.begin(), children.end(), child), children.end());
}

bool qelContainer::containsChild(const qelComponent* child) const {
    return std::find(children.begin(), children.end(), child) != children.end();
}

int qelContainer::collectShowingComponents(std::vector<qelComponent*>& list) {
    if (!isShowing()) return 1;
    for (qelComponent* child : children) {
        if (!child || !child->isShowing()) continue;
        list.push_back(child);
        if (child->isContainer())
            if (auto* container = dynamic_cast<qelContainer*>(child)) container->collectShowingComponents(list);
    }
    return 1;
}

// The first showing child in list order that contains the point wins, even where a later sibling
// overlaps it. When no child is hit, the container answers itself.
qelComponent* qelContainer::findComponentAt(int px, int py) {
    if (!isShowing() || !containsPoint(px, py)) return nullptr;
    for (qelComponent* child : children) {
        if (!child || !child->isShowing() || !child->containsPoint(px, py)) continue;
        auto* container = child->isContainer() ? dynamic_cast<qelContainer*>(child) : nullptr;
        if (!container) return child;
        qelComponent* found = container->findComponentAt(px, py);
        return found ? found : child;
    }
    return this;
}

qelComponent* qelContainer::findComponentById(int componentId) {
    if (componentId < 1) return nullptr;
    if (id == componentId) return this;
    // Direct non-container children are tried before any nested container. With id 7 both on a
    // direct button and inside an earlier panel, the button is found.
    for (qelComponent* child : children)
        if (child && !child->isContainer() && child->id == componentId) return child;
    for (qelComponent* child : children) {
        if (!child || !child->isContainer()) continue;
        if (auto* container = dynamic_cast<qelContainer*>(child))
            if (qelComponent* found = container->findComponentById(componentId)) return found;
    }
    return nullptr;
}
