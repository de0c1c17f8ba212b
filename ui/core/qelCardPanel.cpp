/*
 * Switches between child components by name and lays them out in a common content area. Cards are
 * kept as pairs of name and id, and the component is looked up by id at each use, so an entry
 * whose component is not found is skipped. currentName carries the choice over a time when the
 * panel is hidden: showCard records it, and setDisplayed uses it to bring the same card back.
 * Painting sizes the children first and then paints those that are showing.
 */
#include "ui/core/qelCardPanel.h"

#include "foundation/qelColor.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/qelWindow.h"

qelCardPanel::qelCardPanel() {
  // qelComponent::setVisible compares this name to decide whether to call setDisplayed, so the
  // cards follow the panel's visibility only while it matches.
  qelComponent::className = className();
  focusable = 0;
}

qelCardPanel::~qelCardPanel() = default;

qelComponent* qelCardPanel::findCard(const ComponentName& entry) { return findComponentById(entry.id); }

void qelCardPanel::addCard(const qelString& name, qelComponent* card) {
  if (!card) return;
  for (qelComponent* c : children) {
    if (c == card) return;
  }
  card->setPosition(0, 0);
  card->setSize(0, 0);
  card->setDisplayed(children.empty() ? 1 : 0);
  // Taken before push_back, since the list is never empty afterwards. showCard comes last because
  // it needs the card in both lists and its parent set.
  const bool first = children.empty();
  children.push_back(card);
  cards.emplace_back(name, card->getId());
  card->setParent(this);
  card->setParentId(getId());
  if (first) showCard(name, 1);
}

void qelCardPanel::showCard(const qelString& name, int) {
  // A hidden panel only notes the choice for the next setDisplayed; an unknown name leaves the
  // earlier choice in place.
  if (!isShowing()) {
    for (const ComponentName& entry : cards) {
      if (findCard(entry) && entry.name.equalsNoCase(name)) {
        currentName = entry.name;
        break;
      }
    }
    return;
  }
  setPaintEnabled(0);
  // On a showing panel an unknown name hides all the cards and leaves the current name empty.
  currentName = qelString();
  for (const ComponentName& entry : cards) {
    qelComponent* card = findCard(entry);
    if (!card) continue;
    const int match = entry.name.equalsNoCase(name) ? 1 : 0;
    if (match) currentName = entry.name;
    card->setDisplayed(match);
  }
  setPaintEnabled(1);
  if (qelWindow* w = getWindow()) w->repaint();
}

qelString qelCardPanel::getShownCardName() const { return isShowing() ? currentName : qelString(); }

void qelCardPanel::setDisplayed(int flag) {
  // The base flag has to be set first, because showCard reads it through isShowing to choose
  // between switching cards and only noting the name.
  qelComponent::setDisplayed(flag);
  for (const ComponentName& entry : cards) {
    if (qelComponent* card = findCard(entry)) card->setDisplayed(0);
  }
  if (!flag || cards.empty()) return;
  // Without a remembered name the first card is taken.
  const ComponentName* chosen = &cards.front();
  if (currentName.length() > 0) {
    chosen = nullptr;
    for (const ComponentName& entry : cards) {
      if (entry.name.equalsNoCase(currentName)) {
        chosen = &entry;
        break;
      }
    }
  }
  if (chosen && findCard(*chosen)) showCard(chosen->name, 1);
}

int qelCardPanel::canClose() {
  for (qelComponent* c : children) {
    if (!c || !c->getClassName().equalsNoCase(qelString(u"qelTablePanel"))) continue;
    if (auto* panel = dynamic_cast<qelTablePanel*>(c)) {
      if (!panel->canClose()) return 0;
    }
  }
  return 1;
}

void qelCardPanel::setHeaderButton(qelActionHandler* handler, int commandId, const qelString& commandText,
                                   const qelString& caption) {
  headerHandler = handler;
  headerCommandId = commandId;
  headerCommandText = commandText;
  headerCaption = caption;
}

// For area (10, 10, 400, 300) and zero margins the result is (9, 43, 400, 265) with the header and
// (9, 9, 400, 300) without it.
qelRect qelCardPanel::contentRect(const qelRect& area) const {
  if (headerCommandId >= 1) {
    return qelRect(area.x + marginLeft - 1, area.y + 34 + marginTop - 1, area.width - marginRight - marginLeft,
                   area.height - marginBottom - marginTop - 35);
  }
  return qelRect(area.x + marginLeft - 1, area.y + marginTop - 1, area.width - marginRight - marginLeft,
                 area.height - marginBottom - marginTop);
}

void qelCardPanel::paint(qelDrawable* g, const qelRect& area) {
  if (!g || !isShowing()) return;
  qelColor background, text;
  getPanelColors(background, text);
  g->fillRectWithColor(area, background);
  g->setTextColor(text);
  headerButtonRect = qelRect();
  if (headerCommandId >= 1) {
    const qelRect strip(area.x, area.y, area.width, 35);
    // A caption 70 wide gives a button 120 wide.
    const int bw = g->getTextWidth(headerCaption) + 50;
    headerButtonRect = qelRect(strip.getRight() - bw, area.y + 1, bw, 31);
    g->drawButton(headerButtonRect, headerCaption, 1, 0, 0, 1, qelString(), 0, qelColor(0, 0, 0), qelColor(0, 0, 0), 0,
                  0, 1);
  }
  const qelRect content = contentRect(area);
  for (qelComponent* c : children) {
    if (!c) continue;
    if (c->isShowing()) {
      c->setPosition(content.x, content.y);
      c->setSize(content.width, content.height);
    } else {
      c->setPosition(0, 0);
      c->setSize(0, 0);
    }
  }
  paintCards(g, content);
}

void qelCardPanel::paintCards(qelDrawable* g, const qelRect& content) {
  for (qelComponent* c : children) {
    if (!c || !c->isShowing()) continue;
    const int right = c->getX() + c->getWidth() - 1;
    const int bottom = c->getY() + c->getHeight() - 1;
    // A card is painted only if its top left and bottom right pixels both lie in the content area;
    // one that sticks out is left out, not clipped.
    if (content.contains(c->getX(), c->getY()) && content.contains(right, bottom)) c->paintComponent(g);
  }
}

void qelCardPanel::mousePressed(MouseEvent* e) {
  if (!e || !headerHandler || headerCommandId < 1) return;
  if (!headerButtonRect.contains(e->x, e->y)) return;
  // The event lives on the stack, so a handler must not keep the pointer after it returns.
  ActionEvent a;
  a.commandId = headerCommandId;
  a.text = headerCommandText;
  a.commandText = headerCommandText;
  a.sourceId = getId();
  headerHandler->actionPerformed(&a);
}
