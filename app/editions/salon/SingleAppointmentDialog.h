#pragma once
// The "Appointment Info" form of one service line: the stylist, the start,
// the length and whether a stylist or a stylist level was requested.
// Choosing another stylist takes that stylist's own length for the service.

#include <vector>

#include "foundation/qelProperty.h"
#include "ui/widgets/qelCalendarSchedulerListener.h"
#include "ui/widgets/qelGeneralInputDialog.h"
#include "ui/widgets/qelGeneralInputDialogListener.h"

class qelComponent;

// The line's values going in and, when run answers true, coming out.
struct SingleAppointmentValues {
    qelString providerId, providerName, requestType, startTime, duration;
    int startHour = 0, startMinute = 0, endHour = 0, endMinute = 0, lengthMinutes = 0;
};

class SingleAppointmentDialog : public qelGeneralInputDialogListener {
public:
    static bool edit(qelComponent* parent, const qelString& serviceId, const std::vector<qelProperty>& providers,
                     SingleAppointmentValues& values, qelCalendarSchedulerListener* listener);
    bool run(qelComponent* parent, const qelString& serviceId, const std::vector<qelProperty>& providers,
             SingleAppointmentValues& values, qelCalendarSchedulerListener* listener);

    void fieldActionPerformed(qelGeneralInputDialogField*) override {}
    void fieldMouseEvent(qelGeneralInputDialogField*) override {}
    void fieldSelectionChanged(qelGeneralInputDialogField* field, const qelString& text) override;
    void fieldDataChanged(qelGeneralInputDialogField*, const qelString&) override {}

    qelGeneralInputDialog form;

private:
    qelCalendarSchedulerListener* listener = nullptr;
    qelString serviceId;
    qelString defaultDuration;
};
