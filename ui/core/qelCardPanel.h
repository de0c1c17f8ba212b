#pragma once
// Several child panels ("cards") in one place, one shown at a time, chosen by
// name; optionally a header strip with one button above them.

#include <vector>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelContainer.h"

class qelActionHandler;

class qelCardPanel : public qelContainer {
 public:
  // One card: its name and its component's id.
  class ComponentName {
   public:
    ComponentName(const qelString& cardName, int cardId) : name(cardName), id(cardId) {}
    virtual ~ComponentName() = default;
    qelString name;
    int id = 0;
  };

  qelCardPanel();
  ~qelCardPanel() override;

  static qelString className() { return qelString(u"qelCardPanel"); }

  void paint(qelDrawable* g, const qelRect& area) override;
  void mousePressed(MouseEvent* e) override;

  // A null card, or one already among the children, is ignored. The first card is shown.
  void addCard(const qelString& name, qelComponent* card);
  // Shows the cards of that name (case ignored) and hides the others; the second argument has no effect.
  void showCard(const qelString& name, int unused = 1);
  // The current card's name while the panel is showing, else empty.
  qelString getShownCardName() const;
  // Called for the whole branch when a parent panel hides or shows it.
  void setDisplayed(int flag) override;
  // 0 at the first table-panel card that refuses to close, else 1.
  int canClose();
  // A command id of 1 or more turns the header on.
  void setHeaderButton(qelActionHandler* handler, int commandId, const qelString& commandText,
                       const qelString& caption);
  qelRect getHeaderButtonRect() const { return headerButtonRect; }

 private:
  qelComponent* findCard(const ComponentName& entry);
  qelRect contentRect(const qelRect& area) const;
  void paintCards(qelDrawable* g, const qelRect& content);

  std::vector<ComponentName> cards;
  qelString currentName;
  int headerCommandId = -1;
  qelString headerCommandText;
  qelString headerCaption;
  qelActionHandler* headerHandler = nullptr;
  qelRect headerButtonRect;
  int marginLeft = 0;
  int marginRight = 0;
  int marginTop = 0;
  int marginBottom = 0;
};
