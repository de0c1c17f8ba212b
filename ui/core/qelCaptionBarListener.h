#pragma once
// Receives the presses on a caption bar's buttons.

class qelCaptionBarListener {
 public:
  virtual ~qelCaptionBarListener() = default;
  virtual void minimizeClicked() = 0;
  virtual void maximizeClicked() = 0;
  virtual void closeClicked() = 0;
};
