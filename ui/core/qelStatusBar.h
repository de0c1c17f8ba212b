#pragma once
// The status line along the bottom of the main frame: one text, right-aligned.

#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"

class qelStatusBar : public qelComponent {
 public:
  qelStatusBar();
  ~qelStatusBar() override;

  static qelString className() { return qelString(u"qelStatusBar"); }

  void paint(qelDrawable* g, const qelRect& area) override;

  // Takes effect at the next paint.
  void setText(const qelString& text) { statusText = text; }
  qelString getText() const { return statusText; }

 private:
  qelString statusText;
};
