// Label translations: the language settings and the stored translations
// loaded into the dictionary; a logged-in administrator changing a label's
// texts from its right-click menu and resetting it to its own text; and the
// right-click doing nothing at the Login card, before anyone logged in.

#include "app/setup/LabelTranslations.h"
#include "app/setup/qelLanguageLabelValuesDialog.h"
#include "app/shell/DatabaseVersion.h"
#include "app/shell/TarvikPOSMainFrame.h"
#include "foundation/qelGlobals.h"
#include "records/LanguageLabel.h"
#include "tests/app/setup/SetupTestSupport.h"
#include "ui/core/qelTranslation.h"
#include "ui/widgets/qelCheckBox.h"

using namespace setuptest;

namespace {

// The dictionary, the language settings and the two hooks are global to the program, so the
// fixture sets them up for each test and clears them again. The tests store rows first and then
// have the settings loaded anew, or change a label through the installed editor.
class LabelTranslationTest : public SetupHost {
protected:
    void SetUp() override {
        SetupHost::SetUp();
        // A skip or fatal failure in the base SetUp merely returns to here, so it has to be asked
        // for before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        languageDictionary.clear();
        installLabelTranslations();
    }
    void TearDown() override {
        // The hooks are taken out before the base class tears down its part, so that no later
        // lookup or right-click calls them.
        setLanguageSettingsLoader(nullptr);
        setLabelTranslationEditor(nullptr);
        languageDictionary.clear();
        for (qelString& s : languageSettings) s = qelString();
        SetupHost::TearDown();
    }
    void storeLanguage(const char16_t* name, const char16_t* rightToLeft) {
        LanguageSettings settings;
        settings.language_name = name;
        settings.is_right_to_left = rightToLeft;
        qelString message;
        ASSERT_TRUE(settings.save(message)) << message.toUtf8();
    }
    // Sends the press and the release, as a real click does, to the window that contains the
    // widget.
    void rightClick(qelWindow& w, int x, int y) {
        sendTo(w, Win32Message::mouse(win32::WM_RBUTTONDOWN, x, y));
        sendTo(w, Win32Message::mouse(win32::WM_RBUTTONUP, x, y));
    }
};

TEST_F(LabelTranslationTest, StoredTranslationsAreLoadedOnceTheDatabaseIsThere) {
    storeLanguage(u"spanish", u"y");
    LanguageLabel row;
    row.label = u"Date Format";
    row.translation = u"Formato de fecha";
    row.spanish = u"Formato de fecha";
    qelString message;
    ASSERT_TRUE(row.save(message));
    // Marks the settings as not loaded, so the lookups below take in the rows just saved.
    resetLanguageSettingsLoaded();
    // The colon is not part of the stored label: it is set aside for the lookup and put back after
    // the translation.
    EXPECT_EQ(u16(translateText(u"Date Format:")), u"Formato de fecha:");
    // Letter case and doubled spaces make no difference to a match.
    EXPECT_EQ(u16(translateText(u"date  format")), u"Formato de fecha");
    // A hyphen does: "Date-Format" finds no entry and comes back unchanged.
    EXPECT_EQ(u16(translateText(u"Date-Format")), u"Date-Format");
    EXPECT_TRUE(isRightToLeftLanguage()) << "a lower-case y counts";
}

TEST_F(LabelTranslationTest, AnAdministratorChangesALabelFromItsMenuAndResetsIt) {
    storeLanguage(u"spanish", u"N");
    resetLanguageSettingsLoaded();
    qelCheckBox box;
    box.setText(u"Save & Close");
    addRow(box, 30);
    run([&] {
        // The menu's answer and the dialog's script are set up before the right-click that opens
        // them. Choice 0 edits the label, choice 1 resets it.
        answerNextMenu(0);
        answer<qelLanguageLabelValuesDialog>([](qelLanguageLabelValuesDialog& d) {
            // The key drops the ampersand and the space it leaves: "Save & Close" becomes "Save
            // Close".
            EXPECT_EQ(u16(d.getLabelText()), u"Save Close") << "the label's key";
            // Field 1 is Spanish, the current language, and field 2 French. Field 0, English,
            // stays empty on purpose for the check below.
            retype(d, d.languageFields[1], u"Guardar y cerrar");
            retype(d, d.languageFields[2], u"Enregistrer");
            screenshot(d, "setup-label-translations");
            clickOn(d, d.okButton);
        });
        rightClick(host, centerX(box), centerY(box));
        EXPECT_EQ(menusShown, std::vector<int>{2});
        // The new text is in use at once, with no reload of the settings.
        EXPECT_EQ(u16(translateText(u"Save & Close")), u"Guardar y cerrar");
    });
    EXPECT_EQ(scalar("SELECT translation FROM language_dictionary WHERE label = 'Save Close'"), "Guardar y cerrar");
    // There is no condition on the label, as the dictionary holds a single row here.
    EXPECT_EQ(scalar("SELECT english FROM language_dictionary"), "Save Close") << "an empty English text takes the key";
    EXPECT_EQ(scalar("SELECT french FROM language_dictionary"), "Enregistrer");

    run([&] {
        answerNextMenu(1);
        rightClick(host, centerX(box), centerY(box));
        EXPECT_EQ(u16(translateText(u"Save & Close")), u"Save & Close") << "its own text, not its key";
    });
    // A reset empties the translation in use and keeps the row, so an edit later still finds the
    // Spanish and French texts.
    EXPECT_EQ(scalar("SELECT COALESCE(translation, '') FROM language_dictionary"), "");
    EXPECT_EQ(scalar("SELECT spanish FROM language_dictionary"), "Guardar y cerrar") << "the languages are kept";

    // After logging out nobody can change it.
    getApplication().setCurrentUser(qelString(), qelString(), qelString());
    // The rights are dropped along with the user, so that those of the administrator no longer
    // count.
    CurrentUserRights::forget();
    // The two menus shown so far are recorded here and would make the last check fail.
    menusShown.clear();
    run([&] {
        answerNextMenu(0);
        rightClick(host, centerX(box), centerY(box));
    });
    EXPECT_TRUE(menusShown.empty());
}

TEST_F(LabelTranslationTest, TheLoginCardOffersNoLabelEditing) {
    getApplication().setCurrentUser(qelString(), qelString(), qelString());
    CurrentUserRights::forget();
    // The version is stored before the frame is built, and the frame is then expected to start at
    // its Login card.
    ASSERT_TRUE(writeDatabaseVersion(database->db(), kProgramVersion));
    TarvikPOSMainFrame frame;
    // Posted before frame.run(), which handles messages until the script calls exitApplication.
    Win32Dispatcher::get().postCall([&] {
        ASSERT_EQ(u16(frame.getShownCardName()), u"Login");
        qelToolBar& bar = frame.getLoginPanel().toolBar;
        ASSERT_GT(bar.getEntryCount(), 0);
        const qelRect r = bar.entryAt(0).buttonRect;
        answerNextMenu(0);
        rightClick(frame, r.x + r.width / 2, r.y + r.height / 2);
        frame.exitApplication();
    });
    frame.run();
    EXPECT_TRUE(menusShown.empty()) << "no menu at the Login card";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM language_dictionary"), "0");
}

}  // namespace
