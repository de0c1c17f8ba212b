/*
 * Gives the time field an HHMM text access and replaces its minute-arrow step.
 */
#include "ui/widgets/qelTimeSelector.h"

qelTimeSelector::qelTimeSelector() { qelComponent::className = className(); }

qelTimeSelector::~qelTimeSelector() = default;

void qelTimeSelector::setTimeText(const qelString& text) { setTime(text); }

qelString qelTimeSelector::getTimeText(qelString& text) const {
    text = getTime();
    return text;
}

void qelTimeSelector::setMinuteStep(int step) { minuteStep = step < 2 || step > 59 ? 1 : step; }

void qelTimeSelector::stepMinuteByArrow(int direction) {
    minute += direction * minuteStep;
    // One correction is enough, as the step stays below 60: 50 with step 15 gives 5.
    if (minute > 59) minute -= 60;
    if (minute < 0) minute += 60;
}
