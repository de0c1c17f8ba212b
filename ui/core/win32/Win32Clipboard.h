#pragma once
// The desktop clipboard through SDL. Without a running video driver (or on a
// driver without a clipboard) it keeps the text in the process.

#include "foundation/qelServices.h"

class Win32Clipboard : public qelClipboard {
 public:
  bool hasText() override;
  bool setText(const qelString& text) override;
  bool getText(qelString& text) override;

  // Installs the one SDL clipboard as the program's clipboard.
  static void install();

 private:
  bool platformUsable() const;

  qelMemoryClipboard fallback;
};
