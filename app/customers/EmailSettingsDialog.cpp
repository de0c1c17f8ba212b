/*
 * Lets the user edit the stored e-mail settings and writes them back as a whole record. The
 * constructor loads the settings into stored and fills the fields from it, showing a placeholder
 * instead of the password. On acceptance, acceptInput builds a new record from the fields and
 * takes from stored whatever the form does not show or the user left blank, then hands it to
 * saveEmailSettings.
 */
#include "app/customers/EmailSettingsDialog.h"

#include "ui/core/ActionEvent.h"
#include "ui/widgets/qelButton.h"

EmailSettingsDialog::EmailSettingsDialog() {
    sslBox.setText(u"Use SSL (Enable Secure Connection)");
    const std::pair<qelLabel*, const char16_t*> labels[] = {
        {&hostLabel, u"Server/Host:"},         {&portLabel, u"Port No:"},   {&accountLabel, u"Email Address:"},
        {&passwordLabel, u"Password:"}, {&confirmLabel, u"Confirm Password:"}, {&fromLabel, u"From Email:"}};
    for (const auto& [label, text] : labels) label->setText(text);
    // These limits lie below the room in the file's slots, for example 250 against 255 units for
    // the host and 20 against 99 for the port. The password limit applies to the plain text, so
    // its sealed form is still checked when saving.
    const std::pair<qelTextField*, int> limits[] = {{&hostField, 250},     {&portField, 20},    {&accountField, 100},
                                                    {&passwordField, 100}, {&confirmField, 100}, {&fromField, 250}};
    for (const auto& [field, limit] : limits) field->setMaxLength(limit);
    passwordField.setPasswordMode();
    confirmField.setPasswordMode();
    // This default remains only when nothing is stored; otherwise the stored port replaces it
    // below.
    portField.setText(u"25");
    setUpButtons(this, {{&helpButton, u"Help", u"help.gif"}});
    qelString message;
    // The load runs first and fills stored, so the host test sees its result. Settings whose
    // password cannot be opened make the load return false but still count as stored when they
    // have a host, and the user need not type the rest again.
    hasStored = loadEmailSettings(stored, message) || !stored.smtpHost.isEmpty() ? 1 : 0;
    if (!hasStored) return;
    hostField.setText(stored.smtpHost);
    portField.setText(stored.smtpPort);
    accountField.setText(stored.accountAddress);
    fromField.setText(stored.fromAddress);
    sslBox.setChecked(stored.useSsl == u"Y" ? 1 : 0);
    if (!stored.password.isEmpty()) {
        passwordField.setPlaceholderText(u"(unchanged)");
        confirmField.setPlaceholderText(u"(unchanged)");
    }
}

EmailSettingsDialog::~EmailSettingsDialog() = default;

void EmailSettingsDialog::buildForm() {
    setTitle(u"SMTP Email Account Setup");
    setSize(650, 375);
    okButton.setImage(standardButtonImagePath(u"ok.gif"), 0);
    cancelButton.setImage(standardButtonImagePath(u"cancel.gif"), 0);
    layOut(20, 20, 20, 20, {210, 90, fill, 90, 90}, {30, 30, 30, 30, 30, 30, 30, 10, 30});
    place(sslBox, 1, 0, 3);
    const std::pair<qelLabel*, qelTextField*> rows[] = {{&hostLabel, &hostField},         {&portLabel, &portField},
                                                       {&accountLabel, &accountField}, {&passwordLabel, &passwordField},
                                                       {&confirmLabel, &confirmField}, {&fromLabel, &fromField}};
    // Column spans, matched by index to the rows above: the port field takes one 90-wide column,
    // the two password fields also take the stretching one, and the others run to the right edge.
    // Row 0 holds the check box, hence i + 1.
    const int spans[] = {4, 1, 4, 2, 2, 4};
    for (int i = 0; i < 6; ++i) {
        place(*rows[i].first, 0, i + 1);
        place(*rows[i].second, 1, i + 1, spans[i]);
    }
    place(helpButton, 1, 8);
    place(okButton, 3, 8);
    place(cancelButton, 4, 8);
}

int EmailSettingsDialog::acceptInput() {
    qelString password = passwordField.getText(), confirmed = confirmField.getText();
    // Both entries are trimmed before they are compared, so spaces at either end neither cause a
    // mismatch nor become part of the password.
    password.trim();
    confirmed.trim();
    if (!(password == confirmed)) {
        showErrorMessage(u"Confirmed password and password do not match.", u"Password mismatch");
        return 0;
    }
    EmailSettingsRecord settings;
    settings.smtpHost = hostField.getText();
    settings.smtpPort = portField.getText();
    settings.accountAddress = accountField.getText();
    settings.fromAddress = fromField.getText();
    // Empty fields keep the stored password.
    settings.password = password.isEmpty() ? stored.password : password;
    // The form has no field for the mail-client profile and choice. The save rewrites the whole
    // file, so they must be carried over here or they would be lost.
    settings.mailClientProfile = stored.mailClientProfile;
    settings.useMailClient = hasStored ? stored.useMailClient : qelString(u"N");
    settings.useSsl = sslBox.isChecked() ? u"Y" : u"N";
    qelString message;
    // A failed save reports its reason and returns 0; 1 is returned only once the file has been
    // replaced.
    if (!saveEmailSettings(settings, message)) {
        showWarningMessage(message, u"Error saving the settings");
        return 0;
    }
    return 1;
}

void EmailSettingsDialog::otherAction(ActionEvent* event) {
    if (event->getSourceId() != helpButton.getId()) return;
    showInfoMessage(u"For an account with a large web-mail provider (for example Gmail):\n"
                    u"- tick \"Use SSL\" for port 465, or leave it off for port 587 (the program then requires "
                    u"STARTTLS);\n"
                    u"- set the server to the provider's SMTP host (smtp.gmail.com);\n"
                    u"- enter the account's address and password (an app password where the provider offers "
                    u"one);\n"
                    u"- enter the same address as From Email.\n"
                    u"The program never sends the password over a connection that is not encrypted.",
                    u"Email Settings Help...");
}
