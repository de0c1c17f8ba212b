#pragma once
// A title line of the framework's own look: a blue gradient strip with the
// title in bold white and up to three buttons on the right.

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelCaptionBarListener.h"
#include "ui/core/qelComponent.h"

class qelCaptionBar : public qelComponent {
 public:
  qelCaptionBar();
  ~qelCaptionBar() override;

  static qelString className() { return qelString(u"qelCaptionBar"); }

  void paint(qelDrawable* g, const qelRect& area) override;
  void mousePressed(MouseEvent* e) override;
  void mouseDoubleClicked(MouseEvent* e) override;

  // Stores the text translated; no repaint.
  void setTitle(const qelString& text);
  qelString getTitle() const { return title; }
  void setMinimizeShown(int flag) { minimizeShown = flag; }
  void setMaximizeShown(int flag) { maximizeShown = flag; }
  void setCloseShown(int flag) { closeShown = flag; }
  void setListener(qelCaptionBarListener* value) { listener = value; }

  // Where each button was last painted (empty when not shown).
  qelRect getMinimizeRect() const { return minimizeRect; }
  qelRect getMaximizeRect() const { return maximizeRect; }
  qelRect getCloseRect() const { return closeRect; }

 private:
  // Places one button left of the running right edge r and moves r on.
  qelRect placeButton(const qelRect& area, int size, int& right) const;

  qelCaptionBarListener* listener = nullptr;
  qelRect minimizeRect;
  qelRect maximizeRect;
  qelRect closeRect;
  qelString title;
  int minimizeShown = 0;
  int maximizeShown = 0;
  int closeShown = 0;
};
